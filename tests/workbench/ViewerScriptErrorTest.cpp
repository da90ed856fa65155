// A real page with a script error, loaded in the main window's viewer.
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>

#include "GuiStatusChannels.h"
#include "ModalAnswer.h"
#include "RecordingStatusChannels.h"
#include "StatusBox.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "WaitUntil.h"
#include "gwsMainFormZ3D.h"
#include "gwsMainTabZ3D.h"
#include "gwsViewPanelFrameZ3D.h"

using namespace zorb3d;
using zorb3d::testing::MessageBoxRecorder;
using zorb3d::testing::TempDir;

namespace {

// A main window over an installed workspace in a temporary folder.
struct InstalledForm {
  // root is destroyed last, after the form and the recorder, so the workspace files outlive the
  // window that uses them.
  TempDir root;
  TgwsMainForm form;
  // Declared after form but constructed before the constructor body runs, so message boxes from
  // the creation steps are recorded.
  MessageBoxRecorder boxes;
  InstalledForm() {
    // Writes a minimal workspace: an empty settings file, a start page at data/zb and an empty
    // o3d/assets folder.
    const QString ws = "Documents/ZORB3D/";
    root.write(ws + "settings/acs", "");
    root.write(ws + "data/zb", "<html><body>start</body></html>");
    QDir().mkpath(root.path() + ws + "o3d/assets");
    // Passes the documents, program and system folders and a user name to the creation steps.
    form.RunCreationSteps({root.path() + "Documents", root.path() + "program/", root.path() + "system", "ada"});
  }
};

TEST(ViewerScriptError, AnErrorOnThePagesLastLineIsReportedAndSelectedInTheEditor) {
  InstalledForm installed;
  TgwsMainForm& form = installed.form;
  // Turns off the pause that each status line would otherwise take, so the report appears quickly.
  form.Status().SetPausesEnabled(false);
  TgwsViewPanelFrame* workbench = form.Workbench();

  const QStringList page{"<html>",
                         "<body>",
                         "<p>scene</p>",
                         "<script>",
                         "var ready = true;",
                         "</script>",
                         "<script>undefinedFunction();</script>"};
  // The scene page path is the page that is reported as File and selected while ModelImported is
  // true.
  const QString pagePath = form.State().paths.ScenePagePath;
  ASSERT_TRUE(pagePath.endsWith("/o3d/temp.html"));
  WriteTextLines(pagePath, page);
  form.State().runtime.ModelImported = true;
  workbench->SetLines(page);
  // Created before show so that the start page's load counts as the first loadFinished.
  QSignalSpy loaded(workbench->Viewer(), &QWebEngineView::loadFinished);
  form.show();
  ASSERT_TRUE(loaded.wait(30000));  // the start page

  StatusBox* statusBox = form.MainTab()->Status();
  workbench->Navigate(pagePath);
  ASSERT_TRUE(zorb3d::testing::WaitUntil([&] { return statusBox->toPlainText().contains("Error Code"); }, 30000));
  // Two loads have finished: the start page and the failing page.
  ASSERT_TRUE(zorb3d::testing::WaitUntil([&] { return loaded.count() == 2; }, 30000));
  QTest::qWait(200);
  EXPECT_EQ(workbench->Viewer()->url(), QUrl::fromLocalFile(pagePath));

  const QStringList lines = statusBox->toPlainText().split('\n');
  ASSERT_GE(lines.size(), 6) << statusBox->toPlainText().toStdString();
  EXPECT_EQ(lines.at(0), "Script Error");
  EXPECT_EQ(lines.at(1), "File " + pagePath);
  EXPECT_EQ(lines.at(2), "Line 7");
  EXPECT_EQ(lines.at(3), "Col 9");
  EXPECT_EQ(lines.at(4), "Error Code ReferenceError");
  EXPECT_TRUE(lines.at(5).contains("undefinedFunction is not defined")) << lines.at(5).toStdString();

  int lineFrom, indexFrom, lineTo, indexTo;
  workbench->Editor()->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
  EXPECT_EQ(QList<int>({lineFrom, indexFrom, lineTo, indexTo}), QList<int>({6, 0, 6, int(page.last().size())}));
  EXPECT_EQ(workbench->PageControl()->currentIndex(), 1);
  EXPECT_TRUE(workbench->ViewState().ScriptErrorShown);
  // MessageBoxRecorder collects the text of every message box, so an unknown-error box would show
  // up here.
  EXPECT_FALSE(installed.boxes.texts.contains("Unknown Error"));
}

TEST(ViewerScriptError, ErrorsThePageHandlesItselfAreNotReportedLinkedFilesAre) {
  TempDir dir;
  dir.write("lib.js", "var fine = 1;\nbrokenCall();\n");
  const QString pagePath = dir.write("temp.html",
                                     "<html><body>\n"
                                     "<script>window.onerror = function () { return true; };</script>\n"
                                     "<script>handledFailure();</script>\n"
                                     "<script>window.onerror = null;</script>\n"
                                     "<script src='lib.js'></script>\n"
                                     "</body></html>\n");
  PublisherState state;
  state.runtime.ModelImported = true;
  RecordingStatusChannels status;
  TgwsViewPanelFrame frame;
  frame.Bind(state, status);
  frame.SetLines(ReadTextLines(pagePath));
  // A linked-file error must leave this selection as it is, yet the source page is still selected.
  frame.Editor()->setSelection(0, 0, 0, 2);
  frame.show();
  frame.Navigate(pagePath);
  ASSERT_TRUE(zorb3d::testing::WaitUntil([&] { return status.LineTexts().size() == 6; }, 30000));
  QTest::qWait(500);
  // A single clear shows that only one report was written.
  EXPECT_EQ(status.clears, 1);
  EXPECT_EQ(status.LineTexts().mid(0, 5), (QStringList{"Script Error", "Linked File " + dir.file("lib.js"), "Line 2",
                                                       "Col 1", "Error Code ReferenceError"}));
  int lineFrom, indexFrom, lineTo, indexTo;
  frame.Editor()->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
  EXPECT_EQ(QList<int>({lineFrom, indexFrom, lineTo, indexTo}), QList<int>({0, 0, 0, 2}));
  EXPECT_EQ(frame.PageControl()->currentIndex(), 1);
}

TEST(ViewerScriptError, AnErrorRaisedWhileAReportIsWrittenWaitsForItsEnd) {
  InstalledForm installed;
  TgwsMainForm& form = installed.form;
  // Pauses on: each status line waits 50 ms while the windows paint, so the second error arrives
  // in the middle of the first report.
  const QString pagePath = installed.root.write("page.html",
                                                "<html><body>\n"
                                                "<script>setTimeout(function () { secondMissing(); }, 120);</script>\n"
                                                "<script>firstMissing();</script>\n"
                                                "</body></html>\n");
  // The form must finish loading its start page before navigating, or the count would mix up the
  // two loads.
  QSignalSpy loaded(form.Workbench()->Viewer(), &QWebEngineView::loadFinished);
  form.show();
  ASSERT_TRUE(loaded.wait(30000));  // the start page

  StatusBox* statusBox = form.MainTab()->Status();
  form.Workbench()->Navigate(pagePath);
  ASSERT_TRUE(zorb3d::testing::WaitUntil([&] { return statusBox->toPlainText().contains("secondMissing"); }, 30000));
  QTest::qWait(600);
  const QStringList lines = statusBox->toPlainText().split('\n');
  // Exactly six lines, ending with the second message, means the second report replaced the first
  // instead of being mixed into it.
  ASSERT_EQ(lines.size(), 6) << statusBox->toPlainText().toStdString();
  EXPECT_EQ(lines.at(0), "Script Error");
  EXPECT_EQ(lines.at(2), "Line 2");
  EXPECT_TRUE(lines.at(5).contains("secondMissing is not defined")) << lines.at(5).toStdString();
}

// The interval makes the page fail every 5 ms; only the first failure gets a full report, and the
// repeats are counted in the status bar.
TEST(ViewerScriptError, APageThatFailsAgainAndAgainGivesOneReportAndACount) {
  TempDir dir;
  const QString pagePath = dir.write("temp.html",
                                     "<html><body>\n"
                                     "<script>setInterval(function () { brokenTimer(); }, 5);</script>\n"
                                     "</body></html>\n");
  PublisherState state;
  state.runtime.ModelImported = true;
  RecordingStatusChannels status;
  TgwsViewPanelFrame frame;
  frame.Bind(state, status);
  frame.SetLines(ReadTextLines(pagePath));
  frame.show();
  frame.Navigate(pagePath);
  ASSERT_TRUE(zorb3d::testing::WaitUntil([&] { return status.LineTexts().size() == 6; }, 30000));
  QTest::qWait(1500);  // about three hundred more failures
  EXPECT_EQ(status.clears, 1);
  EXPECT_EQ(status.LineTexts().size(), 6);
  EXPECT_TRUE(status.statusBar.startsWith("The same script error occurred ")) << status.statusBar.toStdString();
  // Loads the empty page, which ends the failing interval before the frame is destroyed.
  frame.Navigate(QString());
}

}  // namespace
