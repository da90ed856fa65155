/*
 * Shows the page structure as a read-only tree whose nodes own their data. RebuildStructureTree
 * clears every node, adds the fixed roots from kStructureRoots and hangs each declaration under
 * its matching group root. AddNode gives every node a normal and a selected icon from the image
 * list and records both indexes in item roles. Mouse moves record the node under the pointer and
 * its hint, the tooltip event shows that hint only over the node's icon or label, and a double
 * click on a node that selects an editor line emits DeclarationChosen.
 */
#include "StructureTree.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

#include "StructureIcons.h"

namespace zorb3d {
namespace {

// A tree node that owns its node data: clearing the tree frees it.
class StructureNode : public QTreeWidgetItem {
 public:
  // The custom item type lets NodeData tell these nodes from any other QTreeWidgetItem before
  // casting.
  static constexpr int kType = QTreeWidgetItem::UserType + 1;
  explicit StructureNode(TNodeData data) : QTreeWidgetItem(kType), data_(std::move(data)) {}
  const TNodeData& Data() const { return data_; }

 private:
  // Held by value, so the data is destroyed with its item when the tree is cleared.
  TNodeData data_;
};

}  // namespace

StructureTree::StructureTree(QWidget* parent) : QTreeWidget(parent), images_(StructureImageList()) {
  setObjectName(QStringLiteral("TreeView1"));
  setHeaderHidden(true);
  setColumnCount(1);
  setIndentation(kIndent);
  setIconSize(QSize(kStructureIconSize, kStructureIconSize));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Mouse tracking delivers move events without a pressed button, which the hint tracking needs.
  setMouseTracking(true);  // the hot item follows the mouse
  setAttribute(Qt::WA_Hover);
  setUniformRowHeights(true);
  setExpandsOnDoubleClick(true);
}

QTreeWidgetItem* StructureTree::AddNode(QTreeWidgetItem* parent, const QString& caption, const TNodeData& data,
                                        int icon, int selectedIcon) {
  auto* node = new StructureNode(data);
  node->setText(0, caption);
  node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  // icon and selectedIcon must be valid indexes into images_, 0 to 12.
  QIcon pictures(images_[icon]);
  pictures.addPixmap(images_[selectedIcon], QIcon::Selected);
  node->setIcon(0, pictures);
  node->setData(0, kIconRole, icon);
  node->setData(0, kSelectedIconRole, selectedIcon);
  if (parent)
    parent->addChild(node);
  else
    addTopLevelItem(node);
  return node;
}

void StructureTree::CreateStructureRoots() {
  // Returns at once when any top-level node exists, so repeated calls add no duplicate roots; the
  // rebuild calls it right after clear().
  if (topLevelItemCount() > 0) return;
  for (const StructureRoot& root : kStructureRoots)
    AddNode(nullptr, root.Caption.toString(), RootNodeData(root), root.Icon, root.SelectedIcon);
}

QTreeWidgetItem* StructureTree::FindGroupNode(QStringView group) const {
  // The iterator walks every item depth-first in display order and needs a non-const tree, hence
  // the const_cast; the first caption matching without regard to case wins.
  for (QTreeWidgetItemIterator it(const_cast<StructureTree*>(this)); *it; ++it)
    if ((*it)->text(0).compare(group, Qt::CaseInsensitive) == 0) return *it;
  return nullptr;
}

void StructureTree::RebuildStructureTree(const StructureDeclarationList& declarations) {
  // clear() deletes the node hintNode_ points to, so it is reset and the next mouse move registers
  // a new node.
  hintNode_ = nullptr;
  // Painting is suspended while every node is replaced and resumed before StructureRebuilt is
  // emitted.
  setUpdatesEnabled(false);
  clear();  // frees the node data with the nodes
  CreateStructureRoots();
  for (const TStringData& declaration : declarations) {
    for (const StructureRoot& root : kStructureRoots) {
      // Each declaration is checked against every root; one whose Group equals no group root's
      // caption is not added.
      if (!root.IsGroup() || root.Caption != declaration.Group) continue;
      QTreeWidgetItem* groupNode = FindGroupNode(root.Caption);
      if (!groupNode) continue;
      scrollToItem(groupNode);
      AddNode(groupNode, declaration.Caption, DeclarationNodeData(declaration), root.DeclarationIcon,
              root.DeclarationSelectedIcon);
    }
  }
  setUpdatesEnabled(true);
  emit StructureRebuilt();
}

const TNodeData* StructureTree::NodeData(const QTreeWidgetItem* item) {
  // A null item or an item not made by AddNode gives nullptr.
  if (!item || item->type() != StructureNode::kType) return nullptr;
  return &static_cast<const StructureNode*>(item)->Data();
}

QTreeWidgetItem* StructureTree::ItemOnIconOrLabel(const QPoint& viewportPoint) const {
  QTreeWidgetItem* item = itemAt(viewportPoint);
  if (!item) return nullptr;
  // The item's cell starts after its indent and expand button; the icon and the label follow.
  const QRect cell = visualItemRect(item);
  // The icon and label width is estimated from the focus frame margin: with margin 2, a 16-pixel
  // icon and a 50-pixel caption it is 2 + 16 + 4 + 50 + 4 = 76 pixels from the cell's left edge.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const int width =
      margin + iconSize().width() + 2 * margin + fontMetrics().horizontalAdvance(item->text(0)) + 2 * margin;
  const QRect iconAndLabel(cell.left(), cell.top(), width, cell.height());
  return iconAndLabel.contains(viewportPoint) ? item : nullptr;
}

void StructureTree::TreeView1MouseMove(const QPoint& viewportPoint) {
  const QTreeWidgetItem* node = itemAt(viewportPoint);
  // Still over the recorded node: the hint and any shown tooltip stay as they are.
  if (node == hintNode_) return;
  QToolTip::hideText();
  // Off the icon and label, hintNode_ keeps the old node, so the new node's hint is taken once the
  // pointer reaches its label.
  if (!node || ItemOnIconOrLabel(viewportPoint) != node) return;
  hintNode_ = node;
  const TNodeData* data = NodeData(node);
  // A node without data gets an empty hint, which the tooltip handler treats as none.
  hint_ = data ? StructureHint(*data) : QString();
}

void StructureTree::TreeView1DblClick() {
  // Only the first selected item counts; with no selection nothing is emitted.
  const QList<QTreeWidgetItem*> selected = selectedItems();
  if (selected.isEmpty()) return;
  const TNodeData* data = NodeData(selected.first());
  if (data && SelectsEditorLine(*data)) emit DeclarationChosen(data->Line, data->Column);
}

void StructureTree::mouseMoveEvent(QMouseEvent* event) {
  QTreeWidget::mouseMoveEvent(event);
  TreeView1MouseMove(event->position().toPoint());
}

void StructureTree::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class runs first so its expand on double click still happens.
  QTreeWidget::mouseDoubleClickEvent(event);
  TreeView1DblClick();
}

bool StructureTree::viewportEvent(QEvent* event) {
  // Every event except a tooltip request goes to the base class unchanged.
  if (event->type() != QEvent::ToolTip) return QTreeWidget::viewportEvent(event);
  // The hint shows only on the icon or label of the node it belongs to.
  auto* help = static_cast<QHelpEvent*>(event);
  const QTreeWidgetItem* item = ItemOnIconOrLabel(help->pos());
  if (item && item == hintNode_ && !hint_.isEmpty())
    QToolTip::showText(help->globalPos(), hint_, viewport(), visualItemRect(item));
  else
    QToolTip::hideText();
  // Returning true marks the tooltip handled, so the base class shows no item tooltip of its own.
  return true;
}

// Always refusing keeps any editor from opening, on top of NoEditTriggers.
bool StructureTree::edit(const QModelIndex&, EditTrigger, QEvent*) { return false; }

}  // namespace zorb3d
