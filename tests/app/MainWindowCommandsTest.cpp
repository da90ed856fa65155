// The main window's own commands: the close questions and clean-up, and the Info buttons.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWebEngineView>

#include "ChoiceDialog.h"
#include "GuiStatusChannels.h"
#include "InfoCommands.h"
#include "InterfaceLanguage.h"
#include "LanguageMenu.h"
#include "Minify.h"
#include "ModalAnswer.h"
#include "SceneFilesController.h"
#include "SourceEditor.h"
#include "SourcePage.h"
#include "StagedInstallation.h"
#include "TextFiles.h"
#include "WaitUntil.h"
#include "gwsMainFormZ3D.h"
#include "gwsMainTabZ3D.h"
#include "gwsViewPanelFrameZ3D.h"

using namespace zorb3d;
using zorb3d::testing::AnswerNextModal;
using zorb3d::testing::MessageBoxRecorder;
using zorb3d::testing::StagedInstallation;
using zorb3d::testing::WaitUntil;

namespace {

// Answers the next choice questions in order (true: the second button).
void AnswerChoices(std::vector<bool> seconds) {
  // An empty list installs no handler, so no hook is left waiting for a modal that never comes;
  // this also ends the chain of scheduled calls.
  if (seconds.empty()) return;
  // The lambda is mutable because it removes the answer it uses from its own copy of the list.
  AnswerNextModal([seconds](QWidget* modal) mutable {
    auto* dialog = qobject_cast<ChoiceDialog*>(modal);
    // ASSERT_NE inside a void lambda only returns from the lambda, so a modal that is not a
    // ChoiceDialog fails the test without clicking anything.
    ASSERT_NE(dialog, nullptr);
    const bool second = seconds.front();
    // What is left is passed on. For example, {true, true} clicks the second button now and
    // schedules AnswerChoices({true}) for the next question.
    seconds.erase(seconds.begin());
    // The rest are scheduled before the click, so the handler for the next question is installed
    // from the event loop after this handler has returned.
    QTimer::singleShot(0, [seconds] { AnswerChoices(seconds); });
    (second ? dialog->SecondButton() : dialog->FirstButton())->click();
  });
}

// Member order matters: the staged installation is built before the form that runs in it, and it
// is destroyed after the form and the recorder, so the temporary folder outlives the window.
struct Publisher {
  StagedInstallation m;
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  Publisher() {
    form.RunCreationSteps(m.environment());
    form.Status().SetPausesEnabled(false);
    form.show();
  }
  // An opened scene with an unsaved edit.
  QString OpenEditedScene() {
    const QString scene = m.root.write("site/scene.html", "<html><body>scene</body></html>\n");
    EXPECT_TRUE(OpenScene(form.SceneFiles()->Host(), scene));
    // Appending through the editor, rather than calling SetLines, goes through the typing path,
    // and that path is what sets SceneModified (checked just below).
    form.Workbench()->Source()->Editor()->append("<!-- edited -->\n");  // as typed
    EXPECT_TRUE(form.State().runtime.SceneModified);
    return scene;
  }
};

// Receives the addresses handed to the desktop's default handler.
class UrlCatcher : public QObject {
  Q_OBJECT
 public slots:
  // The slot name must match the "open" passed to setUrlHandler, because QDesktopServices calls
  // the handler by that name with the QUrl.
  void open(const QUrl& url) { urls << url; }

 public:
  QList<QUrl> urls;
};

}  // namespace

// Three close attempts on one edited scene. The first declines saving and closing: the window
// stays, the edit stays unsaved, and the file on disk lacks it.
TEST(MainWindowCommands, DoNotSaveThenDoNotCloseKeepsRunningWithTheChanges) {
  Publisher p;
  const QString scene = p.OpenEditedScene();
  AnswerChoices({true, true});  // "Do Not Save", "Do Not Close"
  p.form.close();
  EXPECT_TRUE(p.form.isVisible());
  EXPECT_TRUE(p.form.State().runtime.SceneModified);
  EXPECT_FALSE(ReadTextLines(scene).join("\n").contains("<!-- edited -->"));

  // Saving writes the edit and clears the flag. The working copy scene_temp.html stays while the
  // scene is still open.
  AnswerChoices({false, true});  // "Save", "Do Not Close"
  p.form.close();
  EXPECT_TRUE(p.form.isVisible());
  EXPECT_FALSE(p.form.State().runtime.SceneModified);
  EXPECT_TRUE(ReadTextLines(scene).join("\n").contains("<!-- edited -->"));
  EXPECT_TRUE(QFile::exists(p.m.root.path() + "site/scene_temp.html"));

  // With nothing unsaved only one question is asked. Closing removes the working copy but keeps
  // the scene file.
  AnswerChoices({false});  // "Close"
  p.form.close();
  EXPECT_FALSE(p.form.isVisible());
  EXPECT_FALSE(QFile::exists(p.m.root.path() + "site/scene_temp.html"));  // the working copy goes
  EXPECT_TRUE(QFile::exists(scene));
}

// Close clean-up must spare everything this run did not make: a log in an imported folder, a
// package imported in place (PackageMade false) with its .js companion, and the model named by
// ModelFileName.
TEST(MainWindowCommands, CloseLeavesFilesTheRunDidNotMake) {
  Publisher p;
  RuntimeState& rt = p.form.State().runtime;
  const QString log = p.m.root.write("one/debug.log", "log");
  rt.ImportedAny = true;
  // section('/', 0, -2) keeps everything before the last slash, for example ".../one/debug.log"
  // gives ".../one".
  rt.ImportedFolders = {log.section('/', 0, -2)};
  // A package the user keeps in the assets folder, imported in place, and a model's name there.
  const QString kept = p.m.root.write("Documents/ZORB3D/o3d/assets/mine.o3dtgz", "user's package");
  const QString keptCompanion = p.m.root.write("Documents/ZORB3D/o3d/assets/mine.o3dtgz.js", "user's script");
  const QString modelNamed = p.m.root.write("Documents/ZORB3D/o3d/assets/chair.stl", "user's model");
  rt.ModelFileName = "chair.stl";
  rt.PackageFileName = "mine.o3dtgz";
  rt.PackageMade = false;
  // A minified file not restored: its backup stays for Restore in the next session.
  BackupForRestore(p.form.State(), p.m.root.write("site/app.js", "var a = 1;"));
  const QString backup = p.m.workspace() + "data/backup/app.js";
  ASSERT_TRUE(QFile::exists(backup));

  AnswerChoices({false});  // "Close"
  p.form.close();
  for (const QString& file : {log, kept, keptCompanion, modelNamed})
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
  EXPECT_EQ(zorb3d::testing::TempDir::read(backup), "var a = 1;");
  EXPECT_TRUE(QFile::exists(p.m.workspace() + "data/backup/minify.log"));
}

// With PackageMade true, closing deletes the package named by PackageFileName and its ".js"
// companion.
TEST(MainWindowCommands, CloseDeletesThePackageTheRunMade) {
  Publisher p;
  RuntimeState& rt = p.form.State().runtime;
  const QString made = p.m.root.write("Documents/ZORB3D/o3d/assets/chair.o3dtgz", "converted");
  const QString companion = p.m.root.write("Documents/ZORB3D/o3d/assets/chair.o3dtgz.js", "companion");
  rt.PackageFileName = "chair.o3dtgz";
  rt.PackageMade = true;
  AnswerChoices({false});  // "Close"
  p.form.close();
  EXPECT_FALSE(QFile::exists(made));
  EXPECT_FALSE(QFile::exists(companion));
}

// With no program/Brevlo present, the button shows one box holding the system's error text.
TEST(MainWindowCommands, CheckForUpdatesStartsBrevloWithoutArgumentsOrSaysWhyNot) {
  Publisher p;
  p.form.MainTab()->SpeedButton10->click();  // no update checker beside the program
  ASSERT_EQ(p.boxes.texts.size(), 1);
  EXPECT_EQ(p.boxes.texts.front(), "No such file or directory");

  const QString marker = p.m.root.path() + "started";
  const QString checker =
      p.m.root.write("program/Brevlo", QString("#!/bin/sh\necho \"$#\" > '%1'\n").arg(marker).toUtf8());
  // A file written by TempDir is not executable until the owner's execute permission is set here.
  QFile::setPermissions(checker, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  p.form.MainTab()->SpeedButton10->click();
  // The checker runs without blocking the click, so the test waits up to 10 s. It requires a
  // non-zero size because the shell's redirect may create the marker empty before echo writes to
  // it.
  EXPECT_TRUE(WaitUntil([&marker] { return QFile(marker).size() > 0; }, 10000));
  EXPECT_EQ(zorb3d::testing::TempDir::read(marker), "0\n");
  // A successful start adds no box, so the count stays at the one from the first click.
  EXPECT_EQ(p.boxes.texts.size(), 1);
}

TEST(MainWindowCommands, DiagnosticsAsksThenShowsTheGraphicsReport) {
  Publisher p;
  AnswerChoices({true});  // "Do Not Proceed"
  p.form.MainTab()->SpeedButton8->click();
  EXPECT_EQ(p.form.Info()->DiagnosticsWindow(), nullptr);

  AnswerChoices({false});  // "Proceed"
  p.form.MainTab()->SpeedButton8->click();
  auto* report = qobject_cast<QWebEngineView*>(p.form.Info()->DiagnosticsWindow());
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->isVisible());
  EXPECT_TRUE(report->isWindow());
  EXPECT_EQ(report->url(), QUrl("chrome://gpu"));
}

TEST(MainWindowCommands, OnlineOpensTheHomePage) {
  Publisher p;
  UrlCatcher catcher;
  // https addresses go to the catcher instead of a browser. The handler is removed right after the
  // click so it does not affect later tests.
  QDesktopServices::setUrlHandler("https", &catcher, "open");
  p.form.MainTab()->SpeedButton9->click();
  QDesktopServices::unsetUrlHandler("https");
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls.front(), QUrl("https://www.zorb3d.example/"));
}

TEST(MainWindowCommands, LanguagesSwitchTheTextsOnScreenAndTheTextsToCome) {
  Publisher p;
  QPushButton* import = p.form.MainTab()->SpeedButton1;
  auto* tabs = p.form.findChild<QTabWidget*>("AdvPageControl1");
  QLabel* statusBar = p.form.findChild<QLabel*>("StatusLabel");
  // Looks up the menu's actions by their object names under Languages().
  auto item = [&p](const char* name) { return p.form.Languages()->findChild<QAction*>(name); };
  ASSERT_NE(item("LanguageNL"), nullptr);
  EXPECT_FALSE(item("LanguageD")->isEnabled());
  EXPECT_TRUE(item("LanguageUS")->isEnabled());

  // The XX item only shows an offer box. LanguageIndex stays 0.
  item("LanguageXX")->trigger();
  ASSERT_EQ(p.boxes.texts.size(), 1);
  EXPECT_EQ(p.boxes.texts.front(),
            "ZORB 3D will allow you to Translate the Interface Text into your own Language. Contact us for Details");
  EXPECT_EQ(p.form.State().settings.LanguageIndex, 0);

  // Texts the program set while running are not retranslated; only the interface's own labels
  // change.
  statusBar->setText("Scene Saved: /tmp/x.html");  // a text the program set: kept as it is
  // With no model imported or scene shown, the switch happens without a question.
  item("LanguageNL")->trigger();                   // nothing shown yet: no question
  EXPECT_EQ(p.form.State().settings.LanguageIndex, 2);
  EXPECT_EQ(import->text(), "Model Importeren");
  EXPECT_EQ(tabs->tabText(0), "Hoofdmenu");
  EXPECT_EQ(p.form.MainTab()->VersionLabel()->text(), "Versie 1.0  Build 68");
  EXPECT_EQ(statusBar->text(), "Scene Saved: /tmp/x.html");

  // The close question is built after the switch, so its title is Dutch. Its second button keeps
  // the window open.
  QString title;  // a question made now speaks Dutch
  AnswerNextModal([&title](QWidget* modal) {
    title = modal->windowTitle();
    qobject_cast<ChoiceDialog*>(modal)->SecondButton()->click();  // "Niet Sluiten"
  });
  p.form.close();
  EXPECT_EQ(title, "Afsluiten Bevestigen");
  EXPECT_TRUE(p.form.isVisible());

  // Once a model is imported, the switch asks first. Declining leaves the Dutch texts and index 2
  // in place.
  p.form.State().runtime.ModelImported = true;  // a scene is shown: the change is asked first
  AnswerChoices({true});                        // "Do Not Change"
  item("LanguageUS")->trigger();
  EXPECT_EQ(import->text(), "Model Importeren");
  EXPECT_EQ(p.form.State().settings.LanguageIndex, 2);
  AnswerChoices({false});  // "Change"
  item("LanguageUS")->trigger();
  EXPECT_EQ(import->text(), "Import Model");
  EXPECT_EQ(tabs->tabText(0), "Main");
  EXPECT_EQ(p.form.State().settings.LanguageIndex, 1);
  // The process-wide active language follows the saved setting, so texts made later use it too.
  EXPECT_EQ(ActiveInterfaceLanguage(), 1);
}

#include "MainWindowCommandsTest.moc"
