/*
 * Builds five tab pages from a fixed table. Each page gets an info image that asks the status
 * channels for its info text. The Assets, Shaders and o3djs pages also get a folder list with Back
 * and Forward buttons, the Browsers page hands its header to the web browser panel, and the Minify
 * page is left empty. Folders come from the workspace root in the bound state. Path changes, page
 * switches and Back clicks run KeepFolderView to keep the current page's list inside its folder.
 */
#include "FolderTabs.h"

#include <QFileInfo>
#include <QToolButton>
#include <QVBoxLayout>

#include "FolderList.h"
#include "FolderTabHeader.h"
#include "FolderView.h"
#include "ImageButton.h"
#include "PublisherState.h"
#include "StatusChannels.h"
#include "ViewerGlyphs.h"
#include "WebBrowserPanel.h"
#include "WorkspaceLayout.h"

namespace zorb3d {
namespace {

// One row per page, in page order.
struct PageRow {
  const char* caption;
  const char* sheet;
  const char* info;
  int infoKind;
  const char* list;  // nullptr: the page lists no workspace folder
  QLatin1StringView folder;
  const char* back;
  const char* forward;
  // Whether the Back and Forward buttons get tooltips; the o3djs page's buttons get none.
  bool historyHints;
};

// The rows must stay in the order of the page constants, because pages are built and looked up by
// their index into this table.
const PageRow kPages[FolderTabs::kPageCount] = {
    {QT_TRANSLATE_NOOP("zorb3d::FolderTabs", "Assets"), "AdvTabSheet2", "Image8", kInfoAssets, "JamShellList2",
     layout::kAssetsFolder, "SpeedButton14", "SpeedButton20", true},
    {QT_TRANSLATE_NOOP("zorb3d::FolderTabs", "Shaders"), "AdvTabSheet3", "Image9", kInfoShaders, "JamShellList3",
     layout::kShadersFolder, "SpeedButton21", "SpeedButton22", true},
    {QT_TRANSLATE_NOOP("zorb3d::FolderTabs", "Browsers"),
     "AdvTabSheet4",
     "Image7",
     kInfoWebBrowsers,
     nullptr,
     {},
     nullptr,
     nullptr,
     false},
    {QT_TRANSLATE_NOOP("zorb3d::FolderTabs", "Minify"),
     "AdvTabSheet5",
     "Image6",
     kInfoMinification,
     nullptr,
     {},
     nullptr,
     nullptr,
     false},
    {QT_TRANSLATE_NOOP("zorb3d::FolderTabs", "o3djs"), "AdvTabSheet6", "Image10", kInfoO3djs, "JamShellList4",
     layout::kRuntimeFolder, "SpeedButton23", "SpeedButton24", false},
};

// The only pages given a folder list; SetUp and KeepFolderViews go through these alone.
constexpr int kFolderPages[] = {FolderTabs::kAssetsPage, FolderTabs::kShadersPage, FolderTabs::kO3djsPage};

}  // namespace

FolderTabs::FolderTabs(const std::array<ImageButton*, 5>& runButtons, QWidget* parent) : QTabWidget(parent) {
  setObjectName(QStringLiteral("AdvPageControl2"));
  setDocumentMode(true);
  setMinimumHeight(FolderTabHeader::kHeight + 40);
  for (int page = 0; page < kPageCount; ++page) addTab(BuildPage(page), tr(kPages[page].caption));
  // The browser panel is built after all the pages exist, since it needs the Browsers page's
  // header and widget.
  browsers_ = new WebBrowserPanel(headers_[kBrowsersPage], widget(kBrowsersPage), runButtons, this);
  connect(this, &QTabWidget::currentChanged, this, &FolderTabs::PageShown);
}

QWidget* FolderTabs::BuildPage(int page) {
  const PageRow& row = kPages[page];
  auto* sheet = new QWidget;
  sheet->setObjectName(QString::fromLatin1(row.sheet));
  ImageButton* info = FolderTabHeader::MakeInfoImage(row.info);
  infoImages_[std::size_t(page)] = info;
  const int kind = row.infoKind;
  connect(info, &ImageButton::Clicked, this, [this, kind] {
    // A click is ignored while no status channels are bound.
    if (status_) status_->ShowInfoText(kind);
  });
  // The info image is kept as a hidden child of the tabs, so it has an owner even though no header
  // shows it here.
  if (page == kMinifyPage) {  // left empty: the minify list fills it with a header of its own
    AdvTabSheet5 = sheet;
    info->setParent(this);
    info->hide();
    return sheet;
  }
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* header = new FolderTabHeader(sheet, info);
  headers_[std::size_t(page)] = header;
  layout->addWidget(header);
  // The Browsers page stops here with only its header.
  if (!row.list) return sheet;

  auto* list = new FolderList(row.list, sheet);
  lists_[std::size_t(page)] = list;
  layout->addWidget(list, 1);
  QToolButton* back =
      FolderTabHeader::MakeHistoryButton(row.back, ViewerGlyph::Back, row.historyHints ? tr("Back") : QString());
  QToolButton* forward = FolderTabHeader::MakeHistoryButton(row.forward, ViewerGlyph::Forward,
                                                            row.historyHints ? tr("Forward") : QString());
  header->AddButton(back);
  header->AddButton(forward);
  connect(back, &QToolButton::clicked, this, [this, page] { BackClick(page); });
  connect(forward, &QToolButton::clicked, this, [this, page] { ForwardClick(page); });
  // Any path change, whatever caused it, is checked against the page's folder.
  connect(list, &FolderList::PathChanged, this, [this, list, page] { KeepFolderView(list, page, Folder(page)); });
  return sheet;
}

void FolderTabs::Bind(PublisherState& state, StatusChannels& status, Pauses& pauses) {
  state_ = &state;
  status_ = &status;
  browsers_->Bind(state, status, pauses);
}

void FolderTabs::SetUp() {
  for (const int page : kFolderPages) {
    const QString folder = Folder(page);
    // A workspace folder that does not exist yet leaves the list empty rather than showing some
    // other place.
    lists_[std::size_t(page)]->SetPath(QFileInfo(folder).isDir() ? folder : QString());
  }
}

FolderList* FolderTabs::List(int page) const {
  return page >= 0 && page < kPageCount ? lists_[std::size_t(page)] : nullptr;
}

QString FolderTabs::Folder(int page) const {
  // Returns an empty path for pages without a list, for out-of-range pages, and while no workspace
  // root is known.
  if (!state_ || state_->paths.AppDir.isEmpty() || page < 0 || page >= kPageCount || !kPages[page].list)
    return QString();
  // AppDir and the layout's folder name are joined with no separator added between them.
  return state_->paths.AppDir + kPages[page].folder;
}

void FolderTabs::KeepFolderView(FolderList* list, int page, const QString& folder) {
  // Only the visible page is corrected; the others are corrected when they are shown, through
  // PageShown.
  if (!list || currentIndex() != page) return;
  // KeptFolderPath decides whether the list has strayed. When it returns a path, the list moves
  // back there without a history step.
  if (const auto kept = KeptFolderPath(list->Path(), folder, QFileInfo(folder).isDir())) list->KeepPath(*kept);
}

void FolderTabs::KeepFolderViews() {
  for (const int page : kFolderPages) KeepFolderView(List(page), page, Folder(page));
}

void FolderTabs::BackClick(int page) {
  FolderList* list = List(page);
  // After a successful step back, the list is checked against its folder.
  if (list && list->GoBack()) KeepFolderView(list, page, Folder(page));
}

void FolderTabs::ForwardClick(int page) {
  if (FolderList* list = List(page)) list->GoForward();  // the path change keeps the view
}

void FolderTabs::PageShown(int page) {
  if (page == kBrowsersPage) {
    // The Browsers page has no folder list; showing it refreshes the browser list instead.
    browsers_->RefreshBrowserList();
    return;
  }
  // For the Minify page List returns null, so KeepFolderView returns at once.
  KeepFolderView(List(page), page, Folder(page));
}

}  // namespace zorb3d
