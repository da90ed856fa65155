/*
 * Builds the main window as three stacked regions: tab area, workbench and status bar. Over one
 * shared PublisherState it then creates the status channels, the session and the command
 * controllers, and wires the buttons to them. Startup has two phases. RunCreationSteps advances
 * the splash and loads the workspace and settings. The first showEvent lays out the window and
 * queues RunShowSteps, which retires the splash and opens the start page. closeEvent refuses while
 * an operation is busy, asks the save and close questions, and then shuts the parts down in order.
 */
#include "gwsMainFormZ3D.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <clocale>

#include "BaseSceneController.h"
#include "ConverterOptions.h"
#include "Errors.h"
#include "GuiPause.h"
#include "GuiStatusChannels.h"
#include "ImportController.h"
#include "InfoCommands.h"
#include "InterfaceLanguage.h"
#include "LanguageMenu.h"
#include "PackageFiles.h"
#include "Pictures.h"
#include "Platform.h"
#include "RibbonPanel.h"
#include "SceneFilesController.h"
#include "SettingsFile.h"
#include "StatusBox.h"
#include "Workspace.h"
#include "WorkspaceLayout.h"
#include "dfDocumentsFormZ3D.h"
#include "gwsMainTabZ3D.h"
#include "gwsOptionsTabZ3D.h"
#include "gwsSetBaseSceneFormZ3D.h"
#include "gwsViewPanelFrameZ3D.h"
#include "ssfSplashScreenFormZ3D.h"

namespace zorb3d {
namespace {

constexpr QSize kToggleSize{260, 18};
constexpr int kToggleRowHeight = 18;
constexpr int kLanguageMenuShift = 41;  // the menu opens this far left of the language panel

}  // namespace

TgwsMainForm::TgwsMainForm(TssfSplashScreenForm* splash) : QWidget(nullptr), splash_(splash) {
  setObjectName(QStringLiteral("TgwsMainForm"));
  BuildWindow();
  // The status channels need the widgets that BuildWindow creates, and the session and every
  // controller take *status_, so this order is required.
  status_ = std::make_unique<GuiStatusChannels>(
      StatusWidgets{mainTab_->Status(), statusLabel_, workbench_->Progress(), workbench_->PageControl(), this});
  session_ = std::make_unique<Session>(state_, *status_);
  workbench_->Bind(state_, *status_, status_->WindowPauses());
  documents_ = new TdfDocumentsForm(this);
  importer_ =
      new ImportController(state_, *status_, status_->WindowPauses(), *workbench_, *workbench_, *converterTab_, this);
  sceneFiles_ = new SceneFilesController(state_, *status_, *workbench_, *workbench_, this);
  // The scene file commands ask for a structure update by having the workbench emit its own
  // signal.
  sceneFiles_->SetStructureRequest([this] { emit workbench_->StructureUpdateRequested(); });
  info_ = new InfoCommands(state_.paths, *status_, this);
  // The base scene controller uses the importer's page generator, so the importer must exist
  // first.
  baseScenes_ = new BaseSceneController(state_, *status_, status_->WindowPauses(), *workbench_, importer_->Pages(),
                                        *sceneFiles_, this);
  // The connections run last because they need every controller and form created above.
  ConnectButtons();
}

TgwsMainForm::~TgwsMainForm() = default;

void TgwsMainForm::BuildWindow() {
  // Auto-fill with a white window colour paints the whole client area white.
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  resize(kClientSize);
  setMinimumSize(kClientSize);

  tabArea_ = new QWidget(this);
  tabArea_->setObjectName(QStringLiteral("TabAreaPanel"));

  tabPages_ = new QTabWidget(tabArea_);
  tabPages_->setObjectName(QStringLiteral("AdvPageControl1"));
  tabPages_->setStyleSheet(QStringLiteral(
      "QTabWidget::pane { border: none; border-top: 1px solid #c9d8c5; background: white; }"
      "QTabBar::tab { padding: 3px 16px; margin-right: 2px; border: 1px solid #c9d8c5; border-bottom: none;"
      " border-top-left-radius: 4px; border-top-right-radius: 4px; background: #f3f7f2; color: #3b4b3a; }"
      "QTabBar::tab:selected { background: white; color: #006e00; font-weight: bold; }"));
  mainTab_ = new TgwsMainTabFrame;
  converterTab_ = new TgwsOptionsTabFrame(state_.options);
  tabPages_->addTab(mainTab_, tr("Main"));
  tabPages_->addTab(converterTab_, tr("Converter"));

  toggleButton_ = new QToolButton(tabArea_);
  toggleButton_->setObjectName(QStringLiteral("ToggleButton"));
  toggleButton_->setFixedSize(kToggleSize);
  toggleButton_->setIconSize(kToggleSize);
  toggleButton_->setAutoRaise(true);
  toggleButton_->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
  toggleButton_->setToolTip(tr("Show or hide the tabs"));

  languagePanel_ = new QWidget(tabArea_);
  languagePanel_->setObjectName(QStringLiteral("LanguagePanel"));
  languagePanel_->resize(40, 22);
  languageButton_ = new QToolButton(languagePanel_);
  languageButton_->setObjectName(QStringLiteral("LanguageButton"));
  languageButton_->setAutoRaise(true);
  languageButton_->setIconSize(QSize(28, 18));
  languageButton_->setGeometry(4, 1, 34, 20);
  languageButton_->setIcon(QIcon(pictures::LanguageFlag(0)));
  languageButton_->setToolTip(tr("Language"));
  // The menu is parented to the main window; its position is set only when it pops up.
  languageMenu_ = new LanguageMenu(this);

  workbenchPanel_ = new QWidget(this);
  workbenchPanel_->setObjectName(QStringLiteral("WorkbenchPanel"));
  // The workbench sits inside a panel so that LayoutMainWindow can offset it from the panel's
  // edges.
  workbench_ = new TgwsViewPanelFrame(workbenchPanel_);

  statusBar_ = new QWidget(this);
  statusBar_->setObjectName(QStringLiteral("StatusBar"));
  statusBar_->setAttribute(Qt::WA_StyledBackground);
  statusBar_->setStyleSheet(QStringLiteral("#StatusBar { background: #f3f7f2; border-top: 1px solid #c9d8c5; }"));
  statusLabel_ = new QLabel(tr("Status"), statusBar_);
  statusLabel_->setObjectName(QStringLiteral("StatusLabel"));
  // Plain text keeps status messages from being read as HTML.
  statusLabel_->setTextFormat(Qt::PlainText);
  statusLabel_->setStyleSheet(QStringLiteral("color: #2b3a2a;"));
  statusPicture_ = new QLabel(statusBar_);
  statusPicture_->setObjectName(QStringLiteral("StatusPicture"));
  statusPicture_->setPixmap(pictures::StatusMark(14));
  statusPicture_->resize(16, 16);
}

void TgwsMainForm::ConnectButtons() {
  connect(toggleButton_, &QToolButton::clicked, this, &TgwsMainForm::ToggleRibbon);
  connect(languageButton_, &QToolButton::clicked, this, [this] {
    // The menu opens at the panel's bottom-left corner, moved kLanguageMenuShift pixels further
    // left, in global coordinates.
    languageMenu_->popup(languagePanel_->mapToGlobal(QPoint(-kLanguageMenuShift, languagePanel_->height())));
  });
  connect(languageMenu_, &LanguageMenu::TranslationOffered, this, [this] {
    status_->ShowInformation(
        tr("ZORB 3D will allow you to Translate the Interface Text into your own Language. "
           "Contact us for Details"));
  });
  connect(languageMenu_, &LanguageMenu::LanguageChosen, this, &TgwsMainForm::ChooseLanguage);
  connect(mainTab_->SpeedButton5, &QPushButton::clicked, this, &QWidget::close);
  connect(mainTab_->SpeedButton1, &QPushButton::clicked, importer_, &ImportController::ImportModelClick);
  connect(mainTab_->SpeedButton4, &QPushButton::clicked, sceneFiles_, &SceneFilesController::ExportModelClick);
  connect(mainTab_->SpeedButton3, &QPushButton::clicked, sceneFiles_, &SceneFilesController::PublishSceneClick);
  connect(mainTab_->SpeedButton2, &QPushButton::clicked, sceneFiles_, &SceneFilesController::OpenSceneClick);
  connect(mainTab_->SpeedButton6, &QPushButton::clicked, sceneFiles_, &SceneFilesController::SaveSceneClick);
  // While an operation runs, the commands that would start another one wait.
  state_.busy.OnChange([this](bool busy) {
    for (QPushButton* command : {mainTab_->SpeedButton1, mainTab_->SpeedButton4, mainTab_->SpeedButton3,
                                 mainTab_->SpeedButton2, mainTab_->SpeedButton6})
      command->setDisabled(busy);
  });
  connect(mainTab_->SpeedButton7, &QPushButton::clicked, documents_, &TdfDocumentsForm::ShowBeside);
  connect(mainTab_->SpeedButton8, &QPushButton::clicked, info_, &InfoCommands::DiagnosticsClick);
  connect(mainTab_->SpeedButton9, &QPushButton::clicked, info_, &InfoCommands::OnlineClick);
  // SpeedButton10 is a QToolButton, not a QPushButton like the others.
  connect(mainTab_->SpeedButton10, &QToolButton::clicked, info_, &InfoCommands::CheckForUpdatesClick);
  connect(workbench_, &TgwsViewPanelFrame::ModelFileDropped, importer_, &ImportController::Import);
  connect(workbench_, &TgwsViewPanelFrame::SceneFileDropped, sceneFiles_, &SceneFilesController::OpenSceneFile);
}

void TgwsMainForm::ShowSplashStatus(const QString& text, int progress) {
  // The splash may be absent from the start, or already gone once RunShowSteps has cleared the
  // pointer.
  if (!splash_) return;
  splash_->ShowSplashStatus(text);
  splash_->SetProgress(progress);
}

void TgwsMainForm::RunCreationSteps(const MainFormEnvironment& env) {
  try {
    std::setlocale(LC_NUMERIC, "C");  // numbers written by the publisher use '.'
    ShowSplashStatus(tr("Initializing"), 30);
    setWindowTitle(tr("ZORB 3D BETA Release"));
    ShowVersion();
    session_->ChooseWorkspace(env);
    ShowSplashStatus(tr("Loading User Settings"), 40);
    session_->LoadSettings();
    ShowSplashStatus(tr("Checking Dependencies"), 50);
    session_->CheckDependencies();
    workbench_->SetUpWorkbench();
    // This runs after LoadSettings so that the saved language index is applied.
    SetLanguage(state_.settings.LanguageIndex);
    converterTab_->FillConverterTab();
    session_->CopyStartFiles();
    workbench_->SetSourcePageVisible(false);
    workbench_->RefreshBrowserButtons();
  } catch (const Error& error) {
    status_->ShowError(error.text());
  }
}

void TgwsMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show runs the layout and show steps; later shows, such as after a restore, skip
  // them.
  if (shown_) return;
  shown_ = true;
  LayoutMainWindow();
  // A zero-delay timer runs the show steps from the event loop after the window has been shown.
  QTimer::singleShot(0, this, &TgwsMainForm::RunShowSteps);
}

void TgwsMainForm::RunShowSteps() {
  if (splash_) {
    splash_->ShowSplashStatus(
        tr("Starting ZORB 3D Version %1.%2  Build %3").arg(VersionPart(1), VersionPart(2), VersionPart(4)));
    const int maximum = splash_->ProgressMaximum();
    splash_->SetProgress(maximum);
    splash_->SetProgress(maximum - 1);
    splash_->SetProgress(maximum);
    PausePainting(1000, splash_);  // the splash stays on top during its last second
    splash_->hide();
    // The pointer is cleared so ShowSplashStatus and later calls treat the splash as gone while
    // deleteLater removes it.
    splash_->deleteLater();
    splash_ = nullptr;
  }
  // The start page is opened only when the application folder is known.
  if (!state_.paths.AppDir.isEmpty()) workbench_->Navigate(StartPagePath(state_.paths));
  workbench_->ClearAddressBox();
  LayoutMainWindow();
  converterTab_->ShowConverterOptions();
  // These two publish settings start off on each run, whatever the settings file held.
  state_.settings.MinifyOnPublish = false;
  state_.settings.PublishOption2Set = false;
  TrimMemory(*status_);
}

void TgwsMainForm::LayoutMainWindow() {
  const int w = width();
  const int h = height();
  const bool expanded = state_.runtime.RibbonExpanded;
  // The tab area is 141 px high when expanded and 20 px when collapsed.
  const int tabHeight = expanded ? kTabAreaExpanded : kTabAreaCollapsed;

  tabArea_->setGeometry(0, 0, w, tabHeight);
  toggleButton_->setIcon(QIcon(pictures::Toggle(expanded, kToggleSize)));
  toggleButton_->move((w - toggleButton_->width()) / 2, 0);
  // The tab pages always sit below the 18 px toggle row, 141 - 18 = 123 px high; when collapsed
  // they are hidden instead of resized.
  tabPages_->setGeometry(2, kToggleRowHeight, w - 4, kTabAreaExpanded - kToggleRowHeight);
  tabPages_->setVisible(expanded);
  languagePanel_->move(w - languagePanel_->width() - 2, kToggleRowHeight);
  languagePanel_->setVisible(expanded);
  languagePanel_->raise();

  // At the 1040 by 734 client size this is 734 - 141 - 22 = 571 expanded and 734 - 20 - 22 = 692
  // collapsed, and the workbench gets 2 px less.
  const int panelHeight = h - tabHeight - kStatusBarHeight;
  workbenchPanel_->setGeometry(3, tabHeight, w - 3, panelHeight);
  // qMax keeps heights from going negative when the window is smaller than the fixed regions.
  workbench_->setGeometry(0, 2, workbenchPanel_->width(), qMax(0, panelHeight - 2));

  statusBar_->setGeometry(0, tabHeight + panelHeight, w, kStatusBarHeight);
  statusLabel_->setGeometry(6, 0, qMax(0, w - 40), kStatusBarHeight);
  // The 16 px mark is centred vertically in the 22 px bar: (22 - 16) / 2 = 3.
  statusPicture_->move(w - 20, (kStatusBarHeight - statusPicture_->height()) / 2);

  mainTab_->LayoutForWidth(tabPages_->width());
}

void TgwsMainForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutMainWindow();
  // The status box changes width with the layout, so its scroll bar is updated afterwards.
  mainTab_->Status()->UpdateScrollBar();
}

void TgwsMainForm::ToggleRibbon() {
  state_.runtime.RibbonExpanded = !state_.runtime.RibbonExpanded;
  LayoutMainWindow();
}

void TgwsMainForm::ShowVersion() {
  mainTab_->VersionLabel()->setText(tr("Version %1.%2  Build %3").arg(VersionPart(1), VersionPart(2), VersionPart(4)));
}

void TgwsMainForm::ChooseLanguage(int index) {
  const RuntimeState& rt = state_.runtime;
  // The question is asked only when a model is imported or a scene is open; otherwise the language
  // changes at once.
  if (rt.ModelImported || rt.SceneOpen) {
    const ChoiceAnswer answer =
        status_->AskChoice({tr("Confirm Language Change"), tr("Change"), tr("Do Not Change"), tr("Change Language?"),
                            tr("Changing Language will Remove Scene Script"), QString()});
    // Only the second answer, "Do Not Change", cancels; any other answer goes ahead.
    if (answer.choice == Choice::Second) return;
  }
  state_.settings.LanguageIndex = index;
  SetLanguage(index);
}

void TgwsMainForm::SetLanguage(int index) {
  // Only indices 1 to 9 are accepted; index 0, an out-of-range value or a failed activation leaves
  // the flag and version text unchanged.
  if (index < 1 || index > 9 || !ActivateInterfaceLanguage(index)) return;
  languageButton_->setIcon(QIcon(pictures::LanguageFlag(index)));
  // The version text is set again so tr() uses the newly active language.
  ShowVersion();
}

bool TgwsMainForm::CloseRequest() {
  // The same save question as before another scene opens: an opened scene is saved, an imported
  // one published through the Publish dialog.
  ConfirmSaveBeforeOpen(sceneFiles_->Host(), [this] { sceneFiles_->PublishSceneClick(); });
  const ChoiceAnswer close = status_->AskChoice(
      {tr("Confirm Close"), tr("Close"), tr("Do Not Close"), tr("Close ZORB 3D BETA Release?"), QString(), QString()});
  // Only "Do Not Close" keeps the window open.
  return close.choice != Choice::Second;
}

void TgwsMainForm::closeEvent(QCloseEvent* event) {
  if (state_.busy.Busy()) {  // an operation still works on this window's files
    status_->SetStatusBar(state_.busy.Hint());
    event->ignore();
    return;
  }
  try {
    // closing_ skips the questions when a close arrives after they were already answered.
    if (!closing_ && !CloseRequest()) {
      event->ignore();
      return;
    }
    closing_ = true;
    converterTab_->BuildConverterSwitches();  // the flags as the controls show them, for the settings file
    session_->Close();
    importer_->Pages().Release();
    workbench_->ShutDownWorkbench();
    documents_->close();
    // The diagnostics window exists only after Diagnostics has shown it once.
    if (QWidget* diagnostics = info_->DiagnosticsWindow()) diagnostics->close();
    baseScenes_->Form()->close();
    event->accept();
  } catch (const std::exception&) {
    // Resetting closing_ makes the next close attempt ask the questions again.
    closing_ = false;
    status_->ShowError(tr("Generated Runtime Errors, Closing Application "));
    event->ignore();
  }
}

}  // namespace zorb3d
