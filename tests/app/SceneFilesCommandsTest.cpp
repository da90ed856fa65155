// The File panel's scene file commands through the real main window, its dialogs answered.
#include <gtest/gtest.h>

#include <QComboBox>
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

// Before any import, Publish (button 3) and Save (button 6) only report in the status bar; they
// show no dialog.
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

  // The corpus model is copied into the temporary root so the import reads it from inside the
  // staged installation.
  const QString model =
      m.root.write("models/cube.dae", TempDir::read(QString(ZORB3D_CORPUS_DIR) + "/models/dae/cube_triangulate.dae"));
  ASSERT_TRUE(form.Importer()->Import(model));

  // The next file dialog returns out/demo.o3d. The out folder is made before the click. Publishing
  // builds a folder named after the chosen file without its extension (out/demo/), holding the
  // page, the converted asset, the scripts and the shaders.
  AnswerFileDialog(m.root.path() + "out/demo.o3d");
  QDir().mkpath(m.root.path() + "out");
  form.MainTab()->SpeedButton3->click();
  const QString folder = m.root.path() + "out/demo/";
  EXPECT_TRUE(QFile::exists(folder + "demo.html"));
  EXPECT_TRUE(QFile::exists(folder + "assets/cube.o3dtgz"));
  EXPECT_TRUE(QFile::exists(folder + "o3djs/base.js"));
  EXPECT_FALSE(QDir(folder + "shaders").isEmpty());

  // Opening the published page makes the working copy demo_temp.html and puts the file name in the
  // window title.
  AnswerFileDialog(folder + "demo.html");
  form.MainTab()->SpeedButton2->click();
  EXPECT_TRUE(form.State().runtime.SceneOpen);
  EXPECT_TRUE(QFile::exists(folder + "demo_temp.html"));
  EXPECT_EQ(form.windowTitle(), "ZORB 3D BETA Release  [ demo.html ]");

  // The edit goes in through SetLines. Save then asks a question, and its first button writes the
  // file and reports the path in the status bar.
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

TEST(SceneFilesCommands, ExportDialogRewritesTheTypedExtensionAndChecksIt) {
  StagedInstallation m;
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(m.environment());
  form.Status().SetPausesEnabled(false);
  form.show();
  QLabel* statusBar = form.findChild<QLabel*>("StatusLabel");

  // Before any import, Export only reports in the status bar.
  form.MainTab()->SpeedButton4->click();
  EXPECT_EQ(statusBar->text(), "Nothing to Export. No 3D Model File was Imported");

  const QString model =
      m.root.write("models/cube.dae", TempDir::read(QString(ZORB3D_CORPUS_DIR) + "/models/dae/cube_triangulate.dae"));
  ASSERT_TRUE(form.Importer()->Import(model));
  QDir().mkpath(m.root.path() + "out");

  // A name typed with another extension, then the file type chosen: the extension is replaced.
  AnswerNextModal([&m](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Export 3D Model");
    dialog->setDirectory(m.root.path() + "out");
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText("chair.v2.tgz");
    auto* type = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(type, nullptr);
    // Emitting activated(0) stands for the user picking the first filter. Only the last extension
    // is replaced: "chair.v2.tgz" becomes "chair.v2.o3dtgz".
    emit type->activated(0);  // the user picks the file type
    EXPECT_EQ(name->text(), "chair.v2.o3dtgz");
    // accept is queued so it runs after this handler returns, from the dialog's own event loop.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  form.MainTab()->SpeedButton4->click();
  EXPECT_TRUE(QFile::exists(m.root.path() + "out/chair.v2.o3dtgz"));

  // Kept as typed, an extension other than .o3dtgz in any letter case is refused.
  AnswerFileDialog(m.root.path() + "out/chair.txt");
  // A kept extension other than .o3dtgz is refused with a status message and no file. The check
  // ignores letter case, as CHAIR.O3DTGZ below shows.
  form.MainTab()->SpeedButton4->click();
  EXPECT_EQ(statusBar->text(), "File Extension Not Recognized");
  EXPECT_FALSE(QFile::exists(m.root.path() + "out/chair.txt"));

  AnswerFileDialog(m.root.path() + "out/CHAIR.O3DTGZ");
  form.MainTab()->SpeedButton4->click();
  EXPECT_TRUE(QFile::exists(m.root.path() + "out/CHAIR.O3DTGZ"));
}
