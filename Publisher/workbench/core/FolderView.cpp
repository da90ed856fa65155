/*
 * The folder-view rules. FolderHistory keeps back_ as a stack and forward_ as a queue around
 * current_: Visit clears forward_, while Back and Forward move current_ between the two.
 */
#include "FolderView.h"

#include <QFileInfo>

#include "FileNames.h"

namespace zorb3d {

std::optional<QString> KeptFolderPath(const QString& current, const QString& folder, bool folderExists) {
  // contains is a substring test, so "/w/a/" counts as holding folder "/w/".
  if (!folder.isEmpty() && current.contains(folder)) return std::nullopt;
  const QString kept = folderExists ? folder : QString();
  if (kept == current) return std::nullopt;
  return kept;
}

QString FolderPathOf(const QString& path) {
  if (path.isEmpty() || path.endsWith(u'/')) return path;
  return path + u'/';
}

void FolderHistory::Visit(const QString& path) {
  // visited_ lets the first visit push nothing onto back_, and makes revisiting the current folder
  // do nothing.
  if (visited_ && path == current_) return;
  if (visited_) back_ << current_;
  forward_.clear();
  current_ = path;
  visited_ = true;
}

void FolderHistory::Replace(const QString& path) {
  current_ = path;
  visited_ = true;
  // A back entry equal to the restored folder is dropped, so Back does not lead to the folder just
  // shown.
  if (!back_.isEmpty() && back_.last() == current_) back_.removeLast();
}

std::optional<QString> FolderHistory::Back() {
  if (back_.isEmpty()) return std::nullopt;
  forward_.prepend(current_);
  current_ = back_.takeLast();
  return current_;
}

std::optional<QString> FolderHistory::Forward() {
  if (forward_.isEmpty()) return std::nullopt;
  back_ << current_;
  current_ = forward_.takeFirst();
  return current_;
}

bool NameStaysInFolder(const QString& name) {
  return !name.isEmpty() && !name.contains(u'/') && name != QStringLiteral(".") && name != QStringLiteral("..") &&
         !name.contains(QChar(0));
}

DroppedFileAction ActionForDroppedFile(const QString& path) {
  const QFileInfo info(path);
  const QString extension = info.suffix().toLower();
  if (extension != QStringLiteral("html") && extension != QStringLiteral("htm")) return DroppedFileAction::Import;
  // completeBaseName drops only the last extension, so the mark is tested on "name_temp" of
  // "name_temp.html".
  return info.completeBaseName().endsWith(kWorkingCopyMark) ? DroppedFileAction::Ignore : DroppedFileAction::OpenScene;
}

}  // namespace zorb3d
