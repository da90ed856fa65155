// The staged jsmin program: standard input to standard output through files (in folders whose names
// hold spaces) and pipes, its exit codes and its error lines, and the memory it takes.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstring>

#include "FileSizeLimit.h"
#include "JsCorpus.h"
#include "Minify.h"
#include "TempDir.h"

using namespace jsmin_testing;
using zorb3d::testing::FileSizeLimit;
using zorb3d::testing::TempDir;

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string output;  // when it went to a file
  std::string error;
};

const QString kJsmin = QStringLiteral(ZORB3D_STAGE_DIR "/norvane/ZORB3D/jsmin/jsmin");

// Waits for the staged jsmin started in `process` and reads what it wrote to `outputPath`.
ProgramRun Finish(QProcess& process, const QString& outputPath) {
  ProgramRun run;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  run.error = process.readAllStandardError().toStdString();
  if (QFileInfo(outputPath).isFile()) run.output = TempDir::read(outputPath).toStdString();
  return run;
}

// Runs the staged jsmin with `inputPath` as standard input and `outputPath` as standard output.
ProgramRun RunJsmin(const QString& inputPath, const QString& outputPath, const QStringList& arguments = {}) {
  QProcess process;
  process.setStandardInputFile(inputPath);
  process.setStandardOutputFile(outputPath);
  process.start(kJsmin, arguments);
  return Finish(process, outputPath);
}

std::string ErrorLine(const char* what, int error) {
  return std::string("JSMIN Error: ") + what + ": " + std::strerror(error) + ".\n";
}

class JsminProgram : public ::testing::TestWithParam<MinifyCase> {};

TEST_P(JsminProgram, PrintsAndExitsAsRecorded) {
  const MinifyCase& c = GetParam();
  TempDir dir;
  const QString input = dir.write(QStringLiteral("scene files/my script.js"), QByteArray::fromStdString(c.input));
  const ProgramRun run = RunJsmin(input, dir.write(QStringLiteral("data out/min js"), {}));
  EXPECT_EQ(run.exitCode, c.exitCode);
  EXPECT_EQ(run.output, c.output);
  EXPECT_EQ(run.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(Recorded, JsminProgram, ::testing::ValuesIn(RecordedCases()),
                         [](const auto& info) { return TestName(info.param.name); });

TEST(JsminProgramInput, ReadsAnInputOfManyBlocks) {
  std::string all;
  for (const auto& file : CorpusFiles("es5")) all += ReadBytes(file) + "\n";
  ASSERT_GT(all.size(), 3u << 20);
  std::string expected;
  ASSERT_EQ(jsmin::Minify(all, expected), jsmin::Failure::kNone);
  TempDir dir;
  const ProgramRun run = RunJsmin(dir.write(QStringLiteral("all of es5.js"), QByteArray::fromStdString(all)),
                                  dir.file(QStringLiteral("all min.js")));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.error, "");
  EXPECT_TRUE(run.output == expected) << run.output.size() << " bytes instead of " << expected.size();
}

TEST(JsminProgramInput, WritesItsArgumentsAsCommentsFirst) {
  TempDir dir;
  const ProgramRun run =
      RunJsmin(dir.write(QStringLiteral("in.js"), "var a = 1 ;\n"), dir.file(QStringLiteral("out.js")),
               {QStringLiteral("made by us"), QStringLiteral("(c) 2026")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "// made by us\n// (c) 2026\n\nvar a=1;");
}

TEST(JsminProgramInput, EmptyInputGivesEmptyOutput) {
  TempDir dir;
  const ProgramRun run = RunJsmin(QStringLiteral("/dev/null"), dir.file(QStringLiteral("out.js")));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.error, "");
}

// A full disk must not pass for a minified file: the publisher would copy the cut output over the script.
TEST(JsminProgramFailure, AnOutputThatCannotBeWrittenIsAnError) {
  TempDir dir;
  const ProgramRun run = RunJsmin(dir.write(QStringLiteral("in.js"), "var a = 1 ;\n"), QStringLiteral("/dev/full"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.error, ErrorLine("Cannot write the output", ENOSPC));
}

// A file size limit fails the writes where a full disk would, with EFBIG: the error is reported,
// not a signal.
TEST(JsminProgramFailure, AnOutputPastTheFileSizeLimitIsAnError) {
  const std::string input = ReadBytes(CorpusFiles("es5").front());
  std::string expected;
  ASSERT_EQ(jsmin::Minify(input, expected), jsmin::Failure::kNone);
  ASSERT_GT(expected.size(), 2 * jsmin::kStreamBuffer);
  TempDir dir;
  const QString inputPath = dir.write(QStringLiteral("in.js"), QByteArray::fromStdString(input));
  ProgramRun run;
  {
    const FileSizeLimit limit(jsmin::kStreamBuffer + 100);
    run = RunJsmin(inputPath, dir.file(QStringLiteral("out.js")));
  }
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.error, ErrorLine("Cannot write the output", EFBIG));
  EXPECT_EQ(run.output, expected.substr(0, jsmin::kStreamBuffer + 100));
}

TEST(JsminProgramFailure, AnInputThatCannotBeReadIsAnError) {
  TempDir dir;
  const ProgramRun run = RunJsmin(dir.path(), dir.file(QStringLiteral("out.js")));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.error, ErrorLine("Cannot read the input", EISDIR));
}

// The input goes through fixed-size buffers: tens of megabytes, through a pipe, minify in an address
// space smaller than the input itself (the whole input in memory would not fit once).
TEST(JsminProgramMemory, ALongInputFitsInAFixedAddressSpace) {
  constexpr rlim_t kAddressSpace = rlim_t{32} << 20;
  std::string joined;
  for (const auto& file : CorpusFiles("es5")) joined += ReadBytes(file) + "\n";
  std::string input;
  while (input.size() < 40u << 20) input += joined;
  std::string expected;
  ASSERT_EQ(jsmin::Minify(input, expected), jsmin::Failure::kNone);

  TempDir dir;
  const QString outputPath = dir.file(QStringLiteral("out.js"));
  QProcess process;
  process.setStandardOutputFile(outputPath);
  process.setChildProcessModifier([] {
    const rlimit limit{kAddressSpace, kAddressSpace};
    setrlimit(RLIMIT_AS, &limit);
  });
  process.start(kJsmin);
  process.write(input.data(), static_cast<qint64>(input.size()));
  process.closeWriteChannel();
  const ProgramRun run = Finish(process, outputPath);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.error, "");
  EXPECT_TRUE(run.output == expected) << run.output.size() << " bytes instead of " << expected.size();
}

}  // namespace
