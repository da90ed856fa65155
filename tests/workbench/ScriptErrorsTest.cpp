/*
 * Tests the free functions that turn a script error into workbench output. ErrorUrlToFilePath
 * decodes an error URL into a path. ErrorInScenePage decides from RuntimeState whether that path
 * is the scene page. ScriptErrorPosition maps line and column text to an editor position, and
 * WriteScriptErrorReport writes the styled status lines. BaseSceneWindowName picks a window name
 * from the opened scene or the imported model. The table-driven cases use TestWithParam, with
 * PrintTo overloads so that a failing case shows its URL or name.
 */
#include <gtest/gtest.h>

#include "Errors.h"
#include "RecordingStatusChannels.h"
#include "ScriptErrors.h"
#include "ViewerState.h"

using namespace zorb3d;

namespace {

struct UrlCase {
  const char* url;
  const char* filePath;
};

// Without this overload gtest would print the struct as raw bytes on failure.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.url; }

class ErrorUrlCases : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ErrorUrlCases, GiveTheFilePath) {
  EXPECT_EQ(ErrorUrlToFilePath(QString::fromUtf8(GetParam().url)), QString::fromUtf8(GetParam().filePath));
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, ErrorUrlCases,
    ::testing::Values(UrlCase{"file:///home/ada/My%20Scenes/a_temp.html", "/home/ada/My Scenes/a_temp.html"},
                      UrlCase{"file:///C:/My%20Scenes/a_temp.html", "/C:/My Scenes/a_temp.html"},
                      UrlCase{"file:///srv/a%20b%20c/o3d/temp.html", "/srv/a b c/o3d/temp.html"},
                      UrlCase{"file:///tmp/r%C3%A9sum%C3%A9%23.html", "/tmp/résumé#.html"},
                      UrlCase{"https://example.org/lib/a%20b.js", "https://example.org/lib/a b.js"}, UrlCase{"", ""}));

struct ScenePageCase {
  const char* name;
  bool modelImported;
  const char* sceneWorkPath;
  const char* filePath;
  bool inScenePage;
};

void PrintTo(const ScenePageCase& c, std::ostream* os) { *os << c.name; }

class ScenePageCases : public ::testing::TestWithParam<ScenePageCase> {};

TEST_P(ScenePageCases, Decide) {
  const ScenePageCase& c = GetParam();
  RuntimeState runtime;
  runtime.ModelImported = c.modelImported;
  runtime.SceneWorkPath = c.sceneWorkPath;
  EXPECT_EQ(ErrorInScenePage(c.filePath, runtime), c.inScenePage);
}

// With a model imported, only a file named exactly "temp.html" (case matters) counts, in any
// folder and whatever SceneWorkPath holds. Otherwise the file name must equal that of
// SceneWorkPath, again in any folder, and a URL with no file name never matches.
INSTANTIATE_TEST_SUITE_P(
    Rules, ScenePageCases,
    ::testing::Values(ScenePageCase{"ImportedTempHtmlAnywhere", true, "", "/any/where/temp.html", true},
                      ScenePageCase{"ImportedTempHtmlWinsOverTheWorkingCopy", true, "/s/a_temp.html", "/x/temp.html",
                                    true},
                      ScenePageCase{"ImportedOtherPage", true, "/s/a_temp.html", "/s/a_temp.html", false},
                      ScenePageCase{"ImportedCaseMatters", true, "", "/x/Temp.html", false},
                      ScenePageCase{"ImportedLinkedScript", true, "", "/x/o3djs/base.js", false},
                      ScenePageCase{"OpenedSceneByFileName", false, "/s/a_temp.html", "/elsewhere/a_temp.html", true},
                      ScenePageCase{"OpenedSceneOtherFile", false, "/s/a_temp.html", "/s/b_temp.html", false},
                      ScenePageCase{"NothingOpenStartPage", false, "", "/ws/o3d/zb.html", false},
                      ScenePageCase{"NoFileNameNeverMatches", false, "", "https://example.org/", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PositionCase {
  const char* name;
  const char* line;
  const char* column;
  int lineCount;
  // Left empty also for the rows that throw, where it is not compared.
  std::optional<EditorPosition> position;  // nothing: out of range
  bool throws;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class PositionCases : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionCases, Convert) {
  const PositionCase& c = GetParam();
  if (c.throws) {
    // Error is the exception type from Errors.h. Text that is not an integer throws even when the
    // line would be out of range, so parsing comes before the range check.
    EXPECT_THROW(ScriptErrorPosition(c.line, c.column, c.lineCount), Error);
    return;
  }
  EXPECT_EQ(ScriptErrorPosition(c.line, c.column, c.lineCount), c.position);
}

INSTANTIATE_TEST_SUITE_P(Rules, PositionCases,
                         ::testing::Values(PositionCase{"LastLine", "12", "7", 12, EditorPosition{11, 6}, false},
                                           PositionCase{"FirstLine", "1", "1", 12, EditorPosition{0, 0}, false},
                                           PositionCase{"ColumnZero", "3", "0", 12, EditorPosition{2, 0}, false},
                                           PositionCase{"PastTheLastLine", "13", "1", 12, std::nullopt, false},
                                           PositionCase{"LineZero", "0", "1", 12, std::nullopt, false},
                                           PositionCase{"EmptyEditor", "1", "1", 0, std::nullopt, false},
                                           PositionCase{"LineNotAnInteger", "x", "1", 12, std::nullopt, true},
                                           PositionCase{"ColumnNotAnInteger", "2", "", 12, std::nullopt, true},
                                           PositionCase{"BadColumnOnALineOutOfRange", "40", "y", 12, std::nullopt,
                                                        true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptErrorReport, ClearsTheStatusBoxAndWritesTheLinesInTheirStyles) {
  RecordingStatusChannels status;
  // This earlier line must be gone after the report, which the clears count checks.
  status.ReportStatus("earlier line", false, false, kBlack);
  const ScriptError error{"/ws/o3d/temp.html", "12", "7", "ReferenceError", "Uncaught ReferenceError: x"};
  // true means the error is in the scene page. With false the file line reads "Linked File"
  // instead, as the second write shows.
  WriteScriptErrorReport(error, true, status);
  EXPECT_EQ(status.clears, 1);
  ASSERT_EQ(status.LineTexts(), (QStringList{"Script Error", "File /ws/o3d/temp.html", "Line 12", "Col 7",
                                             "Error Code ReferenceError", "Uncaught ReferenceError: x"}));
  // One (bold, colour) pair per line: the heading bold red, the four detail lines plain black, the
  // message bold black.
  const std::vector<std::pair<bool, Rgb>> styles{{true, kRed},    {false, kBlack}, {false, kBlack},
                                                 {false, kBlack}, {false, kBlack}, {true, kBlack}};
  for (size_t i = 0; i < styles.size(); ++i) {
    EXPECT_EQ(status.lines[i].bold, styles[i].first) << i;
    EXPECT_EQ(status.lines[i].colour, styles[i].second) << i;
  }
  // The message alone is also put on the status bar.
  EXPECT_EQ(status.statusBar, "Uncaught ReferenceError: x");

  WriteScriptErrorReport(error, false, status);
  EXPECT_EQ(status.clears, 2);
  EXPECT_EQ(status.lines.at(1).text, "Linked File /ws/o3d/temp.html");
}

TEST(BaseSceneWindowName, TheOpenedSceneWinsOverTheImportedModel) {
  RuntimeState runtime;
  runtime.ModelFileName = "Part.v2.STL";
  runtime.OpenScenePath = "/home/ada/scenes/room.html";
  // With neither ModelImported nor SceneOpen set there is no name, even though both paths are
  // filled in.
  EXPECT_FALSE(BaseSceneWindowName(runtime));
  runtime.ModelImported = true;
  // Only the last extension is cut, so "Part.v2.STL" gives "Part.v2".
  EXPECT_EQ(BaseSceneWindowName(runtime).value(), "Part.v2");
  runtime.SceneOpen = true;
  // SceneOpen takes precedence: the name becomes OpenScenePath's file name without extension,
  // whether or not a model is imported.
  EXPECT_EQ(BaseSceneWindowName(runtime).value(), "room");
  runtime.ModelImported = false;
  EXPECT_EQ(BaseSceneWindowName(runtime).value(), "room");
}

}  // namespace
