#pragma once
// The rules of the folder views around the editor: the workspace folder lists stay inside their
// folders and keep a history each, names typed for the folder tree stay in their folder, and a
// file dropped on the editor is imported or opened.
#include <QString>
#include <QStringList>
#include <optional>

namespace zorb3d {

// The folder path a list keeps at `current` for its workspace `folder` (both end with '/'):
// nothing to change while `current` holds `folder`; otherwise `folder`, or the empty path
// when that folder does not exist.
std::optional<QString> KeptFolderPath(const QString& current, const QString& folder, bool folderExists);

// A folder path as the lists hold it: ending with '/', empty stays empty.
QString FolderPathOf(const QString& path);

// The folders a list showed, to go back and forward through.
class FolderHistory {
 public:
  // The list shows `path`: it becomes the current folder; going forward starts over.
  void Visit(const QString& path);
  // The list was put back to `path` in place of the folder it had left for: no step of its own.
  void Replace(const QString& path);
  bool CanGoBack() const { return !back_.isEmpty(); }
  bool CanGoForward() const { return !forward_.isEmpty(); }
  // The folder one step back or forward, which becomes the current one; nothing at the end.
  std::optional<QString> Back();
  std::optional<QString> Forward();
  const QString& Current() const { return current_; }

 private:
  QStringList back_;
  QStringList forward_;
  QString current_;
  bool visited_ = false;
};

// A new name for a file or folder that leaves it in its folder: not empty, no '/', not "." or "..".
bool NameStaysInFolder(const QString& name);

enum class DroppedFileAction { Import, OpenScene, Ignore };

// What a file dropped on the editor does: a page (".html" or ".htm" in any letter case) is
// opened unless its name ends with "_temp" (an opened scene's working copy, ignored); any other
// file goes to the import, which decides by its extension.
DroppedFileAction ActionForDroppedFile(const QString& path);

}  // namespace zorb3d
