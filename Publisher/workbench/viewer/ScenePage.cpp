/*
 * Hosts a web engine view with a toolbar above it, plus a context menu that repeats the toolbar
 * commands. The constructor builds the widgets, then the menu, then the connections, then the
 * start-up state. Each navigation passes through EmbeddedWB1BeforeNavigate2 into viewer_.history,
 * whether the program starts it with Navigate or a link does and the page reports it, and
 * SyncAddressBox copies that history into the address box. Load signals drive the Stop icon, the
 * progress bar and the switch to the Scene page. Script errors pass through scriptErrors_ before
 * ReportScriptError shows them. Until Bind is called, progress and script errors are ignored.
 */
#include "ScenePage.h"

#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "SceneToolbar.h"
#include "StatusChannels.h"
#include "ViewerPage.h"
#include "ViewerWindowCommands.h"

namespace zorb3d {
namespace {

// The address text of a URL as the history keeps it; the empty page has none.
QString AddressText(const QUrl& url) {
  return url.isEmpty() || url == QUrl(QStringLiteral("about:blank")) ? QString() : url.toString();
}

QUrl AddressUrl(const QString& pathOrAddress) {
  if (pathOrAddress.isEmpty()) return QUrl(QStringLiteral("about:blank"));
  if (QFileInfo(pathOrAddress).isAbsolute()) return QUrl::fromLocalFile(pathOrAddress);
  return QUrl::fromUserInput(pathOrAddress);
}

// Only the Control flag is tested, so Ctrl+Shift+A is swallowed as well as Ctrl+A, Ctrl+N and
// Ctrl+P.
bool IsSwallowedShortcut(const QKeyEvent* key) {
  if (!key->modifiers().testFlag(Qt::ControlModifier)) return false;
  return key->key() == Qt::Key_A || key->key() == Qt::Key_N || key->key() == Qt::Key_P;
}

}  // namespace

// The ViewerPage is parented to the view, so it is deleted with the view. SetUpViewer runs last
// because it needs the toolbar and the page that the earlier steps create.
ScenePage::ScenePage(QWidget* parent) : QWidget(parent) {
  toolbar_ = new SceneToolbar(this);
  EmbeddedWB1 = new QWebEngineView(this);
  EmbeddedWB1->setObjectName(QStringLiteral("EmbeddedWB1"));
  page_ = new ViewerPage(EmbeddedWB1);
  EmbeddedWB1->setPage(page_);
  // With a custom policy the view emits customContextMenuRequested, which opens
  // BrowserAdvPopupMenu1 instead of the engine's own menu.
  EmbeddedWB1->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* sceneLayout = new QVBoxLayout(this);
  sceneLayout->setContentsMargins(0, 0, 0, 0);
  sceneLayout->setSpacing(0);
  sceneLayout->addWidget(toolbar_);
  sceneLayout->addWidget(EmbeddedWB1);
  BuildBrowserMenu();
  ConnectViewer();
  SetUpViewer();
}

void ScenePage::BuildBrowserMenu() {
  BrowserAdvPopupMenu1 = new QMenu(this);
  BrowserAdvPopupMenu1->setObjectName(QStringLiteral("BrowserAdvPopupMenu1"));
  QMenu* menu = BrowserAdvPopupMenu1;
  menu->addAction(tr("Back"), this, &ScenePage::SpeedButton1Click);
  menu->addAction(tr("Forward"), this, &ScenePage::SpeedButton2Click);
  menu->addSeparator();
  menu->addAction(tr("Home"), this, &ScenePage::SpeedButton4Click);
  menu->addSeparator();
  menu->addAction(tr("Set Base Scene"), this, &ScenePage::SpeedButton17Click);
  // The Capture Scene item and its separator stay in the menu but are hidden.
  menu->addSeparator()->setVisible(false);
  menu->addAction(tr("Capture Scene"), this, &ScenePage::TakeSnapShot)->setVisible(false);
  menu->addSeparator();
  menu->addAction(tr("Full Screen"), this, &ScenePage::ToggleFullScreen);
}

void ScenePage::ConnectViewer() {
  connect(toolbar_->SpeedButton1, &QToolButton::clicked, this, &ScenePage::SpeedButton1Click);
  connect(toolbar_->SpeedButton2, &QToolButton::clicked, this, &ScenePage::SpeedButton2Click);
  connect(toolbar_->SpeedButton3, &QToolButton::clicked, this, &ScenePage::SpeedButton3Click);
  connect(toolbar_->SpeedButton4, &QToolButton::clicked, this, &ScenePage::SpeedButton4Click);
  connect(toolbar_->SpeedButton17, &QToolButton::clicked, this, &ScenePage::SpeedButton17Click);
  connect(toolbar_->SpeedButton5, &QToolButton::clicked, this, &ScenePage::TakeSnapShot);
  connect(toolbar_->SpeedButton13, &QToolButton::clicked, this, &ScenePage::ToggleFullScreen);
  connect(toolbar_->ComboBox1, &QComboBox::activated, this, &ScenePage::ComboBox1Select);
  // Return and Enter in the editable box are caught by eventFilter; the box's own signals do not
  // report them.
  toolbar_->ComboBox1->lineEdit()->installEventFilter(this);

  // Sub-frame navigations reach the history with the frame name "frame" and main-frame ones with
  // an empty name, so BeforeNavigate can tell them apart.
  connect(page_, &ViewerPage::NavigationRequested, this, [this](const QUrl& url, bool isMainFrame) {
    EmbeddedWB1BeforeNavigate2(AddressText(url), isMainFrame ? QString() : QStringLiteral("frame"));
  });
  connect(EmbeddedWB1, &QWebEngineView::loadStarted, this, &ScenePage::EmbeddedWB1DownloadBegin);
  connect(EmbeddedWB1, &QWebEngineView::loadProgress, this,
          [this](int progress) { EmbeddedWB1ProgressChange(progress, 100); });
  // Clearing blankPending_ first lets Stop act normally again once the empty page has loaded.
  connect(EmbeddedWB1, &QWebEngineView::loadFinished, this, [this] {
    blankPending_ = false;
    EmbeddedWB1DownloadComplete();
    EmbeddedWB1DocumentComplete();
  });
  // Queued: the report may open a message box, which must not run inside the engine's callback.
  connect(page_, &ViewerPage::ScriptErrorRaised, this, &ScenePage::EmbeddedWB1ScriptError, Qt::QueuedConnection);
  connect(EmbeddedWB1, &QWidget::customContextMenuRequested, this, &ScenePage::EmbeddedWB1ShowContextMenu);
  // The filter is placed on the view and its existing direct children; children added later get it
  // in eventFilter.
  EmbeddedWB1->installEventFilter(this);
  for (QWidget* child : EmbeddedWB1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    child->installEventFilter(this);
}

void ScenePage::SetUpViewer() {
  // The home address is set before the first sync, so the address box starts with the history's
  // own items and text.
  viewer_.history.SetHome(QString::fromLatin1(kHomeAddress));
  SyncAddressBox();
  page_->setAudioMuted(true);
  toolbar_->SetUp();
  // The page is silent exactly when the debugger is off.
  page_->SetSilent(!viewer_.DebuggerOn);
}

// Both objects are only pointed to, not owned, and must outlive the page.
void ScenePage::Bind(PublisherState& state, StatusChannels& status) {
  state_ = &state;
  status_ = &status;
}

QComboBox* ScenePage::AddressBox() const { return toolbar_->ComboBox1; }

// clear() also empties the edit text, so the current address is written back after the list is
// rebuilt.
void ScenePage::SyncAddressBox() {
  QComboBox* box = toolbar_->ComboBox1;
  box->clear();
  box->addItems(viewer_.history.Items());
  box->setEditText(viewer_.history.Current());
}

// The history is updated here because ViewerPage does not report navigations started by setUrl.
// Only empty text marks the empty page as pending.
void ScenePage::Navigate(const QString& pathOrAddress) {
  const QUrl url = AddressUrl(pathOrAddress);
  blankPending_ = pathOrAddress.isEmpty();
  EmbeddedWB1BeforeNavigate2(AddressText(url), QString());
  EmbeddedWB1->setUrl(url);
}

// The empty page is never stopped: the page it replaces must not stay in view while its files change.
void ScenePage::Stop() {
  // While the empty page is pending, only the busy icon is reset.
  if (blankPending_) {
    toolbar_->SetStopBusy(false);
    return;
  }
  SpeedButton3Click();
}

// --- Address history and toolbar --------------------------------------------------------------

void ScenePage::ClearAddressBox() {
  viewer_.history.Clear();
  SyncAddressBox();
}

void ScenePage::Go(const QString& text) {
  // GoTarget decides the destination using this folder test; an empty result loads nothing.
  const auto target = GoTarget(text, [](const QString& path) { return QFileInfo(path).isDir(); });
  if (target) Navigate(*target);
}

void ScenePage::EmbeddedWB1BeforeNavigate2(const QString& url, const QString& targetFrameName) {
  if (viewer_.history.BeforeNavigate(url, targetFrameName)) SyncAddressBox();
}

void ScenePage::SpeedButton1Click() {
  // When Back yields no address, neither the box nor the view changes.
  if (const auto address = viewer_.history.Back()) {
    SyncAddressBox();
    Navigate(*address);
  }
}

void ScenePage::SpeedButton2Click() {
  if (const auto address = viewer_.history.Forward()) {
    SyncAddressBox();
    Navigate(*address);
  }
}

// The icon is reset before stopping, so it is idle even if no load was running.
void ScenePage::SpeedButton3Click() {
  toolbar_->SetStopBusy(false);
  EmbeddedWB1->stop();
}

void ScenePage::SpeedButton4Click() {
  // The box is re-synced before loading the home address.
  const QString home = viewer_.history.Home();
  SyncAddressBox();
  Navigate(home);
}

void ScenePage::SpeedButton17Click() { emit BaseSceneListRequested(); }

void ScenePage::ComboBox1Select() { Go(toolbar_->ComboBox1->currentText()); }

void ScenePage::ComboBox1KeyPress(int key) {
  // Only Return and Enter load, and they use the box text without Go's folder test.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) Navigate(toolbar_->ComboBox1->currentText());
}

// --- Viewer events --------------------------------------------------------------------------

void ScenePage::EmbeddedWB1DownloadBegin() {
  // Each new load forgets earlier script errors, so only errors from this load keep the Source
  // page in front.
  scriptErrorDuringLoad_ = false;
  toolbar_->SetStopBusy(true);
}

void ScenePage::EmbeddedWB1DownloadComplete() { toolbar_->SetStopBusy(false); }

void ScenePage::EmbeddedWB1ProgressChange(int progress, int maximum) {
  // The maximum is always 100 here, because the view reports progress as a percentage.
  if (status_) status_->SetProgress(progress, maximum, kProgressNormal);
}

void ScenePage::EmbeddedWB1DocumentComplete() {
  // The script runs asynchronously and its result is ignored.
  page_->runJavaScript(QStringLiteral("if (document.body) document.body.style.borderStyle = 'none';"));
  // A script error reported while the page loaded keeps its Source page in front.
  if (!scriptErrorDuringLoad_) emit PageRequested(kScenePage);
  // The structure is marked dirty before the update is requested, so handlers of the signal see
  // the flag set.
  if (state_) state_->runtime.StructureDirty = true;
  emit StructureUpdateRequested();
}

void ScenePage::EmbeddedWB1ShowContextMenu() { BrowserAdvPopupMenu1->popup(QCursor::pos()); }

void ScenePage::EmbeddedWB1ScriptError(const QString& errorLine, const QString& errorCharacter,
                                       const QString& errorCode, const QString& errorMessage, const QString& errorUrl) {
  // With the debugger off, or before Bind, every error is dropped without being queued.
  if (!viewer_.DebuggerOn || !state_ || !status_) return;
  const ScriptError arrived{ErrorUrlToFilePath(errorUrl), errorLine, errorCharacter, errorCode, errorMessage};
  // Only an arrival classed as Report is shown at once. A Repeat updates the status-bar count, and
  // any other arrival leaves the error to the queue.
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
  // After the arriving error is shown, queued errors are shown in turn until Next returns nothing.
  // Each report is followed by its repeat count and the number of errors dropped.
  for (std::optional<ScriptError> error = arrived; error; error = scriptErrors_.Next()) {
    ReportScriptError(*error);
    if (const int repeats = scriptErrors_.FinishReport(); repeats > 0)
      Report(*status_, tr("The same script error occurred %1 more times").arg(repeats));
    if (const int dropped = scriptErrors_.TakeDropped(); dropped > 0)
      Report(*status_, tr("%1 more script errors were not shown").arg(dropped));
  }
}

void ScenePage::ReportScriptError(const ScriptError& arrived) {
  // Any std::exception along the way still leaves ScriptErrorShown set and shows "Unknown Error".
  try {
    viewer_.ScriptErrorShown = true;
    scriptErrorDuringLoad_ = true;
    if (errorEditor_.markError) errorEditor_.markError();
    ScriptError& error = viewer_.LastScriptError;
    error = arrived;
    // The line is selected in the editor only when the error's file is the scene page being
    // edited.
    const bool inScenePage = ErrorInScenePage(error.FilePath, state_->runtime);
    WriteScriptErrorReport(error, inScenePage, *status_);
    if (inScenePage && errorEditor_.lineCount && errorEditor_.selectLine) {
      if (const auto position = ScriptErrorPosition(error.Line, error.Column, errorEditor_.lineCount()))
        errorEditor_.selectLine(*position);
    }
    // The Source page is shown before focus is given, so focus lands in the visible editor.
    emit PageRequested(kSourcePage);
    if (errorEditor_.focus) errorEditor_.focus();
    // This resets the flag that EmbeddedWB1DocumentComplete sets.
    state_->runtime.StructureDirty = false;
  } catch (const std::exception&) {
    viewer_.ScriptErrorShown = true;
    status_->ShowMessage(tr("Unknown Error"));
  }
}

// --- Commands -------------------------------------------------------------------------------

void ScenePage::ToggleDebugger() {
  // The page's silence and the DebuggerChanged signal both follow the new state.
  viewer_.DebuggerOn = !viewer_.DebuggerOn;
  page_->SetSilent(!viewer_.DebuggerOn);
  emit DebuggerChanged(viewer_.DebuggerOn);
}

// The snapshot is saved through status_ while it is bound; before Bind, a failure falls back to a
// message box.
void ScenePage::TakeSnapShot() { zorb3d::TakeSnapShot(EmbeddedWB1, window(), status_); }

void ScenePage::ToggleFullScreen() { toolbar_->ShowFullScreenMode(zorb3d::ToggleFullScreen(window())); }

// --- Keys -----------------------------------------------------------------------------------

bool ScenePage::eventFilter(QObject* watched, QEvent* event) {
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
