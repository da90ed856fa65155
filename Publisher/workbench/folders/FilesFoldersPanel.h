#pragma once
// The "Files Folders" side panel: the folder tree over a thumbnail of the file chosen in it,
// with a 6-pixel splitter between them.
#include <QWidget>

class QLabel;
class QSplitter;

namespace zorb3d {

class FolderTree;

class FilesFoldersPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSplitterWidth = 6;
  static constexpr int kThumbnailMinimum = 64;

  explicit FilesFoldersPanel(QWidget* parent = nullptr);

  // Start-up: the home folder opened and chosen in the tree.
  void SetUp();

  FolderTree* Tree() const { return JamShellTree1; }
  QLabel* Thumbnail() const { return JamThumbnailImage1; }
  // The file the thumbnail shows; empty when it shows none.
  const QString& ThumbnailPath() const { return thumbnailPath_; }
  // Shows a picture file scaled into the thumbnail, any other file by its icon.
  void ShowThumbnail(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QSplitter* splitter_;
  FolderTree* JamShellTree1;
  QLabel* JamThumbnailImage1;
  QString thumbnailPath_;
  bool shown_ = false;
};

}  // namespace zorb3d
