#pragma once
// The workbench: the "Scene" page with the viewer and its toolbar, and the "Source" page with
// the page editor, its side panels and its folder panels. It composes them and is the viewer and
// the editor the core reaches through its ports.
#include <QWidget>

#include "DeclarationLookup.h"
#include "Pauses.h"
#include "ViewerState.h"
#include "WorkbenchPorts.h"

class QAction;
class QComboBox;
class QMenu;
class QProgressBar;
class QTabWidget;
class QWebEngineView;
class QsciScintilla;

namespace zorb3d {

class FolderPanels;
class ScenePage;
class SceneToolbar;
class SourceEditor;
class SourcePage;
class SourceSidePanels;
class StatusChannels;
class ViewerPage;

class TgwsViewPanelFrame : public QWidget, public ViewerPort, public EditorPort {
  Q_OBJECT
 public:
  using Page = WorkbenchPage;
  static constexpr Page kScenePage = zorb3d::kScenePage;
  static constexpr Page kSourcePage = zorb3d::kSourcePage;

  explicit TgwsViewPanelFrame(QWidget* parent = nullptr);

  // The shared run-time state, the status channels and the window's pauses; until bound, nothing
  // is reported. Without pauses nothing waits.
  void Bind(PublisherState& state, StatusChannels& status);
  void Bind(PublisherState& state, StatusChannels& status, Pauses& pauses);
  // Start-up set-up of the workbench, once the settings are loaded.
  void SetUpWorkbench();
  // Program close: the structure data and the completion records released.
  void ShutDownWorkbench();
  // A declaration chosen in the structure tree: its whole line selected, the editor focused.
  void SelectDeclaration(int line, int column);
  SourceSidePanels* SidePanels() const { return sidePanels_; }
  FolderPanels* Folders() const { return folders_; }
  // The run buttons get the browsers of the saved list (the end of start-up).
  void RefreshBrowserButtons();

  QTabWidget* PageControl() const { return PageControl1; }
  ScenePage* Scene() const { return scene_; }
  QWebEngineView* Viewer() const;
  ViewerPage* ViewerWebPage() const;
  QsciScintilla* Editor() const;
  SourcePage* Source() const { return source_; }
  // Where Go To Declaration looks names up.
  void SetDeclarationLookup(DeclarationLookup lookup);
  QProgressBar* Progress() const { return ProgressBar1; }
  QComboBox* AddressBox() const;
  SceneToolbar* Toolbar() const;
  QMenu* BrowserMenu() const;
  ViewerState& ViewState();

  // ViewerPort
  void Navigate(const QString& pathOrAddress) override;
  void Stop() override;
  void SelectPage(Page page) override;
  void SetSourcePageVisible(bool visible) override;
  void SetSourceCaption(const QString& caption) override;

  // EditorPort
  QStringList Lines() const override;
  void SetLines(const QStringList& lines) override;
  void ClearUndoHistory() override;

  // Empties the address box: its list (the history) and its text.
  void ClearAddressBox();
  // Navigates to an existing folder or an address; blank text does nothing.
  void Go(const QString& text);

  void ToggleDebugger();
  bool DebuggerOn() const;
  void TakeSnapShot();
  void ToggleFullScreen();

  // Toolbar and viewer handlers.
  void SpeedButton1Click();   // Back
  void SpeedButton2Click();   // Forward
  void SpeedButton3Click();   // Stop
  void SpeedButton4Click();   // Home
  void SpeedButton17Click();  // Base Scene List
  void ComboBox1Select();
  void ComboBox1KeyPress(int key);
  void EmbeddedWB1BeforeNavigate2(const QString& url, const QString& targetFrameName);
  void EmbeddedWB1DownloadBegin();
  void EmbeddedWB1DownloadComplete();
  void EmbeddedWB1ProgressChange(int progress, int maximum);
  void EmbeddedWB1DocumentComplete();
  void EmbeddedWB1ScriptError(const QString& errorLine, const QString& errorCharacter, const QString& errorCode,
                              const QString& errorMessage, const QString& errorUrl);
  void EmbeddedWB1ShowContextMenu();

 signals:
  // RequestStructureUpdate: the structure tree parses the page when StructureDirty is set (after
  // a page was loaded, an edit, Enter, Space or Backspace, Undo or Redo, the structure timer).
  void StructureUpdateRequested();
  // The base scene window is to be shown; its name field takes BaseSceneWindowName first.
  void BaseSceneListRequested();
  void DebuggerChanged(bool on);
  // A file dropped on the editor: a model to import, a scene page to open.
  void ModelFileDropped(const QString& path);
  void SceneFileDropped(const QString& path);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Connect();
  void SelectEditorLine(const EditorPosition& position);
  void PlaceProgressBar();

  QTabWidget* PageControl1;
  ScenePage* scene_;  // TabSheet1
  QWidget* TabSheet2;
  SourceSidePanels* sidePanels_ = nullptr;
  FolderPanels* folders_ = nullptr;
  SourcePage* source_;
  SourceEditor* AdvMemo1;
  QProgressBar* ProgressBar1;

  NoPauses noPauses_;
};

}  // namespace zorb3d
