#pragma once
// The ClipBoard Tracker (AdvCodeList1): a list of code blocks. Every text that reaches the
// system clipboard becomes a block with image 1; text dragged from a page editor becomes a block
// with image 0; a block dragged out carries its text as text/plain, so an editor inserts it where
// it is dropped. Newest blocks come first. Blocks show their first lines plain, in a monospace font.
#include <QColor>
#include <QListWidget>

class QsciScintilla;

namespace zorb3d {

class ClipboardTracker : public QListWidget {
  Q_OBJECT
 public:
  static constexpr int kBlockHeight = 36;
  static constexpr QRgb kBlockBackground = 0xF2F2F2;
  static constexpr QRgb kBlockBorder = 0xD6D6D6;
  static constexpr QRgb kSelectedBlockBorder = 0xA6A6A6;
  enum BlockImage { kFromEditor = 0, kFromClipboard = 1 };
  static constexpr int kImageRole = Qt::UserRole + 1;

  explicit ClipboardTracker(QWidget* parent = nullptr);

  // Adds a block at the top; empty text adds nothing.
  void AddBlock(const QString& text, BlockImage image);
  QString BlockText(int index) const;
  BlockImage BlockImageOf(int index) const;

  // The editor a drag comes from, or nullptr when it comes from anything else.
  static QsciScintilla* SourceEditor(QObject* dragSource);

  // What a block carries when it is dragged out (the caller owns it): its text as text/plain.
  QMimeData* BlockMimeData(int index) const;

  // Handlers. A drag is accepted only from an editor (`source` is the drag's source); a drop adds
  // the editor's selected text.
  void ClipboardDataChanged();
  bool AdvCodeList1DragOver(QObject* source) const;
  void AdvCodeList1DragDrop(QObject* source);

 protected:
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
  Qt::DropActions supportedDropActions() const override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Accepts a drag from an editor as a copy and refuses any other.
  bool AcceptEditorDrag(QDropEvent* event) const;
};

}  // namespace zorb3d
