/*
 * Exercises the main window's creation, layout, start page, closing and busy state on a user
 * machine faked in a temporary folder. Machine supplies the environment that RunCreationSteps
 * reads, and its install() stages the workspace files that the creation steps copy and load;
 * without install() the window takes the local layout. AnswerChoice queues the button for the next
 * choice dialog, so it is called before the action that opens that dialog. Each test builds its
 * own form with a MessageBoxRecorder, whose texts show which error boxes appeared. Tests that
 * change the program version or the interface language set them back at the end, because both
 * outlive a form.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>

#include "ChoiceDialog.h"
#include "InterfaceLanguage.h"
#include "ModalAnswer.h"
#include "Platform.h"
#include "RecordingStatusChannels.h"
#include "SettingsFile.h"
#include "StatusBox.h"
#include "TempDir.h"
#include "gwsMainFormZ3D.h"
#include "gwsMainTabZ3D.h"
#include "gwsOptionsTabZ3D.h"
#include "gwsViewPanelFrameZ3D.h"

using namespace zorb3d;
using zorb3d::testing::AnswerNextModal;
using zorb3d::testing::MessageBoxRecorder;
using zorb3d::testing::TempDir;

namespace {

// A user's machine in a temporary folder: documents folder, program folder, system folder.
struct Machine {
  TempDir root;
  MainFormEnvironment environment() const {
    // The documents, program and system folders, then the user name, which shows up with a
    // trailing slash as UserNameDir.
    return {root.path() + "Documents", root.path() + "program/", root.path() + "system", "ada"};
  }
  QString installedWorkspace() const { return root.path() + "Documents/ZORB3D/"; }
  // Stages an installed workspace under Documents/ZORB3D: the files that start-up reads, plus the
  // o3d/assets folder.
  void install() const {
    const QString ws = "Documents/ZORB3D/";
    root.write(ws + "settings/acs", "");
    root.write(ws + "data/zb", "<html><body>start</body></html>");
    root.write(ws + "data/zbt", "jpeg");
    root.write(ws + "data/jsacl", "Function\nwindow\nnone\nalert\n(message)\nShows a message.\nalert('hi');\n-\n");
    QDir().mkpath(installedWorkspace() + "o3d/assets");
  }
};

void AnswerChoice(bool second) {
  // In the close question the first button is Close and the second is Do Not Close.
  AnswerNextModal([second](QWidget* modal) {
    auto* dialog = qobject_cast<ChoiceDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    (second ? dialog->SecondButton() : dialog->FirstButton())->click();
  });
}

}  // namespace

TEST(MainForm, CreationStepsInTheInstalledLayout) {
  Machine m;
  m.install();
  // Set before creation and reset to "" right after it, because it stays in effect for later
  // tests.
  SetProgramVersion("2.3.4.5");
  RecordingStatusChannels ignored;
  GeneralSettings saved;
  ConverterOptions savedOptions;
  saved.LanguageIndex = 2;
  savedOptions.ModelColorGreen = 220;
  // Saved before the form exists, so the creation steps load language 2 and the green value 220.
  ASSERT_TRUE(SaveGeneralSettings(m.installedWorkspace() + "settings/zgsf", saved, savedOptions, ignored));

  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(m.environment());
  SetProgramVersion("");

  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
  EXPECT_EQ(form.windowTitle(), "ZORB 3D BETA Release");
  EXPECT_EQ(form.MainTab()->VersionLabel()->text(), "Versie 2.3  Build 5");  // the saved language: Dutch
  EXPECT_EQ(form.MainTab()->SpeedButton1->text(), "Model Importeren");
  const WorkspacePaths& p = form.State().paths;
  EXPECT_EQ(p.AppDir, m.installedWorkspace());
  EXPECT_FALSE(p.LocalWorkspace);
  EXPECT_EQ(p.UserNameDir, "ada/");
  EXPECT_EQ(form.State().settings.LanguageIndex, 2);
  EXPECT_EQ(form.State().options.ModelColorGreen, 220);
  // NormalizeData was never set here, so its default survives the save and the load.
  EXPECT_TRUE(form.State().options.NormalizeData);
  // The start page is copied unchanged from data/zb into the o3d folder.
  EXPECT_EQ(TempDir::read(p.AppDir + "o3d/zb.html"), "<html><body>start</body></html>");
  EXPECT_TRUE(QFile::exists(p.AppDir + "o3d/assets/zorbtex.jpg"));
  // No converter is staged under the system folder here, unlike in the bad-settings test.
  EXPECT_TRUE(form.MainTab()->Status()->toPlainText().startsWith("O3D Converter Dependency Not Found."));
  EXPECT_FALSE(form.Workbench()->PageControl()->isTabVisible(TgwsViewPanelFrame::kSourcePage));
  // Puts the interface language back, because the saved Dutch one stays active after the form
  // goes.
  ActivateInterfaceLanguage(1);
}

TEST(MainForm, MissingSettingsOrDocumentsFolderShowTheirErrorsAndTheWindowStillWorks) {
  Machine m;
  {
    // The first form lives in its own scope, so it and its recorder are gone before the second
    // form is built.
    TgwsMainForm form;
    MessageBoxRecorder boxes;
    form.RunCreationSteps(m.environment());  // local layout, no settings file, no completion list
    // Both errors come in this order, and the local layout is used with default options.
    EXPECT_EQ(boxes.texts, (QStringList{"Could Not Load General Settings File", "Could Not Load AutoCompletion List"}));
    EXPECT_TRUE(form.State().paths.LocalWorkspace);
    EXPECT_TRUE(form.State().options.PrettyPrint);
  }
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  MainFormEnvironment noDocuments = m.environment();
  // With no documents folder the workspace path stays empty, yet the window can still be shown and
  // laid out.
  noDocuments.documentsDir.clear();
  form.RunCreationSteps(noDocuments);
  EXPECT_EQ(boxes.texts, QStringList{"Could Not Locate MyDocuments Folder Location"});
  EXPECT_TRUE(form.State().paths.AppDir.isEmpty());
  form.show();
  form.LayoutMainWindow();
  EXPECT_EQ(form.TabArea()->height(), TgwsMainForm::kTabAreaExpanded);
}

TEST(MainForm, ABadSettingsLineKeepsTheFileAndTheStartUpGoesOn) {
  Machine m;
  m.install();
  const QString ws = m.installedWorkspace();
  const QByteArray settings = "1\r\n0\r\n1\r\n-json-only \r\nyes\r\n-1\r\n1\r\n";
  m.root.write("Documents/ZORB3D/settings/zgsf", settings);
  m.root.write("system/norvane/ZORB3D/converter/o3dConverter", "");
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(m.environment());
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_TRUE(boxes.texts.first().contains("line 5")) << boxes.texts.first().toStdString();
  EXPECT_EQ(form.State().options.ConverterSwitches, "-json-only ");  // read before the bad line
  // The steps that do not depend on the settings still ran.
  EXPECT_TRUE(QFile::exists(ws + "o3d/zb.html"));
  EXPECT_EQ(form.ConverterTab()->findChild<QComboBox*>("ColourComboBox")->count(), 6);
  const QString status = form.MainTab()->Status()->toPlainText();
  EXPECT_TRUE(status.contains(ws + "settings/zgsf")) << status.toStdString();
  // The settings path is named only once in the status, for the one bad line.
  EXPECT_EQ(status.count("settings/zgsf"), 1);

  form.show();
  AnswerChoice(/*second=*/false);  // "Close"
  form.close();
  EXPECT_FALSE(form.isVisible());
  // Closing after a bad settings line leaves the file byte for byte as it was, unlike the save on
  // close in the close test.
  EXPECT_EQ(TempDir::read(ws + "settings/zgsf"), settings);
}

TEST(MainForm, ToggleCollapsesTheTabAreaAndTheWorkbenchGrows) {
  Machine m;
  m.install();
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(m.environment());
  form.show();
  form.LayoutMainWindow();
  const QRect workbench = form.WorkbenchPanel()->geometry();
  // The expanded tab area is 141 pixels high. The workbench fills the rest above the status bar
  // and is 3 pixels narrower than the form.
  EXPECT_EQ(form.TabArea()->height(), 141);
  EXPECT_EQ(workbench.height(), form.height() - 141 - TgwsMainForm::kStatusBarHeight);
  EXPECT_EQ(workbench.width(), form.width() - 3);

  form.ToggleRibbon();
  EXPECT_EQ(form.TabArea()->height(), 20);
  // Collapsing the tab area to 20 pixels gives the workbench 141 - 20 = 121 more pixels and moves
  // its top up to 20.
  EXPECT_EQ(form.WorkbenchPanel()->height(), workbench.height() + 121);
  EXPECT_EQ(form.WorkbenchPanel()->y(), 20);
  form.ToggleRibbon();
  EXPECT_EQ(form.WorkbenchPanel()->geometry(), workbench);
}

TEST(MainForm, ShowNavigatesTheViewerToTheStartPage) {
  Machine m;
  m.install();
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(m.environment());
  // The spy is set up before show, because showing starts the navigation.
  QSignalSpy loaded(form.Workbench()->Viewer(), &QWebEngineView::loadFinished);
  form.show();
  ASSERT_TRUE(loaded.wait(30000));
  // The signal's argument is the load's success flag.
  EXPECT_TRUE(loaded.first().first().toBool());
  EXPECT_EQ(form.Workbench()->Viewer()->url(), QUrl::fromLocalFile(m.installedWorkspace() + "o3d/zb.html"));
  EXPECT_EQ(form.Workbench()->Viewer()->title().isEmpty(), false);
}

TEST(MainForm, CloseAsksAndOnlyThenSavesAndCleans) {
  Machine m;
  m.install();
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(m.environment());
  form.show();
  const QString ws = m.installedWorkspace();
  ASSERT_TRUE(QFile::exists(ws + "o3d/zb.html"));

  AnswerChoice(/*second=*/true);  // "Do Not Close"
  form.close();
  EXPECT_TRUE(form.isVisible());
  // Declining keeps the window open, writes no settings and removes nothing.
  EXPECT_FALSE(QFile::exists(ws + "settings/zgsf"));
  EXPECT_TRUE(QFile::exists(ws + "o3d/zb.html"));

  // A changed setting, so rereading the file proves that closing saved it.
  form.State().settings.CommentStyle = 4;
  AnswerChoice(/*second=*/false);  // "Close"
  form.close();
  EXPECT_FALSE(form.isVisible());
  // Closing removes the generated start page and texture but keeps their data/zb source.
  EXPECT_FALSE(QFile::exists(ws + "o3d/zb.html"));
  EXPECT_FALSE(QFile::exists(ws + "o3d/assets/zorbtex.jpg"));
  EXPECT_TRUE(QFile::exists(ws + "data/zb"));
  RecordingStatusChannels status;
  GeneralSettings reread;
  ConverterOptions options;
  ASSERT_TRUE(LoadGeneralSettings(ws + "settings/zgsf", reread, options, status));
  EXPECT_EQ(reread.CommentStyle, 4);
}

TEST(MainForm, WhileAnOperationRunsImportWaitsAndCloseIsRefusedWithItsHint) {
  Machine m;
  m.install();
  TgwsMainForm form;
  MessageBoxRecorder boxes;
  form.RunCreationSteps(m.environment());
  form.show();
  QLabel* statusLabel = form.findChild<QLabel*>("StatusLabel");
  EXPECT_EQ(statusLabel->textFormat(), Qt::PlainText);  // file names and page messages are no markup
  {
    // The guard marks the form busy for this scope and supplies the hint shown when a close is
    // refused.
    const BusyGuard running(form.State().busy, "Please wait until the import has finished");
    EXPECT_FALSE(form.MainTab()->SpeedButton1->isEnabled());
    form.close();  // no question is asked: none is answered
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(statusLabel->text(), "Please wait until the import has finished");
  }
  // Leaving the scope releases the guard, and the import button is enabled again.
  EXPECT_TRUE(form.MainTab()->SpeedButton1->isEnabled());
  // Once the form is idle, closing asks again and goes through.
  AnswerChoice(/*second=*/false);  // "Close"
  form.close();
  EXPECT_FALSE(form.isVisible());
}
