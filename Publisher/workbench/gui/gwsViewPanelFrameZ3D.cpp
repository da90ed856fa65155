#include "gwsViewPanelFrameZ3D.h"

#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "FilesFoldersPanel.h"
#include "FolderPanels.h"
#include "NavigationBar.h"
#include "SceneToolbar.h"
#include "SourceEditor.h"
#include "SourcePage.h"
#include "SourceSidePanels.h"
#include "SourceToolbar.h"
#include "StatusChannels.h"
#include "ViewerPage.h"
#include "ViewerWindowCommands.h"

namespace zorb3d {
namespace {

const QColor kErrorSelection{255, 0, 0};
const QColor kDeclarationSelection{32, 32, 196};

// The address text of a URL as the history keeps it; the empty page has none.
QString AddressText(const QUrl& url) {
  return url.isEmpty() || url == QUrl(QStringLiteral("about:blank")) ? QString() : url.toString();
}

QUrl AddressUrl(const QString& pathOrAddress) {
  if (pathOrAddress.isEmpty()) return QUrl(QStringLiteral("about:blank"));
  if (QFileInfo(pathOrAddress).isAbsolute()) return QUrl::fromLocalFile(pathOrAddress);
  return QUrl::fromUserInput(pathOrAddress);
}

bool IsSwallowedShortcut(const QKeyEvent* key) {
  if (!key->modifiers().testFlag(Qt::ControlModifier)) return false;
  return key->key() == Qt::Key_A || key->key() == Qt::Key_N || key->key() == Qt::Key_P;
}

}  // namespace

TgwsViewPanelFrame::TgwsViewPanelFrame(QWidget* parent)
    : QWidget(parent),
      PageControl1(new QTabWidget(this)),
      TabSheet1(new QWidget),
      TabSheet2(new QWidget),
      ProgressBar1(new QProgressBar(this)) {
  setObjectName(QStringLiteral("TgwsViewPanelFrame"));
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));

  PageControl1->setDocumentMode(true);
  PageControl1->addTab(TabSheet1, tr("Scene"));
  PageControl1->addTab(TabSheet2, tr("Source"));
  BuildScenePage();
  source_ = new SourcePage(*this, *this, viewer_, this);
  AdvMemo1 = source_->Editor();
  folders_ = new FolderPanels(source_->EditorRow(), source_->EditorTabs(), AdvMemo1, source_->Toolbar()->Images, this);
  sidePanels_ = new SourceSidePanels(
      source_->EditorRow(), folders_->EditorArea(), [this] { return Lines(); }, this);
  sidePanels_->Bar()->SetPanelContent(NavigationBar::kFoldersPanel, folders_->FilesPanel());
  source_->SetDeclarationLookup(FirstDeclarationIn(sidePanels_->Declarations()));
  auto* sourceLayout = new QVBoxLayout(TabSheet2);
  sourceLayout->setContentsMargins(0, 0, 0, 0);
  sourceLayout->addWidget(source_);
  BuildBrowserMenu();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PageControl1);

  ProgressBar1->setFixedSize(150, 14);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setVisible(false);
  ProgressBar1->raise();

  ConnectViewer();
  SetUpViewer();
}

void TgwsViewPanelFrame::BuildScenePage() {
  toolbar_ = new SceneToolbar(TabSheet1);
  EmbeddedWB1 = new QWebEngineView(TabSheet1);
  EmbeddedWB1->setObjectName(QStringLiteral("EmbeddedWB1"));
  page_ = new ViewerPage(EmbeddedWB1);
  EmbeddedWB1->setPage(page_);
  EmbeddedWB1->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* sceneLayout = new QVBoxLayout(TabSheet1);
  sceneLayout->setContentsMargins(0, 0, 0, 0);
  sceneLayout->setSpacing(0);
  sceneLayout->addWidget(toolbar_);
  sceneLayout->addWidget(EmbeddedWB1);
}

void TgwsViewPanelFrame::BuildBrowserMenu() {
  BrowserAdvPopupMenu1 = new QMenu(this);
  BrowserAdvPopupMenu1->setObjectName(QStringLiteral("BrowserAdvPopupMenu1"));
  QMenu* menu = BrowserAdvPopupMenu1;
  menu->addAction(tr("Back"), this, &TgwsViewPanelFrame::SpeedButton1Click);
  menu->addAction(tr("Forward"), this, &TgwsViewPanelFrame::SpeedButton2Click);
  menu->addSeparator();
  menu->addAction(tr("Home"), this, &TgwsViewPanelFrame::SpeedButton4Click);
  menu->addSeparator();
  menu->addAction(tr("Set Base Scene"), this, &TgwsViewPanelFrame::SpeedButton17Click);
  menu->addSeparator()->setVisible(false);
  menu->addAction(tr("Capture Scene"), this, &TgwsViewPanelFrame::TakeSnapShot)->setVisible(false);
  menu->addSeparator();
  menu->addAction(tr("Full Screen"), this, &TgwsViewPanelFrame::ToggleFullScreen);
}

void TgwsViewPanelFrame::ConnectViewer() {
  connect(toolbar_->SpeedButton1, &QToolButton::clicked, this, &TgwsViewPanelFrame::SpeedButton1Click);
  connect(toolbar_->SpeedButton2, &QToolButton::clicked, this, &TgwsViewPanelFrame::SpeedButton2Click);
  connect(toolbar_->SpeedButton3, &QToolButton::clicked, this, &TgwsViewPanelFrame::SpeedButton3Click);
  connect(toolbar_->SpeedButton4, &QToolButton::clicked, this, &TgwsViewPanelFrame::SpeedButton4Click);
  connect(toolbar_->SpeedButton17, &QToolButton::clicked, this, &TgwsViewPanelFrame::SpeedButton17Click);
  connect(toolbar_->SpeedButton5, &QToolButton::clicked, this, &TgwsViewPanelFrame::TakeSnapShot);
  connect(toolbar_->SpeedButton13, &QToolButton::clicked, this, &TgwsViewPanelFrame::ToggleFullScreen);
  connect(toolbar_->ComboBox1, &QComboBox::activated, this, &TgwsViewPanelFrame::ComboBox1Select);
  toolbar_->ComboBox1->lineEdit()->installEventFilter(this);

  connect(page_, &ViewerPage::NavigationRequested, this, [this](const QUrl& url, bool isMainFrame) {
    EmbeddedWB1BeforeNavigate2(AddressText(url), isMainFrame ? QString() : QStringLiteral("frame"));
  });
  connect(EmbeddedWB1, &QWebEngineView::loadStarted, this, &TgwsViewPanelFrame::EmbeddedWB1DownloadBegin);
  connect(EmbeddedWB1, &QWebEngineView::loadProgress, this,
          [this](int progress) { EmbeddedWB1ProgressChange(progress, 100); });
  connect(EmbeddedWB1, &QWebEngineView::loadFinished, this, [this] {
    blankPending_ = false;
    EmbeddedWB1DownloadComplete();
    EmbeddedWB1DocumentComplete();
  });
  // Queued: the report may open a message box, which must not run inside the engine's callback.
  connect(page_, &ViewerPage::ScriptErrorRaised, this, &TgwsViewPanelFrame::EmbeddedWB1ScriptError,
          Qt::QueuedConnection);
  connect(EmbeddedWB1, &QWidget::customContextMenuRequested, this, &TgwsViewPanelFrame::EmbeddedWB1ShowContextMenu);
  EmbeddedWB1->installEventFilter(this);
  for (QWidget* child : EmbeddedWB1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    child->installEventFilter(this);

  connect(source_, &SourcePage::StructureUpdateRequested, this, &TgwsViewPanelFrame::StructureUpdateRequested);
  connect(this, &TgwsViewPanelFrame::StructureUpdateRequested, sidePanels_, &SourceSidePanels::RequestStructureUpdate);
  connect(sidePanels_, &SourceSidePanels::DeclarationChosen, this, &TgwsViewPanelFrame::SelectDeclaration);
  connect(source_, &SourcePage::ToggleDebuggerRequested, this, &TgwsViewPanelFrame::ToggleDebugger);
  connect(this, &TgwsViewPanelFrame::DebuggerChanged, source_, &SourcePage::ShowDebuggerOn);
  connect(sidePanels_->Bar(), &NavigationBar::FolderTabsShown, folders_, &FolderPanels::ShowFolderTabs);
  connect(folders_, &FolderPanels::ModelFileDropped, this, &TgwsViewPanelFrame::ModelFileDropped);
  connect(folders_, &FolderPanels::SceneFileDropped, this, &TgwsViewPanelFrame::SceneFileDropped);
}

void TgwsViewPanelFrame::SetUpViewer() {
  viewer_.history.SetHome(QString::fromLatin1(kHomeAddress));
  SyncAddressBox();
  page_->setAudioMuted(true);
  toolbar_->SetUp();
  page_->SetSilent(!viewer_.DebuggerOn);
}

void TgwsViewPanelFrame::Bind(PublisherState& state, StatusChannels& status) { Bind(state, status, noPauses_); }

void TgwsViewPanelFrame::Bind(PublisherState& state, StatusChannels& status, Pauses& pauses) {
  state_ = &state;
  status_ = &status;
  source_->Bind(state, status, pauses);
  sidePanels_->BindDirtyFlag(state.runtime.StructureDirty);
  folders_->Bind(state, status, pauses, *this);
}

void TgwsViewPanelFrame::SetUpWorkbench() {
  source_->SetUp();
  sidePanels_->SetUp();
  folders_->SetUp();
}

void TgwsViewPanelFrame::RefreshBrowserButtons() { folders_->RefreshBrowserButtons(); }

void TgwsViewPanelFrame::ShutDownWorkbench() {
  sidePanels_->ShutDown();
  source_->ShutDown();
}

void TgwsViewPanelFrame::SelectDeclaration(int line, int column) {
  source_->Editor()->SetActiveLineShown(false);
  source_->Editor()->setSelectionBackgroundColor(kDeclarationSelection);
  SelectEditorLine({line, column});
  AdvMemo1->repaint();
  AdvMemo1->setFocus();
}

void TgwsViewPanelFrame::SetDeclarationLookup(DeclarationLookup lookup) {
  source_->SetDeclarationLookup(std::move(lookup));
}

QsciScintilla* TgwsViewPanelFrame::Editor() const { return AdvMemo1; }

QComboBox* TgwsViewPanelFrame::AddressBox() const { return toolbar_->ComboBox1; }

void TgwsViewPanelFrame::SyncAddressBox() {
  QComboBox* box = toolbar_->ComboBox1;
  box->clear();
  box->addItems(viewer_.history.Items());
  box->setEditText(viewer_.history.Current());
}

// --- ViewerPort -----------------------------------------------------------------------------

void TgwsViewPanelFrame::Navigate(const QString& pathOrAddress) {
  const QUrl url = AddressUrl(pathOrAddress);
  blankPending_ = pathOrAddress.isEmpty();
  EmbeddedWB1BeforeNavigate2(AddressText(url), QString());
  EmbeddedWB1->setUrl(url);
}

// The empty page is never stopped: the page it replaces must not stay in view while its files change.
void TgwsViewPanelFrame::Stop() {
  if (blankPending_) {
    toolbar_->SetStopBusy(false);
    return;
  }
  SpeedButton3Click();
}

void TgwsViewPanelFrame::SelectPage(Page page) { PageControl1->setCurrentIndex(page); }

void TgwsViewPanelFrame::SetSourcePageVisible(bool visible) { PageControl1->setTabVisible(kSourcePage, visible); }

void TgwsViewPanelFrame::SetSourceCaption(const QString& caption) { source_->EditorTabs()->setTabText(0, caption); }

// --- EditorPort -----------------------------------------------------------------------------

QStringList TgwsViewPanelFrame::Lines() const { return AdvMemo1->TextLines(); }

void TgwsViewPanelFrame::SetLines(const QStringList& lines) { AdvMemo1->SetTextLines(lines); }

void TgwsViewPanelFrame::ClearUndoHistory() { AdvMemo1->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER); }

// --- Address history and toolbar --------------------------------------------------------------

void TgwsViewPanelFrame::ClearAddressBox() {
  viewer_.history.Clear();
  SyncAddressBox();
}

void TgwsViewPanelFrame::Go(const QString& text) {
  const auto target = GoTarget(text, [](const QString& path) { return QFileInfo(path).isDir(); });
  if (target) Navigate(*target);
}

void TgwsViewPanelFrame::EmbeddedWB1BeforeNavigate2(const QString& url, const QString& targetFrameName) {
  if (viewer_.history.BeforeNavigate(url, targetFrameName)) SyncAddressBox();
}

void TgwsViewPanelFrame::SpeedButton1Click() {
  if (const auto address = viewer_.history.Back()) {
    SyncAddressBox();
    Navigate(*address);
  }
}

void TgwsViewPanelFrame::SpeedButton2Click() {
  if (const auto address = viewer_.history.Forward()) {
    SyncAddressBox();
    Navigate(*address);
  }
}

void TgwsViewPanelFrame::SpeedButton3Click() {
  toolbar_->SetStopBusy(false);
  EmbeddedWB1->stop();
}

void TgwsViewPanelFrame::SpeedButton4Click() {
  const QString home = viewer_.history.Home();
  SyncAddressBox();
  Navigate(home);
}

void TgwsViewPanelFrame::SpeedButton17Click() { emit BaseSceneListRequested(); }

void TgwsViewPanelFrame::ComboBox1Select() { Go(toolbar_->ComboBox1->currentText()); }

void TgwsViewPanelFrame::ComboBox1KeyPress(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) Navigate(toolbar_->ComboBox1->currentText());
}

// --- Viewer events --------------------------------------------------------------------------

void TgwsViewPanelFrame::EmbeddedWB1DownloadBegin() {
  scriptErrorDuringLoad_ = false;
  toolbar_->SetStopBusy(true);
}

void TgwsViewPanelFrame::EmbeddedWB1DownloadComplete() { toolbar_->SetStopBusy(false); }

void TgwsViewPanelFrame::EmbeddedWB1ProgressChange(int progress, int maximum) {
  if (status_) status_->SetProgress(progress, maximum, kProgressNormal);
}

void TgwsViewPanelFrame::EmbeddedWB1DocumentComplete() {
  page_->runJavaScript(QStringLiteral("if (document.body) document.body.style.borderStyle = 'none';"));
  // A script error reported while the page loaded keeps its Source page in front.
  if (!scriptErrorDuringLoad_) SelectPage(kScenePage);
  if (state_) state_->runtime.StructureDirty = true;
  emit StructureUpdateRequested();
}

void TgwsViewPanelFrame::EmbeddedWB1ShowContextMenu() { BrowserAdvPopupMenu1->popup(QCursor::pos()); }

void TgwsViewPanelFrame::EmbeddedWB1ScriptError(const QString& errorLine, const QString& errorCharacter,
                                                const QString& errorCode, const QString& errorMessage,
                                                const QString& errorUrl) {
  if (!viewer_.DebuggerOn || !state_ || !status_) return;
  const ScriptError arrived{ErrorUrlToFilePath(errorUrl), errorLine, errorCharacter, errorCode, errorMessage};
  switch (scriptErrors_.Arrive(arrived)) {
    case ScriptErrorQueue::Arrival::Report:
      break;
    case ScriptErrorQueue::Arrival::Repeat:
      if (const int repeats = scriptErrors_.RepeatsAfterReport(); repeats > 0)
        status_->SetStatusBar(tr("The same script error occurred %1 more times").arg(repeats));
      return;
    default:
      return;  // it waits, or too many wait
  }
  for (std::optional<ScriptError> error = arrived; error; error = scriptErrors_.Next()) {
    ReportScriptError(*error);
    if (const int repeats = scriptErrors_.FinishReport(); repeats > 0)
      status_->ReportStatus(tr("The same script error occurred %1 more times").arg(repeats), false, false, kBlack);
    if (const int dropped = scriptErrors_.TakeDropped(); dropped > 0)
      status_->ReportStatus(tr("%1 more script errors were not shown").arg(dropped), false, false, kBlack);
  }
}

void TgwsViewPanelFrame::ReportScriptError(const ScriptError& arrived) {
  try {
    viewer_.ScriptErrorShown = true;
    scriptErrorDuringLoad_ = true;
    AdvMemo1->setSelectionBackgroundColor(kErrorSelection);
    AdvMemo1->SetActiveLineShown(false);
    ScriptError& error = viewer_.LastScriptError;
    error = arrived;
    const bool inScenePage = ErrorInScenePage(error.FilePath, state_->runtime);
    WriteScriptErrorReport(error, inScenePage, *status_);
    if (inScenePage) {
      if (const auto position = ScriptErrorPosition(error.Line, error.Column, int(Lines().size())))
        SelectEditorLine(*position);
    }
    SelectPage(kSourcePage);
    AdvMemo1->setFocus();
    state_->runtime.StructureDirty = false;
  } catch (const std::exception&) {
    viewer_.ScriptErrorShown = true;
    status_->ShowMessage(tr("Unknown Error"));
  }
}

void TgwsViewPanelFrame::SelectEditorLine(const EditorPosition& position) {
  // The whole line is selected. Scintilla keeps the caret at an end of the selection; it rests at
  // the line's start, which keeps the line's beginning in view.
  const long start = AdvMemo1->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, position.line);
  const long end = AdvMemo1->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, position.line);
  AdvMemo1->SendScintilla(QsciScintillaBase::SCI_SETSEL, end, start);
  AdvMemo1->SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, 0);
  AdvMemo1->ensureLineVisible(position.line);
}

// --- Commands -------------------------------------------------------------------------------

void TgwsViewPanelFrame::ToggleDebugger() {
  viewer_.DebuggerOn = !viewer_.DebuggerOn;
  page_->SetSilent(!viewer_.DebuggerOn);
  emit DebuggerChanged(viewer_.DebuggerOn);
}

void TgwsViewPanelFrame::TakeSnapShot() { zorb3d::TakeSnapShot(EmbeddedWB1, window(), status_); }

void TgwsViewPanelFrame::ToggleFullScreen() { toolbar_->ShowFullScreenMode(zorb3d::ToggleFullScreen(window())); }

// --- Layout and keys ------------------------------------------------------------------------

void TgwsViewPanelFrame::PlaceProgressBar() {
  const int barTop = qMax(0, (PageControl1->tabBar()->height() - ProgressBar1->height()) / 2);
  ProgressBar1->move(width() - ProgressBar1->width() - 3, barTop);
}

void TgwsViewPanelFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceProgressBar();
}

bool TgwsViewPanelFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildAdded && watched == EmbeddedWB1) {
    // The engine draws into child widgets that take the keys; they get the filter too.
    if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
      child->installEventFilter(this);
  } else if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == toolbar_->ComboBox1->lineEdit()) {
      ComboBox1KeyPress(key->key());
    } else if (IsSwallowedShortcut(key)) {
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zorb3d
