/*
 * Shows the whole file system from its root as a tree, with the file model seen through a filter
 * proxy that keeps every folder and only the files whose names match the publisher's patterns, or
 * that are executable. Every index the view hands out belongs to the proxy, so paths are read by
 * mapping back to the file model. A right click records the path under the pointer, and the menu's
 * actions run RunCommand on that path. Renaming goes through Rename, which refuses a name that is
 * taken. MouseReleased fires after each button release and after each drag started here, and
 * CurrentPathChanged follows the current row.
 */
#include "FolderTree.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QUrl>

#include "FolderView.h"

namespace zorb3d {
namespace {

// NamePatterns splits this on ';'. Shows builds its pattern list from it once and keeps it for the
// rest of the run.
constexpr const char* kNamePatterns =
    "*.html;*.js;*.htm;*.zip;*.txt;*.jpg;*.png;*.o3dtgz;*.stl;*.obj;*.ply;*.dae;*.exe;*.mtl";

// Folders, and the files whose names match the patterns; executables stand in for "*.exe".
class TreeFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  // Folders always pass, so the tree can be opened down to any file. An executable passes whatever
  // its name, so a file with no extension can still show.
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    // The static_cast relies on the constructor having set the file model as this proxy's source.
    const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
    const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
    return info.isDir() || FolderTree::Shows(info.fileName(), info.isFile() && info.isExecutable());
  }
};

// One row per command of the context menu, in menu order.
struct TreeCommand {
  const char* command;
  const char* caption;
  // The "delete" row is false, so its action is greyed out. RunCommand also refuses it if it is
  // called directly.
  bool enabled;
};

// The command string becomes the action's object name and is the key RunCommand matches. The order
// of the rows is the order of the menu.
const TreeCommand kCommands[] = {
    {"open", QT_TRANSLATE_NOOP("zorb3d::FolderTree", "Open"), true},
    {"copypath", QT_TRANSLATE_NOOP("zorb3d::FolderTree", "Copy Path"), true},
    {"rename", QT_TRANSLATE_NOOP("zorb3d::FolderTree", "Rename..."), true},
    {"delete", QT_TRANSLATE_NOOP("zorb3d::FolderTree", "Delete"), false},
};

}  // namespace

FolderTree::FolderTree(QWidget* parent)
    : QTreeView(parent), model_(new QFileSystemModel(this)), filter_(new TreeFilter(this)) {
  setObjectName(QStringLiteral("JamShellTree1"));
  model_->setIconProvider(&icons_);
  model_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
  // The model loads from the file system root. The root index is then mapped through the filter,
  // because the view only knows the proxy's indexes.
  model_->setRootPath(QDir::rootPath());
  filter_->setSourceModel(model_);
  setModel(filter_);
  setRootIndex(filter_->mapFromSource(model_->index(QDir::rootPath())));
  // Only column 0, the name, stays visible.
  for (int column = 1; column < model_->columnCount(); ++column) hideColumn(column);
  header()->hide();
  setIndentation(kIndent);
  setIconSize(QSize(16, 16));
  setUniformRowHeights(true);
  setAnimated(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // With no edit triggers, renaming is only possible through the menu's dialog.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragOnly);
  // Drags leave the tree as copies, so a drop never moves the file out of its folder.
  setDefaultDropAction(Qt::CopyAction);
  // No branch lines whatever the style: only the open and closed marks.
  setStyleSheet(QStringLiteral("QTreeView::branch { border-image: none; }"));
  // An invalid current index gives an empty path, so listeners also learn when there is no current
  // row.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { emit CurrentPathChanged(FilePath(current)); });
  BuildMenu();
}

// The model's loader thread uses the icon provider: the model goes first.
FolderTree::~FolderTree() { delete model_; }

QStringList FolderTree::NamePatterns() { return QString::fromLatin1(kNamePatterns).split(u';'); }

// An executable short-circuits the pattern test. For example, "scene.o3dtgz" is shown, while
// "notes.md" is shown only if it is an executable.
bool FolderTree::Shows(const QString& fileName, bool executable) {
  if (executable) return true;
  static const QStringList patterns = NamePatterns();
  return QDir::match(patterns, fileName);
}

QString FolderTree::FilePath(const QModelIndex& index) const {
  if (!index.isValid()) return QString();
  return model_->filePath(filter_->mapToSource(index));
}

// A path the model does not hold, or one the filter hides, gives an invalid index.
QModelIndex FolderTree::IndexOf(const QString& path) const { return filter_->mapFromSource(model_->index(path)); }

QString FolderTree::CurrentPath() const { return FilePath(currentIndex()); }

void FolderTree::ShowPath(const QString& path) {
  const QModelIndex target = IndexOf(path);
  if (!target.isValid()) return;
  // Each folder from the target up to the top is expanded, so the target row ends up visible. An
  // invalid target leaves the view unchanged.
  for (QModelIndex folder = target; folder.isValid(); folder = folder.parent()) expand(folder);
  setCurrentIndex(target);
  scrollTo(target, QAbstractItemView::PositionAtTop);
}

void FolderTree::BuildMenu() {
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("JamShellTree1Menu"));
  for (const TreeCommand& row : kCommands) {
    QAction* action = menu_->addAction(tr(row.caption));
    action->setObjectName(QString::fromLatin1(row.command));
    action->setEnabled(row.enabled);
    const QString command = QString::fromLatin1(row.command);
    // The lambda reads menuPath_ when the action fires, not when the menu is built, so each
    // command acts on the row of the latest right click.
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command, menuPath_); });
  }
}

// "open" returns what the desktop service reports. "rename" offers the current file name to edit,
// and a cancelled dialog returns false.
bool FolderTree::RunCommand(const QString& command, const QString& path) {
  if (path.isEmpty()) return false;
  if (command == QStringLiteral("open")) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  if (command == QStringLiteral("copypath")) {
    QApplication::clipboard()->setText(path);
    return true;
  }
  if (command == QStringLiteral("rename")) {
    bool accepted = false;
    const QString name = QInputDialog::getText(this, tr("Rename"), tr("New name:"), QLineEdit::Normal,
                                               QFileInfo(path).fileName(), &accepted);
    return accepted && Rename(path, name);
  }
  return false;  // "delete" and anything else: refused silently
}

bool FolderTree::Rename(const QString& path, const QString& name) {
  if (!NameStaysInFolder(name)) return false;
  const QFileInfo info(path);
  if (!info.exists()) return false;
  // The target is built in the file's own folder. For example, "/w/a/old.js" renamed to "new.js"
  // gives "/w/a/new.js".
  const QString target = info.absoluteDir().filePath(name);
  // An existing target is refused rather than overwritten.
  if (QFileInfo::exists(target)) return false;
  return QDir().rename(path, target);
}

void FolderTree::mousePressEvent(QMouseEvent* event) {
  // The press never reaches QTreeView, so a right click leaves the current row and the selection
  // as they were.
  if (event->button() == Qt::RightButton) {  // a right click opens the menu without selecting
    event->accept();
    return;
  }
  QTreeView::mousePressEvent(event);
}

void FolderTree::mouseReleaseEvent(QMouseEvent* event) {
  // The base class runs first, so the selection is up to date when MouseReleased is emitted.
  QTreeView::mouseReleaseEvent(event);
  emit MouseReleased();
}

void FolderTree::contextMenuEvent(QContextMenuEvent* event) {
  // A click on an empty area gives an empty path, and then no menu opens.
  menuPath_ = FilePath(indexAt(event->pos()));
  event->accept();
  if (!menuPath_.isEmpty()) menu_->popup(event->globalPos());
}

// The drag runs to its end here; the button that ended it was released over the drop target.
void FolderTree::startDrag(Qt::DropActions supportedActions) {
  // When copying is offered, only copying is allowed. Otherwise the offered actions pass through
  // unchanged.
  QTreeView::startDrag(supportedActions & Qt::CopyAction ? Qt::CopyAction : supportedActions);
  emit MouseReleased();
}

}  // namespace zorb3d
