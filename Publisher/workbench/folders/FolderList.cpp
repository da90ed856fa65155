/*
 * Shows one folder's files through a file system model, and switches to an empty string-list model
 * when the folder is empty or missing. SetPath, KeepPath, GoBack and GoForward all go through
 * Show, differ only in how they step the FolderHistory, and then emit PathChanged. Drops are taken
 * as copies only, from other widgets, and CopyIntoFolder puts them in the shown folder.
 */
#include "FolderList.h"

#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QMimeData>
#include <QStringListModel>
#include <QUrl>

#include "Errors.h"
#include "FileCopy.h"
#include "FileDrops.h"

namespace zorb3d {
namespace {

// The local files a drag carries (folders left out).
QStringList DraggedFiles(const QMimeData* data) {
  QStringList files = DroppedLocalPaths(data);
  // Folders in the drag are removed from the list, so a drag holding only folders is refused.
  files.removeIf([](const QString& path) { return !QFileInfo(path).isFile(); });
  return files;
}

}  // namespace

FolderList::FolderList(const char* name, QWidget* parent)
    : QListView(parent), model_(new QFileSystemModel(this)), nothing_(new QStringListModel(this)) {
  setObjectName(QString::fromLatin1(name));
  model_->setIconProvider(&icons_);
  model_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
  // Every name matches "*". With nameFilterDisables off, entries that did not match would be
  // hidden rather than greyed out.
  model_->setNameFilters({QStringLiteral("*")});
  model_->setNameFilterDisables(false);
  // The list stays on the empty model until it is given a folder.
  setModel(nothing_);
  setViewMode(QListView::ListMode);
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setSpacing(1);
  setIconSize(QSize(16, 16));
  setMouseTracking(true);  // hot-tracked rows
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::CopyAction);
  connect(this, &QListView::doubleClicked, this, &FolderList::Open);
}

// The model's loader thread uses the icon provider: the model goes first.
FolderList::~FolderList() { delete model_; }

void FolderList::SetPath(const QString& folder) {
  Show(FolderPathOf(folder));
  // Visit records a new history step, whereas KeepPath's Replace changes the current one.
  history_.Visit(path_);
  emit PathChanged(path_);
}

void FolderList::KeepPath(const QString& folder) {
  Show(FolderPathOf(folder));
  history_.Replace(path_);
  emit PathChanged(path_);
}

bool FolderList::GoBack() {
  const auto folder = history_.Back();
  if (!folder) return false;
  Show(*folder);
  emit PathChanged(path_);
  return true;
}

bool FolderList::GoForward() {
  const auto folder = history_.Forward();
  if (!folder) return false;
  Show(*folder);
  emit PathChanged(path_);
  return true;
}

void FolderList::Show(const QString& folder) {
  path_ = folder;
  // A missing folder shows the empty model, but path_ still holds what was asked for.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    setModel(nothing_);
    return;
  }
  // The model is set again only when coming from the empty model, since setModel resets the view.
  if (model() != model_) setModel(model_);
  // The index that setRootPath returns becomes the view's root, so only that folder's children are
  // listed.
  setRootIndex(model_->setRootPath(folder));
}

void FolderList::Open(const QModelIndex& index) {
  if (model() != model_ || !index.isValid()) return;
  const QString path = model_->filePath(index);
  if (model_->isDir(index)) {
    SetPath(path);
  } else {
    // Files open in the desktop's default application for their type.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  }
}

int FolderList::CopyIntoFolder(const QStringList& files) {
  // Nothing is copied while the list shows no folder.
  if (path_.isEmpty() || !QFileInfo(path_).isDir()) return 0;
  int copied = 0;
  for (const QString& file : files) {
    // path_ ends with '/', so the file name is appended directly: "C:/a/" plus "b.png" gives
    // "C:/a/b.png".
    const QString target = path_ + QFileInfo(file).fileName();
    // Folders and names already present in the folder are skipped, never overwritten, and not
    // counted.
    if (!QFileInfo(file).isFile() || QFileInfo::exists(target)) continue;
    try {
      CopyFileReplacing(file, target);
      ++copied;
    } catch (const Error&) {  // not counted
    }
  }
  return copied;
}

void FolderList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace && !path_.isEmpty()) {
    QDir parent(path_);
    // At a file system root cdUp fails, so Backspace does nothing there but is still consumed.
    if (parent.cdUp()) SetPath(parent.path());
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

void FolderList::dragEnterEvent(QDragEnterEvent* event) {
  if (DraggedFiles(event->mimeData()).isEmpty() || path_.isEmpty()) {
    event->ignore();
    return;
  }
  AcceptWithoutMove(event, Qt::CopyAction);
}

void FolderList::dragMoveEvent(QDragMoveEvent* event) {
  // Drags that started in this same list are refused, so a file is not copied onto its own folder.
  if (DraggedFiles(event->mimeData()).isEmpty() || path_.isEmpty() || event->source() == this) {
    event->ignore();
    return;
  }
  AcceptWithoutMove(event, Qt::CopyAction);
}

void FolderList::dropEvent(QDropEvent* event) {
  const QStringList files = DraggedFiles(event->mimeData());
  if (files.isEmpty() || event->source() == this) {
    event->ignore();
    return;
  }
  AcceptWithoutMove(event, Qt::CopyAction);
  // Files are copied only if the drop stays accepted. With no folder shown, CopyIntoFolder copies
  // nothing.
  if (event->isAccepted()) CopyIntoFolder(files);
}

}  // namespace zorb3d
