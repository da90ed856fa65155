#pragma once
// The folder tree of the "Files Folders" panel (JamShellTree1): the whole file system from its
// root, the home folder open, folders and the files of the publisher's kinds, and a context
// menu of file commands in which "Delete" is refused.
#include <QFileIconProvider>
#include <QTreeView>

class QFileSystemModel;
class QMenu;
class QSortFilterProxyModel;

namespace zorb3d {

class FolderTree : public QTreeView {
  Q_OBJECT
 public:
  static constexpr int kIndent = 19;

  explicit FolderTree(QWidget* parent = nullptr);
  ~FolderTree() override;

  // The name patterns of the files shown; "*.exe" stands for every executable file.
  static QStringList NamePatterns();
  // Whether a file of this name and kind is shown (folders always are).
  static bool Shows(const QString& fileName, bool executable);

  QFileSystemModel* Model() const { return model_; }
  // The path of a row of the tree; empty for none.
  QString FilePath(const QModelIndex& index) const;
  QModelIndex IndexOf(const QString& path) const;
  QString CurrentPath() const;
  // Opens the folders down to `path`, selects it and scrolls to it.
  void ShowPath(const QString& path);

  QMenu* ContextMenu() const { return menu_; }
  // The menu's commands: "open", "copypath", "rename" (asks for the name), "delete" (refused).
  // True when the command ran.
  bool RunCommand(const QString& command, const QString& path);
  // Renames the file or folder at `path` to `name` in its own folder; false when the name
  // would leave that folder or the file system refuses.
  static bool Rename(const QString& path, const QString& name);

 signals:
  // A mouse button was released over the tree, or a drag that started here ended.
  void MouseReleased();
  // The current row changed to `path`.
  void CurrentPathChanged(const QString& path);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;

 private:
  void BuildMenu();

  QFileIconProvider icons_;  // the file types' icons, the style's where the icon theme has none
  QFileSystemModel* model_;
  QSortFilterProxyModel* filter_;
  QMenu* menu_ = nullptr;
  QString menuPath_;  // the row the menu was opened on
};

}  // namespace zorb3d
