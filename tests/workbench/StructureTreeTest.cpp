/*
 * Tests StructureTree, the read-only tree widget that shows declarations under five root nodes.
 * Its icons come from a thirteen-picture image list, and it gives hover hints and a double-click
 * signal. Declarations from ParseStructure or built by hand go into RebuildStructureTree, which
 * replaces the group children and emits StructureRebuilt. Each node keeps its icon indexes in item
 * data roles and its TNodeData behind NodeData. StructureTreeUpdater ties the tree to a line
 * reader, a bound dirty flag and a one-second single-shot timer. It parses at once on a key press
 * and again when the timer fires, rebuilding only when the declarations changed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "StructureIcons.h"
#include "StructureParser.h"
#include "StructureTree.h"
#include "StructureTreeUpdater.h"
#include "TempDir.h"
#include "WaitUntil.h"

using namespace zorb3d;

namespace {

// Hand-made declaration for any group string, so tests can feed the tree names and orders the
// parser would not give.
TStringData Declared(const char* group, int line, int column, const char* name) {
  return {true, line, column, name, name, QString::fromLatin1(group)};
}

// Captions of the direct children only, in tree order.
QStringList Captions(const QTreeWidgetItem* parent) {
  QStringList captions;
  for (int i = 0; i < parent->childCount(); ++i) captions << parent->child(i)->text(0);
  return captions;
}

QStringList TopCaptions(const QTreeWidget& tree) { return Captions(tree.invisibleRootItem()); }

// Renders the icon at the structure icon size in the given mode and converts it to ARGB32. It then
// compares with an image-list picture whatever format each was stored in.
QImage ImageOf(const QIcon& icon, QIcon::Mode mode) {
  return icon.pixmap(QSize(kStructureIconSize, kStructureIconSize), mode)
      .toImage()
      .convertToFormat(QImage::Format_ARGB32);
}

// The icons of a node are the image list's pictures at the indexes it records.
void ExpectIcons(const StructureTree& tree, const QTreeWidgetItem* node, int icon, int selectedIcon) {
  // The stored indexes must match, and the drawn icon must match the pictures at those indexes in
  // both Normal and Selected mode.
  EXPECT_EQ(node->data(0, StructureTree::kIconRole).toInt(), icon) << node->text(0).toStdString();
  EXPECT_EQ(node->data(0, StructureTree::kSelectedIconRole).toInt(), selectedIcon) << node->text(0).toStdString();
  const auto& images = tree.TreeStructureImageList1();
  EXPECT_EQ(ImageOf(node->icon(0), QIcon::Normal), images[icon].toImage().convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(ImageOf(node->icon(0), QIcon::Selected),
            images[selectedIcon].toImage().convertToFormat(QImage::Format_ARGB32));
}

QStringList TemplateLines() {
  QString text = QString::fromUtf8(zorb3d::testing::TempDir::read(QStringLiteral(ZORB3D_SOURCE_DIR "/data/o3dbl")));
  text.remove(u'\r');
  return text.split(u'\n');
}

TEST(StructureTree, ReadOnlyTreeWithThirteenDistinctIcons) {
  StructureTree tree;
  // Object name, 19-pixel indentation, no edit triggers, and mouse tracking for the hover hints.
  // There are no nodes until roots are created.
  EXPECT_EQ(tree.objectName(), "TreeView1");
  EXPECT_EQ(tree.indentation(), 19);
  EXPECT_EQ(tree.editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_TRUE(tree.hasMouseTracking());
  EXPECT_EQ(tree.topLevelItemCount(), 0);
  const auto& images = tree.TreeStructureImageList1();
  ASSERT_EQ(images.size(), 13);
  for (int i = 0; i < images.size(); ++i) {
    EXPECT_EQ(images[i].size(), QSize(16, 16)) << i;
    // Every pair of the thirteen 16-by-16 pictures differs, so no two icon indexes draw the same.
    for (int j = 0; j < i; ++j) EXPECT_NE(images[i].toImage(), images[j].toImage()) << i << " and " << j;
  }
}

TEST(StructureTree, RootsInTheirOrderWithTheirIconsOnlyWhenEmpty) {
  StructureTree tree;
  tree.CreateStructureRoots();
  // The second call must add nothing, as the roots already exist.
  tree.CreateStructureRoots();
  ASSERT_EQ(TopCaptions(tree), (QStringList{"O3D", "modules", "variables", "functions", "struct"}));
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    const QTreeWidgetItem* node = tree.topLevelItem(i);
    ExpectIcons(tree, node, kStructureRoots[i].Icon, kStructureRoots[i].SelectedIcon);
    ASSERT_NE(StructureTree::NodeData(node), nullptr);
    // Each root's data equals RootNodeData for its table entry, and it starts childless and not
    // editable.
    EXPECT_EQ(*StructureTree::NodeData(node), RootNodeData(kStructureRoots[i]));
    EXPECT_FALSE(node->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(node->childCount(), 0);
  }
}

TEST(StructureTree, RebuildPutsTheTemplatesDeclarationsUnderTheirCollapsedGroups) {
  StructureTree tree;
  tree.CreateStructureRoots();
  QSignalSpy rebuilt(&tree, &StructureTree::StructureRebuilt);
  const StructureDeclarationList declarations = ParseStructure(TemplateLines());
  tree.RebuildStructureTree(declarations);
  // StructureRebuilt is emitted for each rebuild.
  tree.RebuildStructureTree(declarations);  // replaces, never adds
  EXPECT_EQ(rebuilt.count(), 2);
  ASSERT_EQ(TopCaptions(tree), (QStringList{"O3D", "modules", "variables", "functions", "struct"}));
  // Painting must be turned on again when the rebuild ends.
  EXPECT_TRUE(tree.updatesEnabled());
  const struct {
    int group;
    QStringList captions;
  } expected[] = {{0, {}},
                  {kModulesGroup, {"o3djs.webgl", "o3djs.scene"}},
                  {kVariablesGroup, {"g_client"}},
                  {kFunctionsGroup, {"init", "initStep2"}},
                  {kStructGroup, {}}};
  int found = 0;
  for (const auto& row : expected) {
    const QTreeWidgetItem* group = tree.topLevelItem(row.group);
    EXPECT_EQ(Captions(group), row.captions) << row.group;
    // Groups stay collapsed after a rebuild.
    EXPECT_FALSE(group->isExpanded()) << row.group;
    // found walks the declaration list in order across groups. This works because the template's
    // declarations come in root order: modules, then variables, then functions.
    for (int i = 0; i < group->childCount(); ++i, ++found) {
      const QTreeWidgetItem* node = group->child(i);
      const StructureRoot& root = kStructureRoots[row.group];
      ExpectIcons(tree, node, root.DeclarationIcon, root.DeclarationSelectedIcon);
      ASSERT_NE(StructureTree::NodeData(node), nullptr);
      EXPECT_EQ(*StructureTree::NodeData(node), DeclarationNodeData(declarations[found]));
    }
  }
  EXPECT_EQ(found, declarations.size());
}

TEST(StructureTree, ADeclarationNamedLikeALaterGroupCatchesThatGroupsDeclarations) {
  StructureTree tree;
  // No CreateStructureRoots call here, yet the five roots exist afterwards.
  tree.RebuildStructureTree({Declared("functions", 3, 9, "early"), Declared("variables", 4, 4, "Functions"),
                             Declared("functions", 5, 9, "late"), Declared("struct", 6, 7, "Light")});
  const QTreeWidgetItem* variables = tree.topLevelItem(kVariablesGroup);
  ASSERT_EQ(Captions(variables), QStringList{"Functions"});
  // "late", added after the variable "Functions", goes beneath it, so the group lookup takes that
  // node despite the capital. "early", added before it, sits in the real group.
  EXPECT_EQ(Captions(variables->child(0)), QStringList{"late"});
  EXPECT_EQ(Captions(tree.topLevelItem(kFunctionsGroup)), QStringList{"early"});
  EXPECT_EQ(Captions(tree.topLevelItem(kStructGroup)), QStringList{"Light"});
  // The caught declaration still has its own group's icons and data.
  ExpectIcons(tree, variables->child(0)->child(0), 11, 7);
  EXPECT_EQ(StructureTree::NodeData(variables->child(0)->child(0))->Group, "functions");
}

// A shown tree holding the function "init" on line index 11, column 9, and a variable on line 0.
struct ShownTree {
  StructureTree tree;
  ShownTree() {
    // Line index 0 makes "first" a declaration that hovering names but double-clicking ignores.
    tree.RebuildStructureTree({Declared("variables", 0, 12, "first"), Declared("functions", 11, 9, "init")});
    tree.expandAll();
    tree.resize(300, 300);
    tree.show();
    // Events are processed so the shown tree has laid out its rows before visualItemRect is read.
    QApplication::processEvents();
  }
  QTreeWidgetItem* Node(const char* caption) {
    // Exact, recursive search; a caption must match exactly one node for the points below to mean
    // anything.
    const auto found = tree.findItems(QString::fromLatin1(caption), Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1) << caption;
    return found.value(0);
  }
  // A point on the node's label, or just after the node's icon and label.
  QPoint OnLabel(const char* caption) { return tree.visualItemRect(Node(caption)).topLeft() + QPoint(24, 5); }
  // Near the right edge of the row, past the label text.
  QPoint RightOfLabel(const char* caption) {
    const QRect cell = tree.visualItemRect(Node(caption));
    return QPoint(cell.right() - 2, cell.top() + 5);
  }
  void MoveTo(QPoint point) { QTest::mouseMove(tree.viewport(), point); }
};

TEST(StructureTree, HintsNameWhereTheDeclarationStandsAndChangeOnlyWithTheNode) {
  ShownTree t;
  const struct {
    const char* caption;
    bool onLabel;
    const char* hint;  // after the move
  } moves[] = {{"init", true, "functions Declared at Line 12 Colom 9"},
               {"functions", false, "functions Declared at Line 12 Colom 9"},  // beside a label: unchanged
               {"functions", true, ""},
               {"first", true, "variables Declared at Line 1 Colom 12"},
               {"O3D", true, ""},
               {"init", true, "functions Declared at Line 12 Colom 9"}};
  for (const auto& move : moves) {
    // The moves run in order, since a move beside a label keeps the hint of the node hovered
    // before it.
    t.MoveTo(move.onLabel ? t.OnLabel(move.caption) : t.RightOfLabel(move.caption));
    EXPECT_EQ(t.tree.HintText(), QString::fromLatin1(move.hint)) << move.caption << (move.onLabel ? "" : " beside");
  }
}

TEST(StructureTree, DoubleClickChoosesOnlyADeclarationBelowTheFirstLine) {
  ShownTree t;
  QSignalSpy chosen(&t.tree, &StructureTree::DeclarationChosen);
  const struct {
    const char* caption;
    QList<QVariant> chosen;  // empty: nothing
  } clicks[] = {{"first", {}}, {"init", {11, 9}}, {"O3D", {}}, {"variables", {}}};
  for (const auto& click : clicks) {
    chosen.clear();
    QTest::mouseDClick(t.tree.viewport(), Qt::LeftButton, {}, t.OnLabel(click.caption));
    EXPECT_EQ(t.tree.currentItem(), t.Node(click.caption));
    if (click.chosen.isEmpty()) {
      EXPECT_EQ(chosen.count(), 0) << click.caption;
    } else {
      ASSERT_EQ(chosen.count(), 1) << click.caption;
      EXPECT_EQ(chosen.first(), click.chosen);
    }
  }
  // Editing a caption is refused.
  t.tree.editItem(t.Node("init"));
  QApplication::processEvents();
  EXPECT_EQ(t.tree.findChild<QLineEdit*>(), nullptr);
}

// The updater over an editor's lines, counting parses and rebuilds.
struct UpdaterBench {
  QStringList lines{"<script>", "var a1;"};
  int parses = 0;
  bool structureDirty = true;
  StructureTree tree;
  // The updater drives the tree and reads the lines through a lambda that counts each parse.
  StructureTreeUpdater updater{&tree, [this] {
                                 ++parses;
                                 return lines;
                               }};
  QSignalSpy rebuilt{&tree, &StructureTree::StructureRebuilt};
  UpdaterBench() {
    // The flag is bound before SetUp, which clears it; structureDirty starts true so that clearing
    // can be seen.
    updater.BindDirtyFlag(structureDirty);
    updater.SetUp();
  }
};

TEST(StructureTreeUpdater, SetUpGivesTheRootsAndAQuietTimer) {
  UpdaterBench b;
  EXPECT_FALSE(b.structureDirty);
  EXPECT_EQ(b.tree.topLevelItemCount(), 5);
  // Before any parse the updater holds the single default entry.
  EXPECT_EQ(b.updater.Declarations(), StructureDeclarationList(1));
  QTimer* timer = b.updater.TreeStructureUpdate();
  EXPECT_EQ(timer->objectName(), "TreeStructureUpdate");
  // One-second single-shot timer, idle until a key press starts it.
  EXPECT_EQ(timer->interval(), 1000);
  EXPECT_TRUE(timer->isSingleShot());
  EXPECT_FALSE(timer->isActive());
  b.updater.RequestStructureUpdate();  // not dirty
  EXPECT_EQ(b.parses, 0);
}

TEST(StructureTreeUpdater, KeyParsesAtOnceAndAgainASecondLater) {
  UpdaterBench b;
  // A key press parses and rebuilds at once, clears the flag and starts the timer.
  b.updater.EditorKeyPressed();
  EXPECT_EQ(b.parses, 1);
  EXPECT_EQ(b.rebuilt.count(), 1);
  EXPECT_FALSE(b.structureDirty);
  EXPECT_TRUE(b.updater.TreeStructureUpdate()->isActive());
  EXPECT_EQ(Captions(b.tree.topLevelItem(kVariablesGroup)), QStringList{"a1"});
  b.lines << "function go() {";
  // The second parse comes from the timer, allowed up to 2.5 seconds for its one-second interval,
  // and it sees the added function.
  EXPECT_TRUE(zorb3d::testing::WaitUntil([&] { return b.parses == 2; }, 2500));
  EXPECT_FALSE(b.updater.TreeStructureUpdate()->isActive());
  EXPECT_FALSE(b.structureDirty);
  EXPECT_EQ(b.rebuilt.count(), 2);
  EXPECT_EQ(Captions(b.tree.topLevelItem(kFunctionsGroup)), QStringList{"go"});
  EXPECT_EQ(b.updater.Declarations().size(), 2);
}

TEST(StructureTreeUpdater, UnchangedDeclarationsDoNotRebuild) {
  UpdaterBench b;
  // DocumentComplete parses and, as this is the first parse, rebuilds.
  b.updater.DocumentComplete();
  ASSERT_EQ(b.rebuilt.count(), 1);
  b.lines[1] = "var a1 = 2;";  // typing that leaves the declaration where it was
  b.updater.EditorKeyPressed();
  // Stopped so the timer's later parse cannot change the counts.
  b.updater.TreeStructureUpdate()->stop();
  EXPECT_EQ(b.parses, 2);
  EXPECT_EQ(b.rebuilt.count(), 1);
  b.lines.insert(1, "");
  b.updater.RequestStructureUpdate();  // not dirty: the editor change alone does not parse
  EXPECT_EQ(b.parses, 2);
  b.updater.DocumentComplete();
  EXPECT_EQ(b.rebuilt.count(), 2);
  EXPECT_EQ(b.updater.Declarations().value(0).Line, 2);
}

TEST(StructureTreeUpdater, ShutDownEmptiesTreeAndDeclarations) {
  UpdaterBench b;
  b.updater.EditorKeyPressed();
  // ShutDown stops the timer and removes every node including the roots. It also leaves an empty
  // list rather than the default entry.
  b.updater.ShutDown();
  EXPECT_FALSE(b.updater.TreeStructureUpdate()->isActive());
  EXPECT_EQ(b.tree.topLevelItemCount(), 0);
  EXPECT_TRUE(b.updater.Declarations().isEmpty());
}

}  // namespace
