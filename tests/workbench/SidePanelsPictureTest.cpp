// The side panels as they are drawn. With ZORB3D_PICTURES_DIR set, the pictures are also saved
// there as PNG files to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSplitter>

#include "ClipboardTracker.h"
#include "NavigationBar.h"
#include "StructureParser.h"
#include "StructureTree.h"
#include "TempDir.h"

using namespace zorb3d;

namespace {

// The widget must be shown and pending events processed before grab, or it would not yet be laid
// out and painted. The image is returned whether or not it is saved.
QImage Picture(QWidget& widget, const char* name) {
  widget.show();
  QApplication::processEvents();
  const QImage image = widget.grab().toImage();
  const QString folder = qEnvironmentVariable("ZORB3D_PICTURES_DIR");
  if (!folder.isEmpty()) image.save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"));
  return image;
}

TEST(SidePanelsPicture, ClipboardBlocksHaveTheirBackgroundAndBorders) {
  ClipboardTracker tracker;
  tracker.resize(240, 200);
  tracker.AddBlock(QStringLiteral("o3djs.require('o3djs.util');\nvar g_client;\nvar third;"),
                   ClipboardTracker::kFromClipboard);
  tracker.AddBlock(QStringLiteral("function init() {"), ClipboardTracker::kFromEditor);
  // Making row 1 current gives the second block the selected border, so both border colours can be
  // sampled in one picture.
  tracker.setCurrentRow(1);
  const QImage image = Picture(tracker, "ClipboardTracker");
  // visualItemRect is in viewport coordinates. Adding the viewport's position gives coordinates in
  // the grabbed image of the whole list.
  const QRect first = tracker.visualItemRect(tracker.item(0)).translated(tracker.viewport()->pos());
  const QRect second = tracker.visualItemRect(tracker.item(1)).translated(tracker.viewport()->pos());
  // Each row is 2 pixels taller than a block.
  EXPECT_EQ(first.height(), ClipboardTracker::kBlockHeight + 2);
  // The block's frame starts 2 pixels into its row; its inside is the block background.
  EXPECT_EQ(image.pixel(first.right() - 10, first.top() + 2), QColor::fromRgb(ClipboardTracker::kBlockBorder).rgb());
  EXPECT_EQ(image.pixel(second.right() - 10, second.top() + 2),
            QColor::fromRgb(ClipboardTracker::kSelectedBlockBorder).rgb());
  // Three pixels above the row's bottom is inside the frame, where only the background colour
  // shows.
  EXPECT_EQ(image.pixel(first.right() - 10, first.bottom() - 3),
            QColor::fromRgb(ClipboardTracker::kBlockBackground).rgb());
}

TEST(SidePanelsPicture, NavigationBarWithTheStructureTree) {
  QSplitter splitter;
  auto* bar = new NavigationBar;
  auto* tree = new StructureTree;
  // Carriage returns are removed before splitting, so no parsed line ends in '\r'.
  QString page = QString::fromUtf8(zorb3d::testing::TempDir::read(QStringLiteral(ZORB3D_SOURCE_DIR "/data/o3dbl")));
  tree->RebuildStructureTree(ParseStructure(page.remove(u'\r').split(u'\n')));
  tree->expandAll();
  // The first child of the functions group is made current, so the picture shows a selected entry.
  tree->setCurrentItem(tree->topLevelItem(kFunctionsGroup)->child(0));
  bar->SetPanelContent(NavigationBar::kStructurePanel, tree);
  splitter.addWidget(bar);
  splitter.addWidget(new QWidget);
  splitter.resize(500, 420);
  // The bar is attached after both widgets are in the splitter, so collapsing it can resize the
  // splitter.
  bar->AttachSplitter(&splitter);
  const QImage expanded = Picture(splitter, "NavigationBarExpanded");
  // In the expanded bar, the caption area near the top has a different colour from the panel
  // content further down.
  EXPECT_NE(expanded.pixelColor(bar->width() / 2, 12), expanded.pixelColor(bar->width() / 2, 200));
  Picture(*tree, "StructureTree");
  bar->SetCollapsed(true);
  const QImage collapsed = Picture(splitter, "NavigationBarCollapsed");
  // The collapsed strip is one colour from its caption row down to its bottom.
  EXPECT_EQ(collapsed.pixel(2, 30), collapsed.pixel(2, 400));
  // A point 100 pixels in lies outside the collapsed strip, so the bar has really shrunk.
  EXPECT_NE(collapsed.pixel(2, 400), collapsed.pixel(100, 400));
}

}  // namespace
