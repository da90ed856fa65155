/*
 * Builds the Source page: a toolbar above a one-tab editor, a single-shot timer, and the page's
 * menus, and links the toolbar buttons and editor signals to handlers that edit text, update menu
 * images or emit requests to the rest of the workbench. The constructor needs only the viewer
 * objects; Bind must then supply the shared state, status channels and pauses, and until it does,
 * every command that reads them returns early. SetUp comes after Bind and loads the completion
 * lists and the saved comment and script styles. Edits and key presses emit
 * StructureUpdateRequested at once, and key presses also restart the timer, so one more request
 * follows a second after typing stops.
 */
#include "SourcePage.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "CommentSurround.h"
#include "EditorBookmarks.h"
#include "EditorCommentSurround.h"
#include "EditorSearchDialogs.h"
#include "Errors.h"
#include "Pauses.h"
#include "PublisherState.h"
#include "SceneRun.h"
#include "SourceEditor.h"
#include "SourceToolbar.h"
#include "StatusChannels.h"
#include "ViewerState.h"
#include "WorkspaceLayout.h"

namespace zorb3d {
namespace {

// Selection background set on every mouse press in the editor.
const QColor kNavy{0, 0, 128};

}  // namespace

// A null menuOrigin falls back to the page itself, so PopUpFrom always has a widget to map
// coordinates from.
SourcePage::SourcePage(ViewerPort& viewer, EditorPort& editorPort, ViewerState& viewerState, QWidget* menuOrigin,
                       QWidget* parent)
    : QWidget(parent),
      viewer_(viewer),
      editorPort_(editorPort),
      viewerState_(viewerState),
      menuOrigin_(menuOrigin ? menuOrigin : this),
      Panel3(new SourceToolbar(this)),
      AdvPageControl1(new QTabWidget(this)),
      AdvTabSheet1(new QWidget),
      editorRow_(new QHBoxLayout),
      AdvMemo1(new SourceEditor(AdvTabSheet1)),
      TreeStructureUpdate(new QTimer(this)) {
  setObjectName(QStringLiteral("SourcePage"));
  AdvPageControl1->setObjectName(QStringLiteral("AdvPageControl1"));
  AdvPageControl1->setTabPosition(QTabWidget::South);
  AdvPageControl1->setDocumentMode(true);
  AdvTabSheet1->setObjectName(QStringLiteral("AdvTabSheet1"));
  // addTab gives the parentless sheet a parent (the tab control) and a tab with an empty title.
  AdvPageControl1->addTab(AdvTabSheet1, QString());
  auto* memoLayout = new QVBoxLayout(AdvTabSheet1);
  memoLayout->setContentsMargins(0, 0, 0, 0);
  memoLayout->addWidget(AdvMemo1);

  editorRow_->setContentsMargins(0, 0, 0, 0);
  editorRow_->setSpacing(0);
  // Stretch 1 gives the tab control all spare width in the row, whatever else is later added to
  // it.
  editorRow_->addWidget(AdvPageControl1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel3);
  // Stretch 1 here and the toolbar's fixed height leave all vertical growth to the editor row.
  layout->addLayout(editorRow_, 1);

  TreeStructureUpdate->setObjectName(QStringLiteral("TreeStructureUpdate"));
  // Single-shot, with kStructureDelay as milliseconds: the timer fires once, 1000 ms after its
  // last start.
  TreeStructureUpdate->setSingleShot(true);
  TreeStructureUpdate->setInterval(kStructureDelay);

  // The menus need the editor to exist already, because the context menu is attached to it next.
  menus_ = BuildSourceMenus(*this, this);
  AdvMemo1->SetContextMenu(menus_.EditorAdvPopupMenu1);
  ConnectControls();
  // Before Bind there is no saved comment style, so the menu images start in the no-style state.
  ShowCommentStyle(menus_, kCommentNone);
  // Style 0 is checked until SetUp selects the saved script style.
  menus_.StyleItems[0]->setChecked(true);
  // Unlike state_, viewerState_ is available from construction, so the debugger check mark can be
  // set now.
  ShowDebuggerOn(viewerState_.DebuggerOn);
}

void SourcePage::ConnectControls() {
  // The toolbar wiring as a table connected in one loop. SpeedButton15, the Run Options arrow,
  // pops its menu under the Run button SpeedButton10.
  const std::pair<QToolButton*, void (SourcePage::*)()> clicks[] = {
      {Panel3->SpeedButton6, &SourcePage::SpeedButton6Click},
      {Panel3->SpeedButton7, &SourcePage::SpeedButton7Click},
      {Panel3->SpeedButton8, &SourcePage::SpeedButton8Click},
      {Panel3->SpeedButton9, &SourcePage::SpeedButton9Click},
      {Panel3->SpeedButton16, &SourcePage::SpeedButton16Click},
      {Panel3->SpeedButton10, &SourcePage::SpeedButton10Click},
      {Panel3->SpeedButton15, &SourcePage::SpeedButton15Click},
      {Panel3->SpeedButton11, &SourcePage::SpeedButton11Click},
      {Panel3->SpeedButton12, &SourcePage::SpeedButton12Click}};
  for (const auto& [button, handler] : clicks) connect(button, &QToolButton::clicked, this, handler);

  connect(AdvMemo1, &SourceEditor::Edited, this, &SourcePage::AdvMemo1Change);
  connect(AdvMemo1, &SourceEditor::StructureKeyPressed, this, &SourcePage::AdvMemo1KeyDown);
  connect(AdvMemo1, &SourceEditor::MousePressed, this, &SourcePage::AdvMemo1MouseDown);
  connect(AdvMemo1, &SourceEditor::MouseReleased, this, &SourcePage::AdvMemo1MouseUp);
  // The hint call runs on every hover, even when no tip results, because it also records the
  // hovered word used by GoToDeclaration.
  connect(AdvMemo1, &SourceEditor::WordHovered, this, [this](const QString& word, int line, const QPoint& at) {
    const QString hint = AdvMemo1HintForWord(word, line);
    if (hint.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(at, hint, AdvMemo1);
    }
  });
  connect(AdvMemo1, &SourceEditor::HoverEnded, this, [] { QToolTip::hideText(); });
  connect(TreeStructureUpdate, &QTimer::timeout, this, &SourcePage::TreeStructureUpdateTimer);
}

// Only pointers are kept, so the bound objects must outlive every later command on this page.
void SourcePage::Bind(PublisherState& state, StatusChannels& status, Pauses& pauses) {
  state_ = &state;
  status_ = &status;
  pauses_ = &pauses;
}

// The active line is hidden even when unbound; everything after needs state_ and status_.
void SourcePage::SetUp() {
  AdvMemo1->SetActiveLineShown(false);
  if (!state_ || !status_) return;
  AdvMemo1->SetUpCompletion(
      SetUpAutoCompletion(state_->paths.AppDir + layout::kCompletionList, completionRecords_, *status_));
  ShowCommentStyle(menus_, state_->settings.CommentStyle);
  SelectScriptStyle(state_->settings.ScriptStyle);
  // Re-applies the current mode so both mode buttons get their images.
  SetO3DMode(o3dMode_);
  // A clean start: the structure tree has nothing to parse until the next key press.
  state_->runtime.StructureDirty = false;
}

// Made on first use and parented to the page; later calls return the same dialog.
EditorFindDialog* SourcePage::FindDialog() {
  if (!findDialog_) findDialog_ = new EditorFindDialog(*AdvMemo1, this);
  return findDialog_;
}

EditorReplaceDialog* SourcePage::ReplaceDialog() {
  if (!replaceDialog_) replaceDialog_ = new EditorReplaceDialog(*AdvMemo1, this);
  return replaceDialog_;
}

// --- Commands -------------------------------------------------------------------------------

void SourcePage::RunScene() {
  // The repaint runs before the guard, so the editor is redrawn even when the page is not bound.
  AdvMemo1->repaint();
  if (!state_ || !status_ || !pauses_) return;
  // Qualified with zorb3d:: to reach the free function, not this member of the same name.
  zorb3d::RunScene(*state_, viewerState_, {editorPort_, viewer_, *status_, *pauses_});
}

void SourcePage::SurroundAsComment() {
  if (!status_ || !state_) return;
  // When the surround call reports failure, the status bar asks for a selection; on success it is
  // cleared.
  if (!SurroundSelectionAsComment(*AdvMemo1, state_->settings.CommentStyle)) {
    status_->SetStatusBar(tr("Nothing Selected. Select Text to Surround with Comment First"));
    return;
  }
  status_->SetStatusBar(QString());
}

// Looks up hoveredWord_, the last word the mouse rested on, not the word at the caret; an empty
// result leaves the cursor where it is.
void SourcePage::GoToDeclaration() {
  if (!declarations_) return;
  const auto place = declarations_(hoveredWord_);
  if (!place) return;
  // The line is scrolled into view before the caret moves to the found line and index.
  AdvMemo1->ensureLineVisible(place->first);
  AdvMemo1->setCursorPosition(place->first, place->second);
}

void SourcePage::SetBookmark(int number) {
  AdvMemo1->Bookmarks().Set(number);
  ShowBookmarkSet(menus_, number);
}

void SourcePage::GoToBookmark(int number) { AdvMemo1->Bookmarks().GoTo(number); }

// The row decides the style, so an out-of-range number such as 9 shows and saves style 0.
void SourcePage::SelectScriptStyle(int style) {
  const ScriptStyleRow& row = ScriptStyleRowOf(style);
  AdvMemo1->ShowScriptStyle(row.number);
  Panel3->ShowScriptStyle(row.number);
  menus_.StyleItems[std::size_t(row.number)]->setChecked(true);
  if (state_) state_->settings.ScriptStyle = row.number;
}

// Choosing a style at once surrounds the current selection; with nothing selected the status bar
// asks for one.
void SourcePage::SelectCommentStyle(int style) {
  if (state_) state_->settings.CommentStyle = style;
  ShowCommentStyle(menus_, style);
  SurroundAsComment();
}

void SourcePage::ShowDebuggerOn(bool on) { zorb3d::ShowDebuggerOn(menus_, on); }

void SourcePage::FoldAll() {
  // Folding is set up with a flag that is true only for the JavaScript style, and false when
  // unbound.
  AdvMemo1->SetUpCodeFolding(state_ && state_->settings.ScriptStyle == kJavaScriptStyle);
  AdvMemo1->foldAll(true);
}

// With no fold style there are no fold points, so the toggle is skipped.
void SourcePage::UnfoldAll() {
  // foldAll unfolds when the first fold point is folded.
  if (AdvMemo1->folding() != QsciScintilla::NoFoldStyle) AdvMemo1->foldAll(true);
}

void SourcePage::Undo() { AdvMemo1->undo(); }
void SourcePage::Redo() { AdvMemo1->redo(); }
void SourcePage::Copy() { AdvMemo1->copy(); }
void SourcePage::Cut() { AdvMemo1->cut(); }
void SourcePage::Paste() { AdvMemo1->paste(); }
void SourcePage::Delete() { AdvMemo1->removeSelectedText(); }
void SourcePage::SelectAll() { AdvMemo1->selectAll(true); }

// A page that cannot be written is reported and leaves the page as it was.
void SourcePage::RunClick() {
  // Only Error is caught; any other exception leaves this method.
  try {
    RunScene();
  } catch (const Error& error) {
    if (status_) status_->ShowError(error.text());
  }
}

// The page only asks; whatever is connected to the signal switches the debugger.
void SourcePage::ToggleDebuggerClick() { emit ToggleDebuggerRequested(); }

// --- Toolbar --------------------------------------------------------------------------------

void SourcePage::SpeedButton6Click() {
  // Unlike the Undo command, the toolbar's undo also asks for a structure update.
  AdvMemo1->undo();
  emit StructureUpdateRequested();
}

void SourcePage::SpeedButton7Click() {
  AdvMemo1->redo();
  emit StructureUpdateRequested();
}

void SourcePage::SpeedButton8Click() {
  // The second FindDialog call returns the dialog made or found by the first.
  FindDialog()->show();
  FindDialog()->raise();
}

void SourcePage::SpeedButton9Click() {
  ReplaceDialog()->show();
  ReplaceDialog()->raise();
}

void SourcePage::SpeedButton16Click() { PopUpFrom(menus_.ScriptStylePopUpMenu, Panel3->SpeedButton16); }

void SourcePage::SpeedButton10Click() { RunClick(); }

// The Run Options menu opens under the Run button, not under the arrow button clicked.
void SourcePage::SpeedButton15Click() { PopUpFrom(menus_.RunPopupMenu1, Panel3->SpeedButton10); }

void SourcePage::SpeedButton11Click() {
  // Only a change of mode redraws the mode images.
  if (!o3dMode_) SetO3DMode(true);
}

void SourcePage::SpeedButton12Click() {
  if (o3dMode_) SetO3DMode(false);
}

void SourcePage::SetO3DMode(bool on) {
  o3dMode_ = on;
  Panel3->ShowMode(on);
}

// The menu opens at the button's left + 8 and top + twice its height, taken in the coordinates of
// the workbench frame.
void SourcePage::PopUpFrom(QMenu* menu, const QWidget* button) {
  // A button at x 248, y 4 and 24 high opens the menu at (256, 52) in menuOrigin_'s coordinates,
  // mapped to the screen.
  const QPoint at(button->x() + 8, button->y() + 2 * button->height());
  menu->popup(menuOrigin_->mapToGlobal(at));
}

// --- Editor reactions -----------------------------------------------------------------------

void SourcePage::AdvMemo1Change() {
  AdvMemo1->SetActiveLineShown(true);
  // The scene counts as changed only when a model was imported or a scene is open.
  if (state_ && (state_->runtime.ModelImported || state_->runtime.SceneOpen)) state_->runtime.SceneModified = true;
  emit StructureUpdateRequested();
}

void SourcePage::AdvMemo1KeyDown() {
  // Marking the page dirty makes the immediate request parse it; restarting the timer gives one
  // more request 1000 ms after the last key.
  if (state_) state_->runtime.StructureDirty = true;
  emit StructureUpdateRequested();
  TreeStructureUpdate->start();
}

void SourcePage::AdvMemo1MouseDown() {
  // The active line is hidden while the mouse button is down and shown again on release.
  AdvMemo1->setSelectionBackgroundColor(kNavy);
  AdvMemo1->SetActiveLineShown(false);
}

void SourcePage::AdvMemo1MouseUp() { AdvMemo1->SetActiveLineShown(true); }

QString SourcePage::AdvMemo1HintForWord(const QString& word, int line) {
  // Empty words and a single blank leave the previous word, so hovering over space does not lose
  // the Go To Declaration target.
  if (!word.isEmpty() && word != QStringLiteral(" ")) hoveredWord_ = word;
  int caretLine = 0;
  int caretIndex = 0;
  AdvMemo1->getCursorPosition(&caretLine, &caretIndex);
  // The last script error is offered only on the caret's line and only while an error is shown.
  if (line == caretLine && viewerState_.ScriptErrorShown) return viewerState_.LastScriptError.Message;
  return QString();
}

// Sets the page dirty and requests the parse that typing deferred.
void SourcePage::TreeStructureUpdateTimer() {
  if (state_) state_->runtime.StructureDirty = true;
  emit StructureUpdateRequested();
  TreeStructureUpdate->stop();
}

// The mode buttons are placed again whenever the page resizes.
void SourcePage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Panel3->PlaceModeButtons();
}

}  // namespace zorb3d
