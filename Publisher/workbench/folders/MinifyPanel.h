#pragma once
// The Minify tab (AdvTabSheet5): the script and page files of a folder with check boxes
// (JamShellList1), its folder history (SpeedButton18 / SpeedButton19), "Minify" (SpeedButton25)
// and "Restore" (SpeedButton26). The folder follows the folder tree, or the opened scene's folder.
#include <QObject>

#include "FolderView.h"
#include "Minify.h"

class QListView;
class QToolButton;
class QWidget;

namespace zorb3d {

class CheckableFileModel;
class FolderTabHeader;
class ImageButton;

class MinifyPanel : public QObject {
  Q_OBJECT
 public:
  // Builds the tab's content on `page`, with `info` (Image6) in its header.
  MinifyPanel(QWidget* page, ImageButton* info, QObject* parent);
  ~MinifyPanel() override;

  void Bind(PublisherState& state, StatusChannels& status, Pauses& pauses, ViewerPort& viewer);

  // The folder shown, ending with '/'; empty when none.
  const QString& Folder() const { return folder_; }
  // Shows `folder` and records it in the list's history.
  void SetFolder(const QString& folder);
  // The folder tree's current entry: a folder, or the folder of a file.
  void FollowTree(const QString& path);
  // The tab was shown: an opened scene's folder, check boxes on.
  void TabShown();

  // The entries listed, in list order, with their check marks.
  QList<MinifyListEntry> Entries() const;
  void SetChecked(const QString& path, bool checked);

  QListView* List() const { return JamShellList1; }
  void SpeedButton18Click();  // Back
  void SpeedButton19Click();  // Forward
  void SpeedButton25Click();  // Minify
  void SpeedButton26Click();  // Restore

 private:
  void Show(const QString& folder);

  QListView* JamShellList1;
  CheckableFileModel* model_;
  FolderTabHeader* header_;
  QToolButton* SpeedButton18;
  QToolButton* SpeedButton19;
  QToolButton* SpeedButton25;
  QToolButton* SpeedButton26;
  FolderHistory history_;
  QString folder_;
  bool followTree_ = true;
  std::unique_ptr<MinifyHost> host_;
};

}  // namespace zorb3d
