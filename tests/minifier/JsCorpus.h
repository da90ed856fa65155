#pragma once
// The JavaScript corpus of the minifier tests, and the node scripts that judge minified files.
#include <QStringList>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Minify.h"

namespace jsmin_testing {

std::filesystem::path CorpusJsDir();

// The files of a corpus folder ("es5", "es2015", "fixtures"), sorted by name.
std::vector<std::filesystem::path> CorpusFiles(const std::string& folder);

// Every source file with its recorded classic output (expected/jsmin-2013-03-29/NAME.gz).
struct ExpectedCase {
  std::filesystem::path source;
  std::filesystem::path expected;
};
void PrintTo(const ExpectedCase& c, std::ostream* out);
std::vector<ExpectedCase> ExpectedCases();

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// The content of a gzip file; empty when it cannot be read.
std::string Gunzip(const std::filesystem::path& path);

// One recorded case of cases/jsmin-cases.json (the 2013-03-29 results), or one of our own.
struct MinifyCase {
  std::string name;
  std::string input;
  int exitCode = 0;
  std::string output;  // what was written, also before a failure
  std::string error;   // standard error
};
void PrintTo(const MinifyCase& c, std::ostream* out);
std::vector<MinifyCase> RecordedCases();

// A run of the streaming minifier with buffers of `bufferSize` bytes, the input read in pieces of
// varying lengths up to that size.
struct Streamed {
  jsmin::Failure failure = jsmin::Failure::kNone;
  std::string output;
  std::size_t largestWrite = 0;  // the longest piece the output was handed
};
Streamed MinifyStreamed(std::string_view in, std::size_t bufferSize);

// A test name for gtest from a file or case name (letters and digits only).
std::string TestName(const std::string& name);

struct NodeRun {
  int exitCode = -1;
  std::string output;  // standard output and standard error
};
// Runs one of this folder's node scripts.
NodeRun RunNodeScript(const char* script, const QStringList& arguments);

}  // namespace jsmin_testing
