// Starting the scene page in the browsers of a run button: one argument, no shell.
#include <gtest/gtest.h>

#include <cerrno>

#include "BrowserFiles.h"
#include "BrowserLaunch.h"
#include "RecordingStatusChannels.h"

using namespace zorb3d;
using zorb3d::testing::TempDir;
using zorb3d::testing::WaitForFile;
using zorb3d::testing::WriteExecutable;
using zorb3d::testing::WriteRecordingBrowser;

namespace {

// An entry that runs the executable at path for run-button slot slot.
WebBrowserEntry Slot(const QString& path, int slot) { return WebBrowserEntry{true, false, path, {}, {}, slot}; }

// The count line and the arguments as a recording browser wrote them.
QByteArray Recorded(const QStringList& arguments) {
  // Mirrors the recording browser's format: for the single argument /tmp/page.html it is
  // "1\n/tmp/page.html\0".
  QByteArray text = QByteArray::number(arguments.size()) + '\n';
  for (const QString& argument : arguments) text += QFile::encodeName(argument) + '\0';
  return text;
}

TEST(BrowserLaunch, ThePagePathIsTheOneArgumentAndNothingElseRuns) {
  TempDir dir;
  const QString marker = dir.file("pwned");
  // Quotes, $(), backticks and ';' would each create the marker if a shell evaluated the path.
  // Both the browser's folder and the page file carry them.
  const QString hostile = QString("it's \"odd\" $(touch %1) `touch %1`; touch %1").arg(marker);
  const QString record = dir.file("argv");
  const QString browser = WriteRecordingBrowser(dir, hostile + "/browser", record);
  const QString page = dir.write(hostile + " page.html", "<html></html>");
  WebBrowserEntries entries;
  entries[0] = Slot(browser, 0);
  RecordingStatusChannels status;

  // The return value is the number of browsers started.
  EXPECT_EQ(LaunchInBrowsers(entries, page, 0, status), 1);
  EXPECT_EQ(WaitForFile(record), Recorded({page}));
  EXPECT_FALSE(QFile::exists(marker));
  EXPECT_TRUE(status.errors.isEmpty());
  EXPECT_TRUE(status.systemErrors.empty());
}

TEST(BrowserLaunch, OnlyTheBrowsersOfTheSlotStart) {
  TempDir dir;
  WebBrowserEntries entries;
  entries[0] = Slot(WriteRecordingBrowser(dir, "first", dir.file("first.argv")), 0);
  entries[1] = Slot(WriteRecordingBrowser(dir, "second", dir.file("second.argv")), 1);
  // This entry shares slot 1 but is not in use, so only "second" starts for slot 1, and no entry
  // has slot 4.
  entries[2] = Slot(WriteRecordingBrowser(dir, "unused", dir.file("unused.argv")), 1);
  entries[2].InUse = false;
  RecordingStatusChannels status;
  EXPECT_EQ(LaunchInBrowsers(entries, "/tmp/page.html", 1, status), 1);
  EXPECT_EQ(WaitForFile(dir.file("second.argv")), Recorded({"/tmp/page.html"}));
  EXPECT_EQ(LaunchInBrowsers(entries, "/tmp/page.html", 4, status), 0);
}

TEST(BrowserLaunch, FailuresAreReportedAndTheNextBrowserStillStarts) {
  TempDir dir;
  WebBrowserEntries entries;
  // A file without execute permission is reported with EACCES.
  entries[0] = Slot(dir.write("plain", "not executable"), 0);
  // An executable that cannot be run is reported by its name. The third browser still starts, so
  // the count is 1.
  entries[1] = Slot(WriteExecutable(dir, "broken", "no interpreter line, no machine code"), 0);
  entries[2] = Slot(WriteRecordingBrowser(dir, "works", dir.file("works.argv")), 0);
  RecordingStatusChannels status;
  EXPECT_EQ(LaunchInBrowsers(entries, "/tmp/page.html", 0, status), 1);
  EXPECT_EQ(status.systemErrors, std::vector<int>{EACCES});
  EXPECT_EQ(status.errors, QStringList{"Loading Scene into broken Failed"});
  EXPECT_EQ(WaitForFile(dir.file("works.argv")), Recorded({"/tmp/page.html"}));
}

struct PageRow {
  const char* name;
  bool modelImported;
  bool sceneOpen;
  const char* page;
};

class RunPages : public ::testing::TestWithParam<PageRow> {};

// An imported model's workspace page wins over an opened scene's work page, and with neither the
// path is empty.
TEST_P(RunPages, TheSceneInHandChoosesThePage) {
  PublisherState state;
  state.paths.ScenePagePath = "/ws/o3d/temp.html";
  state.runtime.SceneWorkPath = "/home/ada/scene_temp.html";
  state.runtime.ModelImported = GetParam().modelImported;
  state.runtime.SceneOpen = GetParam().sceneOpen;
  EXPECT_EQ(RunPagePath(state), GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(Rows, RunPages,
                         ::testing::Values(PageRow{"nothing", false, false, ""},
                                           PageRow{"imported", true, false, "/ws/o3d/temp.html"},
                                           PageRow{"opened", false, true, "/home/ada/scene_temp.html"},
                                           PageRow{"both", true, true, "/ws/o3d/temp.html"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BrowserLaunch, ARunButtonWithoutASceneStartsNothing) {
  TempDir dir;
  PublisherState state;
  state.paths.ScenePagePath = dir.file("temp.html");
  state.settings.WebBrowserList[0] = Slot(WriteRecordingBrowser(dir, "browser", dir.file("argv")), 0);
  RecordingStatusChannels status;
  // Without an imported model or an open scene there is no page, so nothing starts. Once
  // ModelImported is set, the workspace page is launched.
  EXPECT_EQ(RunInBrowser(state, 0, status), 0);
  state.runtime.ModelImported = true;
  EXPECT_EQ(RunInBrowser(state, 0, status), 1);
  EXPECT_EQ(WaitForFile(dir.file("argv")), Recorded({dir.file("temp.html")}));
}

}  // namespace
