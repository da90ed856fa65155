#pragma once
// A list of the files of one folder (JamShellList2, 3 and 4 of the folder tabs), with its own
// folder history. A double click opens a folder or a file, Backspace goes to the parent folder,
// and files dropped on it are copied into the folder it shows.
#include <QFileIconProvider>
#include <QListView>

#include "FolderView.h"

class QFileSystemModel;
class QStringListModel;

namespace zorb3d {

class FolderList : public QListView {
  Q_OBJECT
 public:
  explicit FolderList(const char* name, QWidget* parent = nullptr);
  ~FolderList() override;

  // The folder shown, ending with '/'; empty when the list shows nothing.
  const QString& Path() const { return path_; }
  // Shows `folder` (an empty path shows nothing) and records it in the history.
  void SetPath(const QString& folder);
  // Puts the list back to `folder` after it left its place: the history takes no step.
  void KeepPath(const QString& folder);
  const FolderHistory& History() const { return history_; }
  // One step back or forward in the history; false at its end.
  bool GoBack();
  bool GoForward();
  // Copies the files into the folder shown, keeping their names; a file of the same name already
  // there is kept. Returns how many were copied.
  int CopyIntoFolder(const QStringList& files);

 signals:
  void PathChanged(const QString& path);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Show(const QString& folder);
  void Open(const QModelIndex& index);

  QFileIconProvider icons_;  // the file types' icons, the style's where the icon theme has none
  QFileSystemModel* model_;
  QStringListModel* nothing_;  // shown for the empty path
  QString path_;
  FolderHistory history_;
};

}  // namespace zorb3d
