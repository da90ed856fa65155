// The folder panels in the real main window: the lists and the run buttons after start-up, and
// files dropped on the page editor (a model imported, a scene page opened after the save question).
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "ChoiceDialog.h"
#include "EditorFileDrop.h"
#include "FolderList.h"
#include "FolderPanels.h"
#include "FolderTabs.h"
#include "GuiStatusChannels.h"
#include "ImageButton.h"
#include "ModalAnswer.h"
#include "RecordingStatusChannels.h"
#include "SettingsFile.h"
#include "SourcePage.h"
#include "SourceToolbar.h"
#include "StagedInstallation.h"
#include "TempDir.h"
#include "WaitUntil.h"
#include "gwsMainFormZ3D.h"
#include "gwsViewPanelFrameZ3D.h"

using namespace zorb3d;
using zorb3d::testing::AnswerNextModal;
using zorb3d::testing::MessageBoxRecorder;
using zorb3d::testing::StagedInstallation;
using zorb3d::testing::TempDir;

TEST(FolderPanelsApp, TheListsStartAtTheWorkspaceAndSavedBrowsersHaveRunButtons) {
  StagedInstallation m;
  // The staged settings are loaded first, so saving them back keeps everything except the changed
  // browser entry.
  const QString settings = m.workspace() + "settings/zgsf";
  GeneralSettings saved;
  ConverterOptions options;
  // Collects the load and save messages, which this test does not check.
  RecordingStatusChannels ignored;
  ASSERT_TRUE(LoadGeneralSettings(settings, saved, options, ignored));
  const QString browser = m.root.write("bin/browser", "#!/bin/sh\n");
  // The stub script gets its owner's execute bit before it is entered as a browser.
  QFile::setPermissions(browser, QFile::permissions(browser) | QFile::ExeOwner);
  // Only entry 1 of the browser list is replaced. The settings are saved before the form is built,
  // so its creation steps read them.
  saved.WebBrowserList[1] = WebBrowserEntry{true, false, browser, "browser", {}, -1};
  ASSERT_TRUE(SaveGeneralSettings(settings, saved, options, ignored));

  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(m.environment());
  // Each folder tab starts at a subfolder of the workspace's o3d folder.
  const FolderTabs* tabs = form.Workbench()->Folders()->Tabs();
  EXPECT_EQ(tabs->List(FolderTabs::kAssetsPage)->Path(), m.workspace() + "o3d/assets/");
  EXPECT_EQ(tabs->List(FolderTabs::kShadersPage)->Path(), m.workspace() + "o3d/shaders/");
  EXPECT_EQ(tabs->List(FolderTabs::kO3djsPage)->Path(), m.workspace() + "o3d/o3djs/");
  // The first run button is shown with its hint, while the second stays hidden.
  const ImageButton* run = form.Workbench()->Source()->Toolbar()->Images[0];
  EXPECT_FALSE(run->isHidden());
  EXPECT_EQ(run->toolTip(), "Click to Run Scene in browser");
  EXPECT_TRUE(form.Workbench()->Source()->Toolbar()->Images[1]->isHidden());
}

// The same steps as DroppedFiles.AModelIsImportedAndAScenePageOpened, but waiting through the
// WaitUntil helper instead of QTest::qWaitFor.
TEST(FolderPanelsApp, AModelIsImportedAndAScenePageOpened) {
  StagedInstallation m;
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(m.environment());
  form.Status().SetPausesEnabled(false);
  form.show();
  EditorFileDrop* drop = form.Workbench()->Folders()->FileDrop();
  const RuntimeState& runtime = form.State().runtime;

  const QString model =
      m.root.write("models/triangle.stl", TempDir::read(QString(ZORB3D_CORPUS_DIR) + "/models/stl/triangle.stl"));
  drop->JamDropFiles1Drop({model}, nullptr);
  // Up to 60 seconds for the dropped model's import.
  ASSERT_TRUE(zorb3d::testing::WaitUntil([&] { return runtime.ModelImported; }, 60000));
  EXPECT_EQ(runtime.ModelPath, model);

  // Set by hand, so the next scene drop has unsaved edits to ask about.
  form.State().runtime.SceneModified = true;
  const QString working = m.root.write("scenes/demo_temp.html", "<html><body>working copy</body></html>");
  drop->JamDropFiles1Drop({working}, nullptr);
  QApplication::processEvents();
  // The dropped working copy is not opened as the scene.
  EXPECT_FALSE(runtime.SceneOpen);

  const QString scene = m.root.write("scenes/demo.html", "<html><body>demo scene</body></html>");
  bool asked = false;
  // Queued before the drop that raises the question; the second button declines saving.
  AnswerNextModal([&asked](QWidget* modal) {
    auto* dialog = qobject_cast<ChoiceDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    asked = true;
    dialog->SecondButton()->click();  // Do Not Save
  });
  drop->JamDropFiles1Drop({scene}, nullptr);
  // Up to 20 seconds for the dropped page to open.
  ASSERT_TRUE(zorb3d::testing::WaitUntil([&] { return runtime.SceneOpen; }, 20000));
  EXPECT_TRUE(asked);
  EXPECT_EQ(runtime.OpenScenePath, scene);
  // The title is built with two spaces before the bracket.
  EXPECT_EQ(form.windowTitle(), "ZORB 3D BETA Release  [ demo.html ]");
  EXPECT_TRUE(form.Workbench()->Lines().join('\n').contains("demo scene"));
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
}
