// The base scene window in the real main window: opened from the Scene toolbar, Add then Set,
// and the save question before a rebuild would drop unsaved edits.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "ChoiceDialog.h"
#include "GuiStatusChannels.h"
#include "ImportController.h"
#include "ModalAnswer.h"
#include "SceneToolbar.h"
#include "StagedInstallation.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "gwsMainFormZ3D.h"
#include "gwsSetBaseSceneFormZ3D.h"
#include "gwsViewPanelFrameZ3D.h"

using namespace zorb3d;
using zorb3d::testing::AnswerNextModal;
using zorb3d::testing::MessageBoxRecorder;
using zorb3d::testing::StagedInstallation;
using zorb3d::testing::TempDir;

namespace {

// One main window over a staged installation, built and shown as a user sees it. The installation
// is declared first, so it is destroyed last, after the form and the recorder.
struct MainWindow {
  StagedInstallation m;
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  TgwsSetBaseSceneForm* window = nullptr;

  MainWindow() {
    // Made before the creation steps run, so they find the base scene folder already in place.
    QDir().mkpath(m.workspace() + "data/cbsl");  // the installation's base scene folder
    form.RunCreationSteps(m.environment());
    form.Status().SetPausesEnabled(false);
    form.show();
    // Looked up by object name, so it is null when the form holds no such child; the first test
    // asserts against that.
    window = form.findChild<TgwsSetBaseSceneForm*>("TgwsSetBaseSceneForm");
  }
  bool ImportCube() {
    const QString model =
        m.root.write("models/cube.dae", TempDir::read(QString(ZORB3D_CORPUS_DIR) + "/models/dae/cube_triangulate.dae"));
    return form.Importer()->Import(model);
  }
  // The Scene toolbar button that the tests use to open the base scene window.
  void OpenFromToolbar() { form.Workbench()->Toolbar()->SpeedButton17->click(); }
  template <typename T>
  T* Find(const char* name) {
    // A control missing by name is reported with that name, and null goes back to the caller.
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // Reads the scene page file on disk rather than the editor, decoded with the local 8-bit codec.
  QString Page() { return QString::fromLocal8Bit(TempDir::read(form.State().paths.ScenePagePath)); }
};

// Answers the next choice dialog with its first ("Save") or second button.
void AnswerChoice(bool first, std::function<void()> before = {}) {
  // The answer is queued for the next modal. `before` runs while the choice dialog is open and
  // before the click, so a test can queue an answer for a dialog that the chosen button opens
  // next.
  AnswerNextModal([first, before](QWidget* modal) {
    auto* dialog = qobject_cast<ChoiceDialog*>(modal);
    // A failed assertion inside the callback ends only the callback, not the test.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Confirm Save Scene");
    if (before) before();
    (first ? dialog->FirstButton() : dialog->SecondButton())->click();
  });
}

}  // namespace

TEST(BaseSceneWindow, OpenedFromTheSceneToolbarAddThenSet) {
  MainWindow w;
  ASSERT_NE(w.window, nullptr);
  // The window exists in the form but stays hidden until the toolbar opens it.
  EXPECT_FALSE(w.window->isVisible());
  QLineEdit* name = w.Find<QLineEdit>("Edit1");
  name->setText("kept");
  w.OpenFromToolbar();  // nothing shown yet: the name box keeps its text
  EXPECT_TRUE(w.window->isVisible());
  EXPECT_EQ(name->text(), "kept");
  EXPECT_EQ(w.Find<QLabel>("Label1")->text(), "Current Base Scene: Default");
  // Closed so that the next opening, after the import, fills the name box anew.
  w.window->close();

  ASSERT_TRUE(w.ImportCube());
  w.OpenFromToolbar();
  // After the import, the name box takes the model's base name.
  EXPECT_EQ(name->text(), "cube");
  QStringList lines = w.form.Workbench()->Lines();
  // A marker line that can only reach the page through the saved base scene.
  lines.insert(1, "<!-- my own scene -->");
  w.form.Workbench()->SetLines(lines);
  name->setText("mine");
  // Add saves the editor's lines under the typed name, which then appears in the list and in the
  // base scene folder.
  w.Find<QPushButton>("Button4")->click();
  QListWidget* list = w.Find<QListWidget>("FileListBoxEx1");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "mine.html");
  EXPECT_TRUE(QFile::exists(w.m.workspace() + "data/cbsl/mine.html"));

  // The editor now holds different text, so whatever Set loads has to come from mine.html and not
  // from the editor.
  w.form.Workbench()->SetLines({"something else"});
  list->setCurrentRow(0);
  w.Find<QPushButton>("Button1")->click();
  const QString page = w.Page();
  EXPECT_TRUE(page.contains("<!-- my own scene -->")) << page.toStdString();
  EXPECT_TRUE(page.contains("'assets/cube.o3dtgz'")) << page.toStdString();
  // Besides the saved marker, the page refers to the imported model's package and holds the
  // makeClients call, so Set builds the page around the current model.
  EXPECT_TRUE(page.contains("makeClients(initStep2, 'LargeGeometry')")) << page.toStdString();
  EXPECT_EQ(w.form.Workbench()->Lines(), ReadTextLines(w.form.State().paths.ScenePagePath));
  EXPECT_TRUE(w.form.State().settings.UseUserBaseScene);
  EXPECT_EQ(w.form.State().settings.UserBaseSceneFile, "mine.html");
  EXPECT_TRUE(w.boxes.texts.isEmpty()) << w.boxes.texts.join('|').toStdString();
}

TEST(BaseSceneWindow, UnsavedEditsAreOfferedForSavingBeforeDefaultRebuilds) {
  MainWindow w;
  ASSERT_TRUE(w.ImportCube());
  const QString builtPage = w.Page();
  w.form.Workbench()->SetLines({"<p>edited by hand</p>"});
  // Set by hand so that Default has unsaved edits to ask about.
  w.form.State().runtime.SceneModified = true;
  w.OpenFromToolbar();

  // Save, then the Publish dialog cancelled: nothing changes.
  AnswerChoice(true, [] {
    // Save opens the Publish file dialog, which is rejected from the event loop, so the save is
    // cancelled.
    AnswerNextModal([](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
  });
  w.Find<QPushButton>("Button3")->click();
  EXPECT_EQ(w.form.Workbench()->Lines(), QStringList{"<p>edited by hand</p>"});
  EXPECT_TRUE(w.form.State().runtime.SceneModified);
  EXPECT_EQ(w.Find<QLabel>("Label1")->text(), "Current Base Scene: Default");  // from showing, untouched

  // Do Not Save: the edits go, the page is built again.
  AnswerChoice(false);
  w.Find<QPushButton>("Button3")->click();
  // The rebuilt page equals the one the import wrote before the hand edit.
  EXPECT_EQ(w.Page(), builtPage);
  // The editor holds the rebuilt page again, from its doctype line on.
  EXPECT_EQ(w.form.Workbench()->Lines().value(0), "<!DOCTYPE html>");
  EXPECT_FALSE(w.form.State().runtime.SceneModified);
}
