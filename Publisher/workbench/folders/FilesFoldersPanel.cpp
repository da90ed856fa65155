/*
 * Builds the side panel as a vertical splitter with the folder tree above a white thumbnail label,
 * and redraws the thumbnail whenever the tree's current path changes. The shown path is remembered
 * so that a resize of the label can render it again at the new size. On the first show, a
 * zero-delay timer scrolls the tree's current folder to the top.
 */
#include "FilesFoldersPanel.h"

#include <QDir>
#include <QEvent>
#include <QFileIconProvider>
#include <QImageReader>
#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "FolderTree.h"

namespace zorb3d {
namespace {

constexpr int kIconSize = 48;
// Files over 64 MiB are not decoded as pictures and show their icon instead.
constexpr qint64 kLargestPicture = 64 * 1024 * 1024;

// The picture of a file, scaled to fit `box`; null for files that are not pictures.
QPixmap Picture(const QString& path, const QSize& box) {
  QImageReader reader(path);
  if (!reader.canRead() || QFileInfo(path).size() > kLargestPicture) return {};
  const QSize size = reader.size();
  // Large images are decoded at about twice the box size before the final smooth scaling. A 4000 x
  // 3000 photo for a 200 x 100 box is read at about 266 x 200, then scaled to 133 x 100.
  if (size.isValid() && size.width() > box.width() * 4 && size.height() > box.height() * 4)
    reader.setScaledSize(size.scaled(box * 2, Qt::KeepAspectRatio));
  const QImage image = reader.read();
  if (image.isNull()) return {};
  return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

FilesFoldersPanel::FilesFoldersPanel(QWidget* parent)
    : QWidget(parent),
      splitter_(new QSplitter(Qt::Vertical, this)),
      JamShellTree1(new FolderTree),
      JamThumbnailImage1(new QLabel) {
  setObjectName(QStringLiteral("FilesFoldersPanel"));
  splitter_->setObjectName(QStringLiteral("FilesFoldersSplitter"));
  splitter_->setHandleWidth(kSplitterWidth);
  splitter_->setChildrenCollapsible(false);
  JamThumbnailImage1->setObjectName(QStringLiteral("JamThumbnailImage1"));
  JamThumbnailImage1->setMinimumHeight(kThumbnailMinimum);
  // The picture follows the label's size, never the other way round.
  JamThumbnailImage1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  JamThumbnailImage1->installEventFilter(this);
  JamThumbnailImage1->setAlignment(Qt::AlignCenter);
  JamThumbnailImage1->setAutoFillBackground(true);
  QPalette white = JamThumbnailImage1->palette();
  white.setColor(QPalette::Window, Qt::white);
  JamThumbnailImage1->setPalette(white);
  splitter_->addWidget(JamShellTree1);
  splitter_->addWidget(JamThumbnailImage1);
  // Only the tree grows when the panel is resized; the thumbnail keeps its height.
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  splitter_->setSizes({400, 110});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter_);
  connect(JamShellTree1, &FolderTree::CurrentPathChanged, this, &FilesFoldersPanel::ShowThumbnail);
}

void FilesFoldersPanel::SetUp() { JamShellTree1->ShowPath(QDir::homePath()); }

void FilesFoldersPanel::ShowThumbnail(const QString& path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) {
    thumbnailPath_.clear();
    JamThumbnailImage1->clear();
    return;
  }
  thumbnailPath_ = path;
  // The box is the label's inner area held between 16 x 16 and 4096 x 4096, so a collapsed or very
  // large label still gives a usable size.
  const QSize box = JamThumbnailImage1->contentsRect().size().boundedTo(QSize(4096, 4096)).expandedTo(QSize(16, 16));
  QPixmap picture = info.isFile() ? Picture(path, box) : QPixmap();
  // Folders, non-pictures and unreadable pictures fall back to their 48-pixel file type icon.
  if (picture.isNull()) picture = QFileIconProvider().icon(info).pixmap(kIconSize, kIconSize);
  JamThumbnailImage1->setPixmap(picture);
}

// The chosen folder comes to the top once the tree has its size.
void FilesFoldersPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show schedules the scroll.
  if (shown_) return;
  shown_ = true;
  QTimer::singleShot(
      0, this, [this] { JamShellTree1->scrollTo(JamShellTree1->currentIndex(), QAbstractItemView::PositionAtTop); });
}

bool FilesFoldersPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == JamThumbnailImage1 && event->type() == QEvent::Resize && !thumbnailPath_.isEmpty())
    ShowThumbnail(thumbnailPath_);
  // The event is passed on, so the label still handles its own resize.
  return QWidget::eventFilter(watched, event);
}

}  // namespace zorb3d
