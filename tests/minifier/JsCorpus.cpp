/*
 * Supplies the minifier tests with their data and runners. It finds the JS corpus under
 * `ZORB3D_CORPUS_DIR`, pairs each source with its gzipped expected output, and loads the recorded
 * cases from a JSON file, where texts that are not UTF-8 are stored as base64. `MinifyStreamed`
 * runs `jsmin::Minify` with a source that hands out uneven pieces and a sink that records the
 * output and its largest write. `RunNodeScript` runs a script from the test folder under node.
 */
#include "JsCorpus.h"

#include <zlib.h>

#include <QByteArray>
#include <QProcess>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace jsmin_testing {

namespace fs = std::filesystem;

fs::path CorpusJsDir() { return fs::path(ZORB3D_CORPUS_DIR) / "js"; }

// The `error_code` overload makes a missing folder give an empty list instead of throwing. Sorting
// gives a stable case order.
std::vector<fs::path> CorpusFiles(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(CorpusJsDir() / folder, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void PrintTo(const ExpectedCase& c, std::ostream* out) { *out << c.source.filename().string(); }

// Only sources that have an expected ".gz" file become cases, taken folder by folder in the order
// listed.
std::vector<ExpectedCase> ExpectedCases() {
  std::vector<ExpectedCase> cases;
  for (const char* folder : {"es5", "es2015", "fixtures"}) {
    for (const fs::path& source : CorpusFiles(folder)) {
      const fs::path expected = CorpusJsDir() / "expected/jsmin-2013-03-29" / (source.filename().string() + ".gz");
      if (fs::exists(expected)) cases.push_back({source, expected});
    }
  }
  return cases;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Returns an empty string when the file cannot be opened or a read fails partway, so partial
// output is never returned.
std::string Gunzip(const fs::path& path) {
  std::string text;
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) return text;
  char block[1 << 16];
  int got = 0;
  while ((got = gzread(file, block, sizeof block)) > 0) text.append(block, static_cast<std::size_t>(got));
  if (got < 0) text.clear();
  gzclose(file);
  return text;
}

namespace {

// A text of the case file: UTF-8, or {"base64": ...} for bytes that are not.
std::string CaseBytes(const nlohmann::json& value) {
  // An object holds the bytes under "base64"; any other value must be a JSON string.
  if (value.is_object()) return QByteArray::fromBase64(QByteArray::fromStdString(value.at("base64"))).toStdString();
  return value.get<std::string>();
}

// Hands out the text in reads of the full size, one byte and half the size in turn, as a pipe may.
class PieceSource final : public jsmin::Source {
 public:
  explicit PieceSource(std::string_view text) : text_(text) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    // Reads cycle through full size, one byte and half plus one, each capped by the request and by
    // the text left. With size 8 they go 8, 1, 5, 8, and so on, and return 0 once the text is used
    // up.
    const std::size_t lengths[] = {size, 1, size / 2 + 1};
    const std::size_t length = std::min({lengths[reads_++ % 3], size, text_.size()});
    std::memcpy(buffer, text_.data(), length);
    text_.remove_prefix(length);
    return length;
  }

 private:
  std::string_view text_;
  std::size_t reads_ = 0;
};

class StringSink final : public jsmin::Sink {
 public:
  explicit StringSink(Streamed& run) : run_(run) {}
  void Write(std::string_view bytes) override {
    run_.output.append(bytes);
    // Tests compare the largest write with the buffer size.
    run_.largestWrite = std::max(run_.largestWrite, bytes.size());
  }

 private:
  Streamed& run_;
};

}  // namespace

Streamed MinifyStreamed(std::string_view in, std::size_t bufferSize) {
  Streamed run;
  PieceSource source(in);
  StringSink sink(run);
  run.failure = jsmin::Minify(source, sink, bufferSize);
  return run;
}

void PrintTo(const MinifyCase& c, std::ostream* out) { *out << c.name; }

std::vector<MinifyCase> RecordedCases() {
  std::vector<MinifyCase> cases;
  // With exceptions turned off, bad JSON gives a discarded value, and the function then returns no
  // cases.
  const nlohmann::json file =
      nlohmann::json::parse(ReadBytes(CorpusJsDir() / "cases/jsmin-cases.json"), nullptr, false);
  if (file.is_discarded()) return cases;
  for (const nlohmann::json& entry : file.at("cases")) {
    // Each case takes its expected exit code and outputs from the results recorded under
    // "2013-03-29".
    const nlohmann::json& result = entry.at("results").at("2013-03-29");
    cases.push_back({entry.at("name"), CaseBytes(entry.at("input")), result.at("exit"), CaseBytes(result.at("stdout")),
                     CaseBytes(result.at("stderr"))});
  }
  return cases;
}

std::string TestName(const std::string& name) {
  std::string result;
  // Replaces every character that is not a letter or digit with '_', so "a-b.js" becomes "a_b_js",
  // which Google Test accepts as a name.
  for (char c : name) result += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return result;
}

NodeRun RunNodeScript(const char* script, const QStringList& arguments) {
  QProcess node;
  // Merging the channels makes the output one string that holds both stdout and stderr.
  node.setProcessChannelMode(QProcess::MergedChannels);
  node.start(QStringLiteral(NODE_EXECUTABLE),
             QStringList{QStringLiteral(MINIFIER_TEST_DIR "/") + QString::fromUtf8(script)} + arguments);
  NodeRun run;
  // After the 120-second wait the process is killed and waited for. The run then carries "node
  // timed out" and its default exit code.
  if (!node.waitForFinished(120000)) {
    node.kill();
    node.waitForFinished();
    run.output = "node timed out";
    return run;
  }
  // A crash is reported as exit code -2 so it cannot be mistaken for an exit code the script
  // returned.
  run.exitCode = node.exitStatus() == QProcess::NormalExit ? node.exitCode() : -2;
  run.output = node.readAll().toStdString();
  return run;
}

}  // namespace jsmin_testing
