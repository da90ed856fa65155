/*
 * Builds the workbench frame as a two-tab widget: the Scene tab is a ScenePage, and the Source tab
 * hosts a SourcePage whose editor, editor row and tabs are shared with the folder panels and the
 * side panels built here. Most public methods forward to scene_, source_, folders_ or sidePanels_.
 * The frame's viewer and editor port methods go to the scene page and to the editor AdvMemo1. The
 * constructor builds every part before Connect wires their signals. Bind then hands the shared
 * state to each part, and SetUpWorkbench and ShutDownWorkbench pass start-up and close on in a
 * fixed order. The progress bar floats over the tab row and is placed again on every resize.
 */
#include "gwsViewPanelFrameZ3D.h"

#include <QProgressBar>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "FilesFoldersPanel.h"
#include "FolderPanels.h"
#include "NavigationBar.h"
#include "ScenePage.h"
#include "SourceEditor.h"
#include "SourcePage.h"
#include "SourceSidePanels.h"
#include "SourceToolbar.h"

namespace zorb3d {
namespace {

// Selection colours: red marks a script-error line, blue a declaration jump. Each jump sets its
// colour before selecting, so the highlight shows which kind of jump made it.
const QColor kErrorSelection{255, 0, 0};
const QColor kDeclarationSelection{32, 32, 196};

}  // namespace

TgwsViewPanelFrame::TgwsViewPanelFrame(QWidget* parent)
    : QWidget(parent),
      PageControl1(new QTabWidget(this)),
      scene_(new ScenePage),
      TabSheet2(new QWidget),
      ProgressBar1(new QProgressBar(this)) {
  setObjectName(QStringLiteral("TgwsViewPanelFrame"));
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  scene_->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));

  PageControl1->setDocumentMode(true);
  PageControl1->addTab(scene_, tr("Scene"));
  PageControl1->addTab(TabSheet2, tr("Source"));
  // The source page shares the scene page's ViewerState. It must be built before folders_ and
  // sidePanels_, which both take its editor row, tabs and editor.
  source_ = new SourcePage(*this, *this, scene_->State(), this);
  // AdvMemo1 is the source page's own editor and not a second one, so source_->Editor() and
  // AdvMemo1 are the same pointer.
  AdvMemo1 = source_->Editor();
  folders_ = new FolderPanels(source_->EditorRow(), source_->EditorTabs(), AdvMemo1, source_->Toolbar()->Images, this);
  // The lambda reads the editor's text at call time, so the side panels always see the current
  // lines, not a copy taken at construction.
  sidePanels_ = new SourceSidePanels(
      source_->EditorRow(), folders_->EditorArea(), [this] { return Lines(); }, this);
  // The files panel built by folders_ is shown inside the navigation bar's Folders slot.
  sidePanels_->Bar()->SetPanelContent(NavigationBar::kFoldersPanel, folders_->FilesPanel());
  // This is the starting lookup, built from the side panels' declarations; SetDeclarationLookup
  // can replace it later.
  source_->SetDeclarationLookup(FirstDeclarationIn(sidePanels_->Declarations()));
  auto* sourceLayout = new QVBoxLayout(TabSheet2);
  sourceLayout->setContentsMargins(0, 0, 0, 0);
  sourceLayout->addWidget(source_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PageControl1);

  // The bar is a direct child of the frame and is kept out of every layout. raise() keeps it drawn
  // above the tab widget, and PlaceProgressBar gives it its position. It starts hidden.
  ProgressBar1->setFixedSize(150, 14);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setVisible(false);
  ProgressBar1->raise();

  // Connect needs scene_, source_, sidePanels_ and folders_ all built, so it must run last.
  Connect();
}

// Wires the parts to each other and to the frame's own signals. It runs once, from the
// constructor.
void TgwsViewPanelFrame::Connect() {
  // A script error is shown in the page editor.
  scene_->SetErrorEditor({[this] { return int(Lines().size()); },
                          [this] {
                            // Hiding the active-line marker keeps the red error selection from
                            // being drawn over by the current-line highlight.
                            AdvMemo1->setSelectionBackgroundColor(kErrorSelection);
                            AdvMemo1->SetActiveLineShown(false);
                          },
                          [this](const EditorPosition& position) { SelectEditorLine(position); },
                          [this] { AdvMemo1->setFocus(); }});
  connect(scene_, &ScenePage::PageRequested, this, &TgwsViewPanelFrame::SelectPage);
  // Scene and source requests both go through the frame's one StructureUpdateRequested signal,
  // which is relayed to the side panels. Outside listeners and the side panels therefore see each
  // request once.
  connect(scene_, &ScenePage::StructureUpdateRequested, this, &TgwsViewPanelFrame::StructureUpdateRequested);
  connect(scene_, &ScenePage::BaseSceneListRequested, this, &TgwsViewPanelFrame::BaseSceneListRequested);
  connect(scene_, &ScenePage::DebuggerChanged, this, &TgwsViewPanelFrame::DebuggerChanged);

  connect(source_, &SourcePage::StructureUpdateRequested, this, &TgwsViewPanelFrame::StructureUpdateRequested);
  connect(this, &TgwsViewPanelFrame::StructureUpdateRequested, sidePanels_, &SourceSidePanels::RequestStructureUpdate);
  connect(sidePanels_, &SourceSidePanels::DeclarationChosen, this, &TgwsViewPanelFrame::SelectDeclaration);
  // The source page only asks for a toggle; the scene page owns the debugger state and reports
  // back through DebuggerChanged.
  connect(source_, &SourcePage::ToggleDebuggerRequested, this, &TgwsViewPanelFrame::ToggleDebugger);
  // The scene's DebuggerChanged reaches the frame's signal and, through it, ShowDebuggerOn, which
  // keeps the source page's display in step.
  connect(this, &TgwsViewPanelFrame::DebuggerChanged, source_, &SourcePage::ShowDebuggerOn);
  // NavigationBar emits true only while the Folders panel is active, so the folder tabs show just
  // then.
  connect(sidePanels_->Bar(), &NavigationBar::FolderTabsShown, folders_, &FolderPanels::ShowFolderTabs);
  connect(folders_, &FolderPanels::ModelFileDropped, this, &TgwsViewPanelFrame::ModelFileDropped);
  connect(folders_, &FolderPanels::SceneFileDropped, this, &TgwsViewPanelFrame::SceneFileDropped);
}

// noPauses_ lives as long as the frame, so the reference passed to the parts stays valid.
void TgwsViewPanelFrame::Bind(PublisherState& state, StatusChannels& status) { Bind(state, status, noPauses_); }

void TgwsViewPanelFrame::Bind(PublisherState& state, StatusChannels& status, Pauses& pauses) {
  scene_->Bind(state, status);
  source_->Bind(state, status, pauses);
  // The side panels watch StructureDirty in the shared state itself, by reference.
  sidePanels_->BindDirtyFlag(state.runtime.StructureDirty);
  folders_->Bind(state, status, pauses, *this);
}

// Runs the set-up of the source page, then the side panels, then the folders.
void TgwsViewPanelFrame::SetUpWorkbench() {
  source_->SetUp();
  sidePanels_->SetUp();
  folders_->SetUp();
}

void TgwsViewPanelFrame::RefreshBrowserButtons() { folders_->RefreshBrowserButtons(); }

// Releases the side panels before the source page. The folders get no shutdown call here.
void TgwsViewPanelFrame::ShutDownWorkbench() {
  sidePanels_->ShutDown();
  source_->ShutDown();
}

// Uses the same steps as the script-error path, but in blue. repaint() draws the new colour at
// once, before focus moves to the editor.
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

QWebEngineView* TgwsViewPanelFrame::Viewer() const { return scene_->Viewer(); }

ViewerPage* TgwsViewPanelFrame::ViewerWebPage() const { return scene_->WebPage(); }

QsciScintilla* TgwsViewPanelFrame::Editor() const { return AdvMemo1; }

QComboBox* TgwsViewPanelFrame::AddressBox() const { return scene_->AddressBox(); }

SceneToolbar* TgwsViewPanelFrame::Toolbar() const { return scene_->Toolbar(); }

QMenu* TgwsViewPanelFrame::BrowserMenu() const { return scene_->BrowserMenu(); }

ViewerState& TgwsViewPanelFrame::ViewState() { return scene_->State(); }

bool TgwsViewPanelFrame::DebuggerOn() const { return scene_->State().DebuggerOn; }

// --- ViewerPort -----------------------------------------------------------------------------

void TgwsViewPanelFrame::Navigate(const QString& pathOrAddress) { scene_->Navigate(pathOrAddress); }

void TgwsViewPanelFrame::Stop() { scene_->Stop(); }

// The page value is used as the tab index, so it must match the tab order set in the constructor:
// Scene first, Source second.
void TgwsViewPanelFrame::SelectPage(Page page) { PageControl1->setCurrentIndex(page); }

void TgwsViewPanelFrame::SetSourcePageVisible(bool visible) { PageControl1->setTabVisible(kSourcePage, visible); }

// Renames only the first editor tab, index 0.
void TgwsViewPanelFrame::SetSourceCaption(const QString& caption) { source_->EditorTabs()->setTabText(0, caption); }

// --- EditorPort -----------------------------------------------------------------------------

QStringList TgwsViewPanelFrame::Lines() const { return AdvMemo1->TextLines(); }

void TgwsViewPanelFrame::SetLines(const QStringList& lines) { AdvMemo1->SetTextLines(lines); }

// Empties Scintilla's undo buffer, so Undo cannot step back past this point, for example back into
// text replaced by SetLines.
void TgwsViewPanelFrame::ClearUndoHistory() { AdvMemo1->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER); }

// --- The Scene page's commands and handlers -------------------------------------------------

void TgwsViewPanelFrame::ClearAddressBox() { scene_->ClearAddressBox(); }

void TgwsViewPanelFrame::Go(const QString& text) { scene_->Go(text); }

void TgwsViewPanelFrame::EmbeddedWB1BeforeNavigate2(const QString& url, const QString& targetFrameName) {
  scene_->EmbeddedWB1BeforeNavigate2(url, targetFrameName);
}

void TgwsViewPanelFrame::SpeedButton1Click() { scene_->SpeedButton1Click(); }

void TgwsViewPanelFrame::SpeedButton2Click() { scene_->SpeedButton2Click(); }

void TgwsViewPanelFrame::SpeedButton3Click() { scene_->SpeedButton3Click(); }

void TgwsViewPanelFrame::SpeedButton4Click() { scene_->SpeedButton4Click(); }

void TgwsViewPanelFrame::SpeedButton17Click() { scene_->SpeedButton17Click(); }

void TgwsViewPanelFrame::ComboBox1Select() { scene_->ComboBox1Select(); }

void TgwsViewPanelFrame::ComboBox1KeyPress(int key) { scene_->ComboBox1KeyPress(key); }

void TgwsViewPanelFrame::EmbeddedWB1DownloadBegin() { scene_->EmbeddedWB1DownloadBegin(); }

void TgwsViewPanelFrame::EmbeddedWB1DownloadComplete() { scene_->EmbeddedWB1DownloadComplete(); }

void TgwsViewPanelFrame::EmbeddedWB1ProgressChange(int progress, int maximum) {
  scene_->EmbeddedWB1ProgressChange(progress, maximum);
}

void TgwsViewPanelFrame::EmbeddedWB1DocumentComplete() { scene_->EmbeddedWB1DocumentComplete(); }

void TgwsViewPanelFrame::EmbeddedWB1ShowContextMenu() { scene_->EmbeddedWB1ShowContextMenu(); }

void TgwsViewPanelFrame::EmbeddedWB1ScriptError(const QString& errorLine, const QString& errorCharacter,
                                                const QString& errorCode, const QString& errorMessage,
                                                const QString& errorUrl) {
  scene_->EmbeddedWB1ScriptError(errorLine, errorCharacter, errorCode, errorMessage, errorUrl);
}

void TgwsViewPanelFrame::ToggleDebugger() { scene_->ToggleDebugger(); }

void TgwsViewPanelFrame::TakeSnapShot() { scene_->TakeSnapShot(); }

void TgwsViewPanelFrame::ToggleFullScreen() { scene_->ToggleFullScreen(); }

// --- Editor lines and layout ----------------------------------------------------------------

void TgwsViewPanelFrame::SelectEditorLine(const EditorPosition& position) {
  // The whole line is selected. Scintilla keeps the caret at an end of the selection; it rests at
  // the line's start, which keeps the line's beginning in view.
  const long start = AdvMemo1->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, position.line);
  // The line-end position leaves out the end-of-line characters, so the selection never runs into
  // the next line.
  const long end = AdvMemo1->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, position.line);
  // Anchor at the end and caret at the start, as the comment above says.
  AdvMemo1->SendScintilla(QsciScintillaBase::SCI_SETSEL, end, start);
  // Resets horizontal scrolling, so a view scrolled right for a long line shows the selected line
  // from column 0.
  AdvMemo1->SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, 0);
  // Scrolls vertically until the line is on screen.
  AdvMemo1->ensureLineVisible(position.line);
}

void TgwsViewPanelFrame::PlaceProgressBar() {
  // Centres the bar in the tab row. Example: a tab bar 26 high and a bar 14 high give top 6. If
  // the tab bar is shorter than 14, for example 0, then (0 - 14) / 2 = -7 is clamped to 0.
  const int barTop = qMax(0, (PageControl1->tabBar()->height() - ProgressBar1->height()) / 2);
  // Right-aligned with a 3-pixel margin. Example: a frame 800 wide puts the bar at x = 800 - 150 -
  // 3 = 647.
  ProgressBar1->move(width() - ProgressBar1->width() - 3, barTop);
}

void TgwsViewPanelFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The bar's x depends on the frame's width, so it has to be placed again after each resize.
  PlaceProgressBar();
}

}  // namespace zorb3d
