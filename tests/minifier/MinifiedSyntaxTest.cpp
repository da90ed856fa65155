// Minified scripts judged by a JavaScript parser (acorn, pinned in tests/package.json) and by node:
// ES5 files keep their syntax tree; the ES2015+ files minify without an error and still parse, though
// the classic algorithm changes them (tab characters inside template literals become spaces, and a
// template nested in another's ${...} loses track of where the outer one ends); the behaviour
// fixtures give the same results.
#include <gtest/gtest.h>

#include "JsCorpus.h"
#include "Minify.h"
#include "TempDir.h"

using namespace jsmin_testing;
using zorb3d::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// Writes the minified `source` into `dir` under the source's file name.
QString MinifiedCopy(const fs::path& source, const TempDir& dir) {
  std::string out;
  EXPECT_EQ(jsmin::Minify(ReadBytes(source), out), jsmin::Failure::kNone);
  const QString path = dir.file(QString::fromStdString(source.filename().string()));
  WriteBytes(path.toStdString(), out);
  return path;
}

QString SourceType(const fs::path& source) {
  return source.extension() == ".mjs" ? QStringLiteral("module") : QStringLiteral("script");
}

auto FileName = [](const auto& info) { return TestName(info.param.filename().string()); };

class Es5File : public ::testing::TestWithParam<fs::path> {};

TEST_P(Es5File, KeepsItsSyntaxTree) {
  TempDir dir;
  const QString minified = MinifiedCopy(GetParam(), dir);
  const NodeRun run = RunNodeScript("compare-ast.js", {QString::fromStdString(GetParam().string()), minified});
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Corpus, Es5File, ::testing::ValuesIn(CorpusFiles("es5")), FileName);

class Es2015File : public ::testing::TestWithParam<fs::path> {};

TEST_P(Es2015File, StillParsesThoughItsTemplatesChange) {
  TempDir dir;
  const QString minified = MinifiedCopy(GetParam(), dir);
  const QString type = SourceType(GetParam());
  const NodeRun parse = RunNodeScript("compare-ast.js", {QStringLiteral("--parse"), minified, type});
  EXPECT_EQ(parse.exitCode, 0) << parse.output;
  const NodeRun compare =
      RunNodeScript("compare-ast.js", {QString::fromStdString(GetParam().string()), minified, type});
  EXPECT_EQ(compare.exitCode, 1) << compare.output;
  EXPECT_NE(compare.output.find("Program."), std::string::npos) << compare.output;
}

INSTANTIATE_TEST_SUITE_P(Corpus, Es2015File, ::testing::ValuesIn(CorpusFiles("es2015")), FileName);

class BehaviourFixture : public ::testing::TestWithParam<fs::path> {};

TEST_P(BehaviourFixture, ExportsGiveTheSameResults) {
  TempDir dir;
  const QString minified = MinifiedCopy(GetParam(), dir);
  const NodeRun original = RunNodeScript("run-exports.js", {QString::fromStdString(GetParam().string())});
  const NodeRun after = RunNodeScript("run-exports.js", {minified});
  ASSERT_EQ(original.exitCode, 0) << original.output;
  ASSERT_EQ(after.exitCode, 0) << after.output;
  EXPECT_GT(original.output.size(), 20u);
  EXPECT_EQ(after.output, original.output);
}

INSTANTIATE_TEST_SUITE_P(Corpus, BehaviourFixture, ::testing::ValuesIn(CorpusFiles("fixtures")), FileName);

}  // namespace
