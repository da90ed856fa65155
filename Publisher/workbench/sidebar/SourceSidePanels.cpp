/*
 * Builds the Source page's side: a splitter takes the editor area's place in the row, with the
 * navigation bar on its left and the editor on its right. The clipboard tracker and the structure
 * tree become the bar's first two panels, and a StructureTreeUpdater drives the tree. The tree's
 * DeclarationChosen is forwarded, and SetUp, ShutDown and update requests are passed on to the
 * updater.
 */
#include "SourceSidePanels.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "ClipboardTracker.h"
#include "NavigationBar.h"
#include "StructureTree.h"
#include "StructureTreeUpdater.h"

namespace zorb3d {

SourceSidePanels::SourceSidePanels(QHBoxLayout* row, QWidget* editorArea, std::function<QStringList()> lines,
                                   QObject* parent)
    : QObject(parent),
      splitter_(new QSplitter(Qt::Horizontal)),
      AdvNavBar1(new NavigationBar),
      AdvCodeList1(new ClipboardTracker),
      TreeView1(new StructureTree) {
  splitter_->setObjectName(QStringLiteral("AdvSplitter1"));
  // With collapsing off, dragging cannot shrink the bar to nothing; collapsing goes through the
  // bar's own SetCollapsed.
  splitter_->setChildrenCollapsible(false);
  // The splitter takes editorArea's slot in the row before editorArea is moved into the splitter.
  row->replaceWidget(editorArea, splitter_);
  splitter_->addWidget(AdvNavBar1);
  splitter_->addWidget(editorArea);
  // Index 1 is the editor, so extra width goes to it and the bar keeps its width.
  splitter_->setStretchFactor(1, 1);
  AdvNavBar1->AttachSplitter(splitter_);
  AdvNavBar1->SetPanelContent(NavigationBar::kClipboardPanel, AdvCodeList1);
  AdvNavBar1->SetPanelContent(NavigationBar::kStructurePanel, TreeView1);
  updater_ = new StructureTreeUpdater(TreeView1, std::move(lines), this);
  connect(TreeView1, &StructureTree::DeclarationChosen, this, &SourceSidePanels::DeclarationChosen);
}

void SourceSidePanels::BindDirtyFlag(bool& structureDirty) { updater_->BindDirtyFlag(structureDirty); }

void SourceSidePanels::SetUp() {
  AdvNavBar1->SetCollapsed(true);
  AdvNavBar1->SetActivePanel(NavigationBar::kStructurePanel);
  updater_->SetUp();
}

void SourceSidePanels::ShutDown() { updater_->ShutDown(); }

void SourceSidePanels::RequestStructureUpdate() {
  // The flag is read before the request so StructureParsed reports whether this call found the
  // structure dirty.
  const bool parses = updater_->StructureDirty();
  updater_->RequestStructureUpdate();
  if (parses) emit StructureParsed();
}

const StructureDeclarationList& SourceSidePanels::Declarations() const { return updater_->Declarations(); }

}  // namespace zorb3d
