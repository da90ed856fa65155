/*
 * Exercises ClipboardTracker, a list that collects text blocks, newest first. Each block is tagged
 * kFromClipboard or kFromEditor. Blocks come from clipboard changes, from drags of a QsciScintilla
 * editor's selection, and from AddBlock. A block goes back out as text/plain mime data, which an
 * editor inserts where it is dropped. Drags from any other source, from the tracker itself or from
 * outside the program are refused, and empty text adds nothing.
 */
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <memory>

#include "ClipboardTracker.h"

using namespace zorb3d;

namespace {

// Clearing the clipboard adds no block, so the two texts set before it remain, the later one
// first.
TEST(ClipboardTracker, EveryClipboardTextBecomesABlockWithImageOne) {
  ClipboardTracker tracker;
  EXPECT_EQ(tracker.objectName(), "AdvCodeList1");
  QApplication::clipboard()->setText(QStringLiteral("var a1;\nvar b1;"));
  QApplication::clipboard()->setText(QStringLiteral("function go() {"));
  QApplication::clipboard()->clear();  // nothing to keep
  ASSERT_EQ(tracker.count(), 2);
  EXPECT_EQ(tracker.BlockText(0), "function go() {");  // newest first
  EXPECT_EQ(tracker.BlockText(1), "var a1;\nvar b1;");
  EXPECT_EQ(tracker.BlockImageOf(0), ClipboardTracker::kFromClipboard);
  EXPECT_EQ(tracker.BlockImageOf(1), ClipboardTracker::kFromClipboard);
}

TEST(ClipboardTracker, DropFromAnEditorAddsItsSelectionWithImageZero) {
  ClipboardTracker tracker;
  QsciScintilla editor;
  editor.setText(QStringLiteral("<script>\nvar g_client;\n</script>"));
  editor.setSelection(1, 0, 1, 13);
  ASSERT_TRUE(tracker.AdvCodeList1DragOver(&editor));
  // Both the editor and its viewport are accepted as the drag source.
  ASSERT_TRUE(tracker.AdvCodeList1DragOver(editor.viewport()));
  tracker.AdvCodeList1DragDrop(editor.viewport());
  ASSERT_EQ(tracker.count(), 1);
  EXPECT_EQ(tracker.BlockText(0), "var g_client;");
  EXPECT_EQ(tracker.BlockImageOf(0), ClipboardTracker::kFromEditor);
  EXPECT_EQ(editor.text(), "<script>\nvar g_client;\n</script>");
}

TEST(ClipboardTracker, DragsFromAnythingButAnEditorAreRefused) {
  ClipboardTracker tracker;
  tracker.resize(240, 300);
  tracker.show();
  QLineEdit other(QStringLiteral("text"));
  other.selectAll();
  // A line edit, the tracker itself and a null source are each refused, and dropping from them
  // adds nothing.
  for (QObject* source : {static_cast<QObject*>(&other), static_cast<QObject*>(&tracker), (QObject*)nullptr}) {
    EXPECT_FALSE(tracker.AdvCodeList1DragOver(source));
    tracker.AdvCodeList1DragDrop(source);
  }
  // A drag entering from outside the program has no source.
  QMimeData data;
  data.setText(QStringLiteral("from elsewhere"));
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(tracker.viewport(), &enter);
  EXPECT_FALSE(enter.isAccepted());
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(tracker.viewport(), &drop);
  EXPECT_EQ(tracker.count(), 0);
}

TEST(ClipboardTracker, ABlockCarriesItsTextIntoAnEditor) {
  ClipboardTracker tracker;
  tracker.AddBlock(QStringLiteral("o3djs.require('o3djs.util');"), ClipboardTracker::kFromClipboard);
  tracker.AddBlock(QStringLiteral("var a1;\nvar b1;"), ClipboardTracker::kFromEditor);
  // Index 1 is the older block, added first, because index 0 is the newest. The caller owns the
  // returned object, and an index past the end gives nullptr.
  const std::unique_ptr<QMimeData> data(tracker.BlockMimeData(1));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->formats(), QStringList{"text/plain"});
  EXPECT_EQ(data->text(), "o3djs.require('o3djs.util');");
  EXPECT_EQ(std::unique_ptr<QMimeData>(tracker.BlockMimeData(0))->text(), "var a1;\nvar b1;");
  EXPECT_EQ(tracker.BlockMimeData(2), nullptr);

  // The editor takes the text where it is dropped.
  QsciScintilla editor;
  editor.setText(QStringLiteral("ab"));
  editor.resize(400, 200);
  editor.show();
  QApplication::processEvents();
  // Aims just past the end of "ab": 1 pixel right of position 2 and 4 pixels below the line's top,
  // so the point falls inside the line.
  const QPoint end(editor.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0, 2) + 1,
                   editor.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0, 2) + 4);
  // Enter, move and drop are sent in the order a real drag delivers them.
  QDragEnterEvent enter(end, Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(editor.viewport(), &enter);
  QDragMoveEvent move(end, Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(editor.viewport(), &move);
  QDropEvent drop(end, Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(editor.viewport(), &drop);
  EXPECT_EQ(editor.text(), "abo3djs.require('o3djs.util');");
}

TEST(ClipboardTracker, EmptyTextAddsNoBlock) {
  ClipboardTracker tracker;
  // An empty QString adds no block, whichever tag is given.
  tracker.AddBlock(QString(), ClipboardTracker::kFromEditor);
  EXPECT_EQ(tracker.count(), 0);
}

}  // namespace
