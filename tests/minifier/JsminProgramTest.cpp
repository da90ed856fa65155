// The staged jsmin program: standard input to standard output through files (in folders whose names
// hold spaces), its exit codes and its error lines.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

#include "JsCorpus.h"
#include "Minify.h"
#include "TempDir.h"

using namespace jsmin_testing;
using zorb3d::testing::TempDir;

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string output;  // when it went to a file
  std::string error;
};

// Runs the staged jsmin with `inputPath` as standard input and `outputPath` as standard output.
ProgramRun RunJsmin(const QString& inputPath, const QString& outputPath, const QStringList& arguments = {}) {
  QProcess process;
  process.setStandardInputFile(inputPath);
  process.setStandardOutputFile(outputPath);
  process.start(QStringLiteral(ZORB3D_STAGE_DIR "/norvane/ZORB3D/jsmin/jsmin"), arguments);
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
  EXPECT_EQ(run.error, "JSMIN Error: Cannot write the output.\n");
}

TEST(JsminProgramFailure, AnInputThatCannotBeReadIsAnError) {
  TempDir dir;
  const ProgramRun run = RunJsmin(dir.path(), dir.file(QStringLiteral("out.js")));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.error, "JSMIN Error: Cannot read the input.\n");
}

}  // namespace
