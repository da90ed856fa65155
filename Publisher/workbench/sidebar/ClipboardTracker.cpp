/*
 * Keeps a list of text blocks, newest at index 0. Blocks come from clipboard changes and from text
 * dragged in from a QScintilla editor, and a private delegate draws them. The clipboard's
 * dataChanged signal feeds ClipboardDataChanged. Drag-enter, drag-move and drop events all pass
 * through AcceptEditorDrag, which admits only drags whose source is a QScintilla or lies inside
 * one; a drop then adds that editor's selected text. Dragging blocks out builds plain-text MIME
 * data from the selected blocks' texts.
 */
#include "ClipboardTracker.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>

#include "SidePanelGlyphs.h"

namespace zorb3d {
namespace {

constexpr int kImageSize = 16;
constexpr int kGap = 2;      // between blocks
constexpr int kPadding = 4;  // inside a block
// At most two lines of a block's text are drawn.
constexpr int kShownLines = 2;

QFont BlockFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(11);
  return font;
}

// Draws a block: its frame, its image and its first lines.
class BlockDelegate : public QStyledItemDelegate {
 public:
  explicit BlockDelegate(QObject* parent) : QStyledItemDelegate(parent) {
    images_[ClipboardTracker::kFromEditor] = DrawSidePanelGlyph(SidePanelGlyph::BlockFromEditor, kImageSize);
    images_[ClipboardTracker::kFromClipboard] = DrawSidePanelGlyph(SidePanelGlyph::BlockFromClipboard, kImageSize);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // Every row has the same height, 36 + 2 = 38, which matches setUniformItemSizes in the
    // constructor.
    return QSize(option.rect.width(), ClipboardTracker::kBlockHeight + kGap);
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    p->save();
    const bool selected = option.state & QStyle::State_Selected;
    // Insets the frame 2 on the left and top, 3 on the right and 1 at the bottom. A 38-high row
    // gives a 35-high frame, and the top inset is the gap between blocks.
    const QRect block = option.rect.adjusted(kGap, kGap, -kGap - 1, -1);
    p->setPen(QColor::fromRgb(selected ? ClipboardTracker::kSelectedBlockBorder : ClipboardTracker::kBlockBorder));
    p->setBrush(QColor::fromRgb(ClipboardTracker::kBlockBackground));
    p->drawRect(block);
    const int image = index.data(ClipboardTracker::kImageRole).toInt();
    // Centres the 16-pixel image: a 35-high frame gives top offset (35 - 16) / 2 = 9.
    p->drawPixmap(block.left() + kPadding, block.top() + (block.height() - kImageSize) / 2,
                  images_[image == 0 ? 0 : 1]);
    const QFont font = BlockFont();
    p->setFont(font);
    p->setPen(Qt::black);
    const QFontMetrics metrics(font);
    const QStringList lines = index.data(Qt::DisplayRole).toString().split(u'\n');
    const int shown = qMin(kShownLines, int(lines.size()));
    // Centres the shown lines vertically. Example: two lines of height 13 in a 35-high frame start
    // (35 - 26) / 2 = 4 down.
    const int top = (block.height() - shown * metrics.height()) / 2;
    const QRect text = block.adjusted(kPadding * 2 + kImageSize, top, -kPadding, 0);
    for (int i = 0; i < shown; ++i) {
      const QString line =
          metrics.elidedText(QString(lines[i]).replace(u'\t', u' ').remove(u'\r'), Qt::ElideRight, text.width());
      p->drawText(QPoint(text.left(), text.top() + metrics.ascent() + i * metrics.height()), line);
    }
    p->restore();
  }

 private:
  QPixmap images_[2];
};

}  // namespace

ClipboardTracker::ClipboardTracker(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("AdvCodeList1"));
  setItemDelegate(new BlockDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::CopyAction);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardTracker::ClipboardDataChanged);
}

void ClipboardTracker::AddBlock(const QString& text, BlockImage image) {
  // Empty text, such as a cleared clipboard, adds nothing.
  if (text.isEmpty()) return;
  auto* item = new QListWidgetItem(text);
  item->setData(kImageRole, int(image));
  // Items are not editable and have no ItemIsDropEnabled, so nothing can be dropped onto a single
  // block.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
  // Inserting at row 0 keeps the newest block first.
  insertItem(0, item);
}

QString ClipboardTracker::BlockText(int index) const {
  const QListWidgetItem* block = item(index);
  return block ? block->text() : QString();
}

ClipboardTracker::BlockImage ClipboardTracker::BlockImageOf(int index) const {
  const QListWidgetItem* block = item(index);
  // Anything other than exactly kFromEditor, including an index with no item, reports
  // kFromClipboard.
  return block && block->data(kImageRole).toInt() == kFromEditor ? kFromEditor : kFromClipboard;
}

QsciScintilla* ClipboardTracker::SourceEditor(QObject* dragSource) {
  // The editor starts its drags itself; its viewport would do too.
  for (QObject* object = dragSource; object; object = object->parent())
    if (auto* editor = qobject_cast<QsciScintilla*>(object)) return editor;
  return nullptr;
}

void ClipboardTracker::ClipboardDataChanged() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  // Every change that carries text adds a block, copies made in this program included; repeated
  // text is not merged.
  if (data && data->hasText()) AddBlock(data->text(), kFromClipboard);
}

QStringList ClipboardTracker::mimeTypes() const { return {QStringLiteral("text/plain")}; }

QMimeData* ClipboardTracker::BlockMimeData(int index) const {
  const QListWidgetItem* block = item(index);
  // The const_cast is needed because mimeData takes a list of non-const items. An index with no
  // item gives nullptr.
  return block ? mimeData({const_cast<QListWidgetItem*>(block)}) : nullptr;
}

QMimeData* ClipboardTracker::mimeData(const QList<QListWidgetItem*>& items) const {
  auto* data = new QMimeData;
  QStringList texts;
  for (const QListWidgetItem* block : items) texts << block->text();
  // Several selected blocks are joined with newlines into one text.
  data->setText(texts.join(u'\n'));
  return data;
}

Qt::DropActions ClipboardTracker::supportedDropActions() const { return Qt::CopyAction; }

// Replaces the default drag so it is copy-only and shows the block glyph; the actions passed in
// are not used.
void ClipboardTracker::startDrag(Qt::DropActions) {
  const QList<QListWidgetItem*> blocks = selectedItems();
  if (blocks.isEmpty()) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(mimeData(blocks));
  drag->setPixmap(DrawSidePanelGlyph(SidePanelGlyph::BlockFromClipboard, kImageSize));
  // exec blocks until the drag ends.
  drag->exec(Qt::CopyAction, Qt::CopyAction);
}

bool ClipboardTracker::AdvCodeList1DragOver(QObject* source) const { return SourceEditor(source) != nullptr; }

void ClipboardTracker::AdvCodeList1DragDrop(QObject* source) {
  if (QsciScintilla* editor = SourceEditor(source)) AddBlock(editor->selectedText(), kFromEditor);
}

bool ClipboardTracker::AcceptEditorDrag(QDropEvent* event) const {
  // Only editor drags pass. A block dragged inside this list has the list as its source, not an
  // editor, so it is refused too.
  if (!AdvCodeList1DragOver(event->source())) {
    event->ignore();
    return false;
  }
  // A copy: the editor keeps its text.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  return true;
}

void ClipboardTracker::dragEnterEvent(QDragEnterEvent* event) { AcceptEditorDrag(event); }

void ClipboardTracker::dragMoveEvent(QDragMoveEvent* event) { AcceptEditorDrag(event); }

void ClipboardTracker::dropEvent(QDropEvent* event) {
  // The new block's text comes from the editor's current selection, not from the drag's MIME data.
  if (AcceptEditorDrag(event)) AdvCodeList1DragDrop(event->source());
}

}  // namespace zorb3d
