#pragma once
// The "Source" page of the workbench: the toolbar Panel3 above the page editor AdvMemo1 on the
// tab control AdvPageControl1, the editor's menus, and the commands and reactions around it.
#include <QWidget>

#include "DeclarationLookup.h"
#include "JavaScriptLibraryList.h"
#include "SourceMenus.h"

class QHBoxLayout;
class QTabWidget;
class QTimer;

namespace zorb3d {

class EditorFindDialog;
class EditorPort;
class EditorReplaceDialog;
class Pauses;
class SourceEditor;
class SourceToolbar;
class StatusChannels;
class ViewerPort;
struct PublisherState;
struct ViewerState;

class SourcePage : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kStructureDelay = 1000;

  // `menuOrigin` is the widget whose coordinates place the toolbar's menus (the workbench frame).
  SourcePage(ViewerPort& viewer, EditorPort& editorPort, ViewerState& viewerState, QWidget* menuOrigin,
             QWidget* parent = nullptr);

  // The shared state, the status channels and the window's pauses; until bound, the commands
  // that need them do nothing.
  void Bind(PublisherState& state, StatusChannels& status, Pauses& pauses);
  // Start-up: active line off, completion lists, comment style images, the saved script style,
  // the structure not dirty.
  void SetUp();
  // Program close: the completion records released.
  void ShutDown() { completionRecords_.clear(); }

  SourceEditor* Editor() const { return AdvMemo1; }
  SourceToolbar* Toolbar() const { return Panel3; }
  QTabWidget* EditorTabs() const { return AdvPageControl1; }
  // A side panel goes here, left of the editor.
  QHBoxLayout* EditorRow() const { return editorRow_; }
  const SourceMenus& Menus() const { return menus_; }
  QTimer* StructureTimer() const { return TreeStructureUpdate; }
  bool O3DMode() const { return o3dMode_; }
  const QString& HoveredWord() const { return hoveredWord_; }
  EditorFindDialog* FindDialog();
  EditorReplaceDialog* ReplaceDialog();

  // Where Go To Declaration looks names up (the structure parser's declarations).
  void SetDeclarationLookup(DeclarationLookup lookup) { declarations_ = std::move(lookup); }

  // Commands.
  void RunScene();
  void SurroundAsComment();
  void GoToDeclaration();
  void SetBookmark(int number);
  void GoToBookmark(int number);
  void SelectScriptStyle(int style);
  void SelectCommentStyle(int style);
  void ShowDebuggerOn(bool on);
  void FoldAll();
  void UnfoldAll();
  void Undo();
  void Redo();
  void Copy();
  void Cut();
  void Paste();
  void Delete();
  void SelectAll();
  void RunClick();
  void ToggleDebuggerClick();

  // Toolbar handlers.
  void SpeedButton6Click();   // Undo
  void SpeedButton7Click();   // Redo
  void SpeedButton8Click();   // Find
  void SpeedButton9Click();   // Replace
  void SpeedButton16Click();  // Script Style
  void SpeedButton10Click();  // Run
  void SpeedButton15Click();  // Run Options
  void SpeedButton11Click();  // O3D mode
  void SpeedButton12Click();  // WGL mode

  // Editor and timer handlers.
  void AdvMemo1Change();
  void AdvMemo1KeyDown();
  void AdvMemo1MouseDown();
  void AdvMemo1MouseUp();
  // The hint for the word the mouse rests on; empty for none.
  QString AdvMemo1HintForWord(const QString& word, int line);
  void TreeStructureUpdateTimer();

 signals:
  // RequestStructureUpdate: the structure tree parses the page when StructureDirty is set.
  void StructureUpdateRequested();
  void ToggleDebuggerRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ConnectControls();
  void PopUpFrom(QMenu* menu, const QWidget* button);
  void SetO3DMode(bool on);

  ViewerPort& viewer_;
  EditorPort& editorPort_;
  ViewerState& viewerState_;
  QWidget* menuOrigin_;
  PublisherState* state_ = nullptr;
  StatusChannels* status_ = nullptr;
  Pauses* pauses_ = nullptr;

  SourceToolbar* Panel3;
  QTabWidget* AdvPageControl1;
  QWidget* AdvTabSheet1;
  QHBoxLayout* editorRow_;
  SourceEditor* AdvMemo1;
  QTimer* TreeStructureUpdate;
  SourceMenus menus_;
  EditorFindDialog* findDialog_ = nullptr;
  EditorReplaceDialog* replaceDialog_ = nullptr;

  std::vector<TJSList> completionRecords_;  // kept until the program ends
  DeclarationLookup declarations_;
  QString hoveredWord_;
  bool o3dMode_ = true;
};

}  // namespace zorb3d
