#pragma once
// The folder tabs below the editor (AdvPageControl2, 125 pixels high): "Assets", "Shaders" and
// "o3djs" list their workspace folders and never leave them, "Browsers" holds the web browser
// list, and "Minify" (page 3, AdvTabSheet5) is left empty for the minify list. Each tab but
// Minify has a header with its buttons and its info image.
#include <QTabWidget>
#include <array>

namespace zorb3d {

class FolderList;
class FolderTabHeader;
class ImageButton;
class Pauses;
class StatusChannels;
class WebBrowserPanel;
struct PublisherState;

class FolderTabs : public QTabWidget {
  Q_OBJECT
 public:
  enum Page { kAssetsPage = 0, kShadersPage = 1, kBrowsersPage = 2, kMinifyPage = 3, kO3djsPage = 4 };
  static constexpr int kPageCount = 5;
  static constexpr int kHeight = 125;

  FolderTabs(const std::array<ImageButton*, 5>& runButtons, QWidget* parent = nullptr);

  // The workspace folders of the lists come from the state's AppDir.
  void Bind(PublisherState& state, StatusChannels& status, Pauses& pauses);
  // Start-up, once the workspace is chosen: each list shows its folder.
  void SetUp();

  // The list of a folder page (Assets, Shaders, o3djs); null for the others.
  FolderList* List(int page) const;
  // The workspace folder of a folder page, ending with '/'; empty without a workspace.
  QString Folder(int page) const;
  FolderTabHeader* Header(int page) const { return headers_[std::size_t(page)]; }
  // The info image of a page (Image6 to Image10), Minify's included.
  ImageButton* InfoImage(int page) const { return infoImages_[std::size_t(page)]; }
  // The empty Minify page.
  QWidget* MinifyPage() const { return AdvTabSheet5; }
  WebBrowserPanel* Browsers() const { return browsers_; }

  // Keeps a list inside `folder` while its page is the current one: a path that does not hold
  // the folder goes back to it, or to the empty path when the folder does not exist.
  void KeepFolderView(FolderList* list, int page, const QString& folder);
  // KeepFolderView for the Assets, Shaders and o3djs lists, in that order.
  void KeepFolderViews();

  // Back and Forward of a folder page.
  void BackClick(int page);
  void ForwardClick(int page);

 private:
  QWidget* BuildPage(int page);
  void PageShown(int page);

  std::array<FolderTabHeader*, kPageCount> headers_{};
  std::array<ImageButton*, kPageCount> infoImages_{};
  std::array<FolderList*, kPageCount> lists_{};
  QWidget* AdvTabSheet5 = nullptr;
  WebBrowserPanel* browsers_ = nullptr;
  PublisherState* state_ = nullptr;
  StatusChannels* status_ = nullptr;
};

}  // namespace zorb3d
