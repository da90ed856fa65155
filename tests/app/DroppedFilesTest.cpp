// Files dropped on the page editor through the real main window: a model is imported, a scene
// page opened after the save question.
#include <gtest/gtest.h>

#include <QTest>

#include "ChoiceDialog.h"
#include "EditorFileDrop.h"
#include "FolderPanels.h"
#include "GuiStatusChannels.h"
#include "ModalAnswer.h"
#include "StagedInstallation.h"
#include "TempDir.h"
#include "gwsMainFormZ3D.h"
#include "gwsViewPanelFrameZ3D.h"

using namespace zorb3d;
using zorb3d::testing::AnswerNextModal;
using zorb3d::testing::MessageBoxRecorder;
using zorb3d::testing::StagedInstallation;
using zorb3d::testing::TempDir;

TEST(DroppedFiles, AModelIsImportedAndAScenePageOpened) {
  StagedInstallation m;
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(m.environment());
  form.Status().SetPausesEnabled(false);
  form.show();
  // Files are handed straight to the editor's drop handler; its second argument is left null.
  EditorFileDrop* drop = form.Workbench()->Folders()->FileDrop();
  // A reference to the live state, so the waits below see it change.
  const RuntimeState& runtime = form.State().runtime;

  const QString model =
      m.root.write("models/triangle.stl", TempDir::read(QString(ZORB3D_CORPUS_DIR) + "/models/stl/triangle.stl"));
  drop->JamDropFiles1Drop({model}, nullptr);
  // The drop's import is awaited for up to 60 seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return runtime.ModelImported; }, 60000));
  EXPECT_EQ(runtime.ModelPath, model);

  // Marks unsaved edits, so opening a scene raises the save question.
  form.State().runtime.SceneModified = true;
  const QString working = m.root.write("scenes/demo_temp.html", "<html><body>working copy</body></html>");
  drop->JamDropFiles1Drop({working}, nullptr);
  QApplication::processEvents();
  // No answer is queued here, and the dropped working copy is not opened.
  EXPECT_FALSE(runtime.SceneOpen);

  const QString scene = m.root.write("scenes/demo.html", "<html><body>demo scene</body></html>");
  bool asked = false;
  // Queued before the drop, because the drop raises the question.
  AnswerNextModal([&asked](QWidget* modal) {
    auto* dialog = qobject_cast<ChoiceDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    asked = true;
    dialog->SecondButton()->click();  // Do Not Save
  });
  drop->JamDropFiles1Drop({scene}, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return runtime.SceneOpen; }, 20000));
  EXPECT_TRUE(asked);
  EXPECT_EQ(runtime.OpenScenePath, scene);
  // The title names the opened page between brackets, with a space inside each bracket.
  EXPECT_EQ(form.windowTitle(), "ZORB 3D BETA Release  [ demo.html ]");
  EXPECT_TRUE(form.Workbench()->Lines().join('\n').contains("demo scene"));
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
}
