#pragma once
// The "Scene" page: the viewer and its toolbar, the address history, loading and stopping, the
// viewer's context menu, the debugger switch and the script errors the viewer reports.
#include <QWidget>
#include <functional>

#include "ScriptErrorQueue.h"
#include "ViewerState.h"
#include "WorkbenchPorts.h"

class QComboBox;
class QMenu;
class QWebEngineView;

namespace zorb3d {

class SceneToolbar;
class StatusChannels;
class ViewerPage;

// What a shown script error asks of the page editor: its line count, the error selection colour,
// the error's line selected, and the editor focused.
struct ScriptErrorEditor {
  std::function<int()> lineCount;
  std::function<void()> markError;
  std::function<void(const EditorPosition&)> selectLine;
  std::function<void()> focus;
};

class ScenePage : public QWidget {
  Q_OBJECT
 public:
  explicit ScenePage(QWidget* parent = nullptr);

  void Bind(PublisherState& state, StatusChannels& status);
  void SetErrorEditor(ScriptErrorEditor editor) { errorEditor_ = std::move(editor); }

  QWebEngineView* Viewer() const { return EmbeddedWB1; }
  ViewerPage* WebPage() const { return page_; }
  SceneToolbar* Toolbar() const { return toolbar_; }
  QComboBox* AddressBox() const;
  QMenu* BrowserMenu() const { return BrowserAdvPopupMenu1; }
  ViewerState& State() { return viewer_; }

  void Navigate(const QString& pathOrAddress);
  void Stop();
  // Empties the address box: its list (the history) and its text.
  void ClearAddressBox();
  // Navigates to an existing folder or an address; blank text does nothing.
  void Go(const QString& text);

  void ToggleDebugger();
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
  // A loaded page shows the Scene page, a script error report the Source page.
  void PageRequested(WorkbenchPage page);
  // A page was loaded: its structure is to be parsed.
  void StructureUpdateRequested();
  void BaseSceneListRequested();
  void DebuggerChanged(bool on);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildBrowserMenu();
  void ConnectViewer();
  void SetUpViewer();
  void SyncAddressBox();
  void ReportScriptError(const ScriptError& error);

  SceneToolbar* toolbar_;
  QWebEngineView* EmbeddedWB1;
  ViewerPage* page_;
  QMenu* BrowserAdvPopupMenu1 = nullptr;

  ViewerState viewer_;
  ScriptErrorEditor errorEditor_;
  PublisherState* state_ = nullptr;
  StatusChannels* status_ = nullptr;
  bool scriptErrorDuringLoad_ = false;
  bool blankPending_ = false;  // the empty page is on its way
  // A report pauses while the windows paint; errors that arrive meanwhile wait their turn.
  ScriptErrorQueue scriptErrors_;
};

}  // namespace zorb3d
