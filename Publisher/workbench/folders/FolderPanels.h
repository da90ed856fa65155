#pragma once
// The file access around the page editor: the "Files Folders" side panel with the folder tree,
// the folder tabs below the editor (shown only while that panel is active) behind the splitter
// AdvSplitter2, the run-in-browser buttons, and the files dropped on the editor.
#include <QObject>
#include <array>

class QHBoxLayout;
class QSplitter;
class QWidget;

namespace zorb3d {

class EditorFileDrop;
class FilesFoldersPanel;
class FolderTabs;
class ImageButton;
class MinifyPanel;
class Pauses;
class SourceEditor;
class StatusChannels;
class ViewerPort;
struct PublisherState;

class FolderPanels : public QObject {
  Q_OBJECT
 public:
  // Puts `editorArea` and the folder tabs below it into a splitter that takes `editorArea`'s
  // place in `row`. `runButtons` are the Source toolbar's Image1 to Image5.
  FolderPanels(QHBoxLayout* row, QWidget* editorArea, SourceEditor* editor,
               const std::array<ImageButton*, 5>& runButtons, QObject* parent);

  void Bind(PublisherState& state, StatusChannels& status, Pauses& pauses, ViewerPort& viewer);
  // Start-up, once the workspace is chosen: the tree opened at the home folder, the folder lists
  // at their folders, the folder tabs hidden.
  void SetUp();

  // The editor with the folder tabs below it: the side panels go left of this.
  QSplitter* EditorArea() const { return splitter_; }
  FilesFoldersPanel* FilesPanel() const { return filesPanel_; }
  FolderTabs* Tabs() const { return AdvPageControl2; }
  EditorFileDrop* FileDrop() const { return JamDropFiles1; }
  MinifyPanel* Minify() const { return minify_; }

  // The "Files Folders" panel became active (shown) or another one did; on activation each
  // folder list is kept inside its folder.
  void ShowFolderTabs(bool shown);
  void RefreshBrowserButtons();

 signals:
  void ModelFileDropped(const QString& path);
  void SceneFileDropped(const QString& path);

 private:
  QSplitter* splitter_;
  FilesFoldersPanel* filesPanel_;
  FolderTabs* AdvPageControl2;
  EditorFileDrop* JamDropFiles1;
  MinifyPanel* minify_;
  bool sized_ = false;
};

}  // namespace zorb3d
