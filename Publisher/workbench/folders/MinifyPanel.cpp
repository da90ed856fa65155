/*
 * Builds the Minify tab on its page: a header with Back, Forward, Minify and Restore, above a
 * checkable list of a folder's subfolders and .html, .js and .htm files. Each change of folder
 * goes through Show, which stores folder_ and points the list at it. SetFolder also records the
 * folder in the history, so a double click, FollowTree and TabShown add history entries, while
 * Back and Forward do not. Bind supplies the state that TabShown, Minify and Restore need, and
 * until it is called they do nothing. Entries reads the folder again from disk and joins the
 * model's check marks to it.
 */
#include "MinifyPanel.h"

#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

#include "CheckableFileModel.h"
#include "FolderTabHeader.h"
#include "ImageButton.h"

namespace zorb3d {
namespace {

const QStringList kMinifyNameFilters{QStringLiteral("*.html"), QStringLiteral("*.js"), QStringLiteral("*.htm")};
// The model and Entries both use these filters, so the entries handed to Minify match the rows the
// list shows.
constexpr QDir::Filters kMinifyEntries = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot;

}  // namespace

MinifyPanel::MinifyPanel(QWidget* page, ImageButton* info, QObject* parent)
    : QObject(parent), JamShellList1(new QListView(page)), model_(new CheckableFileModel(this)) {
  setObjectName(QStringLiteral("MinifyPanel"));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  header_ = new FolderTabHeader(page, info);
  layout->addWidget(header_);
  // The header keeps its own height, and the list's stretch of 1 gives it the rest of the page.
  layout->addWidget(JamShellList1, 1);

  SpeedButton18 = FolderTabHeader::MakeHistoryButton("SpeedButton18", ViewerGlyph::Back, tr("Back"));
  SpeedButton19 = FolderTabHeader::MakeHistoryButton("SpeedButton19", ViewerGlyph::Forward, tr("Forward"));
  SpeedButton25 = FolderTabHeader::MakeFlatButton("SpeedButton25", tr("Minify"), tr("Minify Checked"));
  SpeedButton26 = FolderTabHeader::MakeFlatButton("SpeedButton26", tr("Restore"), tr("Restore Minified"));
  // AddButton inserts each button before the header's stretch, so they appear left to right in
  // this order.
  for (QToolButton* button : {SpeedButton18, SpeedButton19, SpeedButton25, SpeedButton26}) header_->AddButton(button);
  connect(SpeedButton18, &QToolButton::clicked, this, &MinifyPanel::SpeedButton18Click);
  connect(SpeedButton19, &QToolButton::clicked, this, &MinifyPanel::SpeedButton19Click);
  connect(SpeedButton25, &QToolButton::clicked, this, &MinifyPanel::SpeedButton25Click);
  connect(SpeedButton26, &QToolButton::clicked, this, &MinifyPanel::SpeedButton26Click);

  model_->setFilter(kMinifyEntries);
  model_->setNameFilters(kMinifyNameFilters);
  // With the name filter no longer disabling entries, files that don't match are hidden rather
  // than shown greyed.
  model_->setNameFilterDisables(false);
  JamShellList1->setObjectName(QStringLiteral("JamShellList1"));
  JamShellList1->setModel(model_);
  JamShellList1->setViewMode(QListView::ListMode);
  JamShellList1->setFlow(QListView::TopToBottom);
  JamShellList1->setWrapping(true);
  JamShellList1->setResizeMode(QListView::Adjust);
  JamShellList1->setUniformItemSizes(true);
  JamShellList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  JamShellList1->setRootIndex(model_->index(QString()));  // nothing until a folder is given
  JamShellList1->setEnabled(false);
  connect(JamShellList1, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
    // A double click on a file does nothing; only folders are opened.
    if (model_->isDir(index)) SetFolder(model_->filePath(index));
  });
}

MinifyPanel::~MinifyPanel() = default;

void MinifyPanel::Bind(PublisherState& state, StatusChannels& status, Pauses& pauses, ViewerPort& viewer) {
  host_ = std::make_unique<MinifyHost>(MinifyHost{state, status, viewer, pauses});
}

void MinifyPanel::Show(const QString& folder) {
  folder_ = folder;
  // folder_ keeps the value even when it is not a folder, so FollowTree and Back compare against
  // what was asked for. The list is then emptied and disabled.
  const bool shown = !folder.isEmpty() && QFileInfo(folder).isDir();
  JamShellList1->setEnabled(shown);
  if (!shown) {
    JamShellList1->setRootIndex(model_->index(QString()));
    return;
  }
  JamShellList1->setRootIndex(model_->setRootPath(folder));
}

void MinifyPanel::SetFolder(const QString& folder) {
  Show(FolderPathOf(folder));
  // The history records folder_ as Show stored it, not the raw argument.
  history_.Visit(folder_);
}

void MinifyPanel::FollowTree(const QString& path) {
  if (!followTree_ || path.isEmpty()) return;
  const QFileInfo entry(path);
  // A file stands for its folder. For example, "/w/a/b.js" gives "/w/a".
  const QString folder = entry.isDir() ? entry.absoluteFilePath() : entry.absolutePath();
  // Entries in the folder already shown are ignored, so clicking through one folder's files adds
  // no history.
  if (FolderPathOf(folder) != folder_) SetFolder(folder);
}

void MinifyPanel::TabShown() {
  // While a scene is open, each showing of the tab jumps to the scene's folder.
  if (host_ && host_->state.runtime.SceneOpen) {
    followTree_ = false;  // the tree is not moved along
    SetFolder(QFileInfo(host_->state.runtime.OpenScenePath).absolutePath());
    followTree_ = true;
  }
  // Check boxes are switched on only the first time the tab is shown.
  if (!model_->Checkable()) {
    model_->SetCheckable(true);
    Show(folder_);  // the model's reset took the list's folder
  }
}

QList<MinifyListEntry> MinifyPanel::Entries() const {
  QList<MinifyListEntry> entries;
  if (folder_.isEmpty()) return entries;
  const QDir dir(folder_);
  const QFileInfoList listed =
      dir.entryInfoList(kMinifyNameFilters, kMinifyEntries, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& entry : listed)
    entries.push_back({entry.absoluteFilePath(), model_->IsChecked(entry.absoluteFilePath())});
  return entries;
}

void MinifyPanel::SetChecked(const QString& path, bool checked) {
  // The path is made absolute so that it is the same key Entries uses to look up the mark.
  model_->SetChecked(QFileInfo(path).absoluteFilePath(), checked);
}

void MinifyPanel::SpeedButton18Click() {
  // Back shows the folder without SetFolder, so the history position is not recorded a second
  // time.
  if (const auto folder = history_.Back()) Show(*folder);
}

void MinifyPanel::SpeedButton19Click() {
  if (const auto folder = history_.Forward()) Show(*folder);
}

void MinifyPanel::SpeedButton25Click() {
  // Entries is taken at the click, from the folder as it is on disk at that moment.
  if (host_) MinifyChecked(*host_, Entries());
}

void MinifyPanel::SpeedButton26Click() {
  if (host_) RestoreMinified(*host_);
}

}  // namespace zorb3d
