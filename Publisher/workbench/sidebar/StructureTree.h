#pragma once
// The "Source Structure" panel's tree (TreeView1): the five top nodes and, under the groups, the
// declarations of the page source. Read-only; its hints name where a declaration stands, and a
// double click on a declaration asks for its editor line.
#include <QList>
#include <QPixmap>
#include <QTreeWidget>

#include "StructureDeclarations.h"

namespace zorb3d {

class StructureTree : public QTreeWidget {
  Q_OBJECT
 public:
  static constexpr int kIndent = 19;
  // Item data roles holding the image list indexes of a node's icons.
  static constexpr int kIconRole = Qt::UserRole + 1;
  static constexpr int kSelectedIconRole = Qt::UserRole + 2;

  explicit StructureTree(QWidget* parent = nullptr);

  // The five top nodes from kStructureRoots, when the tree is empty.
  void CreateStructureRoots();
  // Replaces every node: the top nodes, then each declaration under the first node (depth-first,
  // in display order, over the whole tree) whose caption is its group, ignoring case. Groups are
  // left collapsed. Emits StructureRebuilt.
  void RebuildStructureTree(const StructureDeclarationList& declarations);

  // The data of a node of this tree; nullptr for an item that carries none.
  static const TNodeData* NodeData(const QTreeWidgetItem* item);
  // The image list TreeStructureImageList1.
  const QList<QPixmap>& TreeStructureImageList1() const { return images_; }
  // The hint of the last node the mouse rested on (its icon or label).
  QString HintText() const { return hint_; }

  // Handlers.
  void TreeView1DblClick();
  void TreeView1MouseMove(const QPoint& viewportPoint);

 signals:
  // A declaration was double-clicked: select editor line `line` and put the caret at `column`.
  void DeclarationChosen(int line, int column);
  void StructureRebuilt();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

 private:
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& caption, const TNodeData& data, int icon,
                           int selectedIcon);
  QTreeWidgetItem* FindGroupNode(QStringView group) const;
  // The item whose icon or label lies under the viewport point, if any.
  QTreeWidgetItem* ItemOnIconOrLabel(const QPoint& viewportPoint) const;

  QList<QPixmap> images_;
  const QTreeWidgetItem* hintNode_ = nullptr;
  QString hint_;
};

}  // namespace zorb3d
