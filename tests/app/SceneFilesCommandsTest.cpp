// The File panel's scene file commands through the real main window, its dialogs answered.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "ChoiceDialog.h"
#include "GuiStatusChannels.h"
#include "ImportController.h"
#include "ModalAnswer.h"
#include "StagedInstallation.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "gwsMainFormZ3D.h"
#include "gwsMainTabZ3D.h"
#include "gwsViewPanelFrameZ3D.h"

using namespace zorb3d;
using zorb3d::testing::AnswerFileDialog;
using zorb3d::testing::AnswerNextModal;
using zorb3d::testing::MessageBoxRecorder;
using zorb3d::testing::StagedInstallation;
using zorb3d::testing::TempDir;

TEST(SceneFilesCommands, PublishOpenAndSaveThroughTheFilePanel) {
  StagedInstallation m;
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(m.environment());
  form.Status().SetPausesEnabled(false);
  form.show();
  QLabel* statusBar = form.findChild<QLabel*>("StatusLabel");

  form.MainTab()->SpeedButton3->click();  // nothing imported yet
  EXPECT_EQ(statusBar->text(), "Nothing to Publish. No 3D Model Data Imported");
  form.MainTab()->SpeedButton6->click();
  EXPECT_EQ(statusBar->text(), "Nothing to Save. No Scene Opened or Created");

  const QString model =
      m.root.write("models/cube.dae", TempDir::read(QString(ZORB3D_CORPUS_DIR) + "/models/dae/cube_triangulate.dae"));
  ASSERT_TRUE(form.Importer()->Import(model));

  AnswerFileDialog(m.root.path() + "out/demo.o3d");
  QDir().mkpath(m.root.path() + "out");
  form.MainTab()->SpeedButton3->click();
  const QString folder = m.root.path() + "out/demo/";
  EXPECT_TRUE(QFile::exists(folder + "demo.html"));
  EXPECT_TRUE(QFile::exists(folder + "assets/cube.o3dtgz"));
  EXPECT_TRUE(QFile::exists(folder + "o3djs/base.js"));
  EXPECT_FALSE(QDir(folder + "shaders").isEmpty());

  AnswerFileDialog(folder + "demo.html");
  form.MainTab()->SpeedButton2->click();
  EXPECT_TRUE(form.State().runtime.SceneOpen);
  EXPECT_TRUE(QFile::exists(folder + "demo_temp.html"));
  EXPECT_EQ(form.windowTitle(), "ZORB 3D BETA Release  [ demo.html ]");

  QStringList lines = form.Workbench()->Lines();
  lines << "<!-- edited -->";
  form.Workbench()->SetLines(lines);
  AnswerNextModal([](QWidget* modal) {
    auto* dialog = qobject_cast<ChoiceDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->FirstButton()->click();  // "Save"
  });
  form.MainTab()->SpeedButton6->click();
  EXPECT_TRUE(ReadTextLines(folder + "demo.html").contains("<!-- edited -->"));
  EXPECT_EQ(statusBar->text(), "Scene Saved: " + folder + "demo.html");
}
