/*
 * Wraps the editor area in a vertical splitter with the folder tabs below it, and wires the file
 * tree, the editor's drop handler and the minify panel together. Bind hands the shared state to
 * the tabs, the minify panel and the drop handler. SetUp should follow Bind, because the tabs
 * build their folders from the bound state and show nothing without it.
 */
#include "FolderPanels.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "EditorFileDrop.h"
#include "FilesFoldersPanel.h"
#include "FolderTabs.h"
#include "FolderTree.h"
#include "MinifyPanel.h"
#include "SourceEditor.h"
#include "WebBrowserPanel.h"

namespace zorb3d {

FolderPanels::FolderPanels(QHBoxLayout* row, QWidget* editorArea, SourceEditor* editor,
                           const std::array<ImageButton*, 5>& runButtons, QObject* parent)
    : QObject(parent),
      splitter_(new QSplitter(Qt::Vertical)),
      filesPanel_(new FilesFoldersPanel),
      AdvPageControl2(new FolderTabs(runButtons)) {
  setObjectName(QStringLiteral("FolderPanels"));
  splitter_->setObjectName(QStringLiteral("EditorFolderSplitter"));
  splitter_->setChildrenCollapsible(false);
  // The splitter takes editorArea's slot in the row first. Adding editorArea to the splitter
  // afterwards moves it out of the row.
  row->replaceWidget(editorArea, splitter_);
  splitter_->addWidget(editorArea);
  splitter_->addWidget(AdvPageControl2);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  // Handle 1 lies between the editor and the tabs, and it is the only one the splitter shows.
  splitter_->handle(1)->setObjectName(QStringLiteral("AdvSplitter2"));
  // The tabs start hidden; ShowFolderTabs reveals them together with the Files Folders panel.
  AdvPageControl2->hide();

  JamDropFiles1 = new EditorFileDrop(editor, filesPanel_->Tree(), this);
  connect(editor, &SourceEditor::FilesDropped, JamDropFiles1, &EditorFileDrop::JamDropFiles1Drop);
  connect(filesPanel_->Tree(), &FolderTree::MouseReleased, JamDropFiles1, &EditorFileDrop::JamShellTree1MouseUp);
  connect(JamDropFiles1, &EditorFileDrop::ModelFileDropped, this, &FolderPanels::ModelFileDropped);
  connect(JamDropFiles1, &EditorFileDrop::SceneFileDropped, this, &FolderPanels::SceneFileDropped);

  minify_ = new MinifyPanel(AdvPageControl2->MinifyPage(), AdvPageControl2->InfoImage(FolderTabs::kMinifyPage), this);
  // The minify list follows whatever path the tree makes current.
  connect(filesPanel_->Tree(), &FolderTree::CurrentPathChanged, minify_, &MinifyPanel::FollowTree);
  connect(AdvPageControl2, &QTabWidget::currentChanged, minify_, [this](int page) {
    // Switching to any other tab does not concern the minify panel.
    if (page == FolderTabs::kMinifyPage) minify_->TabShown();
  });
}

void FolderPanels::Bind(PublisherState& state, StatusChannels& status, Pauses& pauses, ViewerPort& viewer) {
  AdvPageControl2->Bind(state, status, pauses);
  minify_->Bind(state, status, pauses, viewer);
  JamDropFiles1->Bind(state, status);
}

void FolderPanels::SetUp() {
  filesPanel_->SetUp();
  AdvPageControl2->SetUp();
  ShowFolderTabs(false);
}

void FolderPanels::ShowFolderTabs(bool shown) {
  AdvPageControl2->setVisible(shown);
  splitter_->handle(1)->setVisible(shown);  // at once, not at the splitter's next layout
  if (!shown) return;
  // The split is sized once only, and only when the splitter is taller than twice the tabs'
  // height, so a splitter that has not been laid out yet is not split badly.
  if (!sized_ && splitter_->height() > FolderTabs::kHeight * 2) {
    // The first time the tabs show, they take their height from the editor.
    sized_ = true;
    const int handle = splitter_->handleWidth();
    // For a 600-pixel splitter, the editor gets 600 minus kHeight minus the handle width, and the
    // tabs get exactly kHeight.
    splitter_->setSizes({splitter_->height() - FolderTabs::kHeight - handle, FolderTabs::kHeight});
  }
  // KeepFolderView acts only on the current page, so only that page's list is brought back inside
  // its folder here.
  AdvPageControl2->KeepFolderViews();
}

void FolderPanels::RefreshBrowserButtons() { AdvPageControl2->Browsers()->RefreshBrowserButtons(); }

}  // namespace zorb3d
