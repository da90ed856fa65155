/*
 * A read-only log widget that counts its appended entries in lines_ and turns the vertical scroll
 * bar on once the laid-out text shows more than kLinesWithoutScrollBar lines. AppendLine adds one
 * block per entry, then UpdateScrollBar measures through ShownLineCount; ClearLines resets the
 * count and hides the bar again.
 */
#include "StatusBox.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace zorb3d {

StatusBox::StatusBox(QWidget* parent) : QTextEdit(parent) {
  setObjectName(QStringLiteral("StatusBox"));
  setReadOnly(true);
  setFrameShape(QFrame::NoFrame);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
  // The bar starts hidden; only UpdateScrollBar switches it on, and it stays on until ClearLines.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, QColor(253, 253, 253));
  colours.setColor(QPalette::Text, Qt::black);
  setPalette(colours);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  setFont(font);
  document()->setDocumentMargin(3);
}

void StatusBox::AppendLine(const QString& text, bool bold, Rgb colour) {
  QTextCharFormat format;
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  format.setForeground(QColor(colour.red, colour.green, colour.blue));
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  // An empty document already holds one block, so the first entry fills it and each later entry
  // opens a new block.
  if (lines_ > 0) cursor.insertBlock();
  cursor.setBlockCharFormat(format);
  QString line = text;
  // Breaks inside an entry become line separators so it stays one block; "\r\n" goes first so it
  // yields one separator, not two.
  line.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator)).replace(u'\n', QChar::LineSeparator);
  cursor.insertText(line, format);  // one entry, however many lines it holds
  ++lines_;
  UpdateScrollBar();
}

void StatusBox::ClearLines() {
  clear();
  lines_ = 0;
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int StatusBox::ShownLineCount() const {
  document()->documentLayout()->documentSize();  // lays the whole text out
  int shown = 0;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    shown += block.layout() ? qMax(1, block.layout()->lineCount()) : 1;
  // A cleared document still holds one empty block that would count as 1; the entry count turns
  // that into 0.
  return lines_ == 0 ? 0 : shown;
}

void StatusBox::UpdateScrollBar() {
  if (ShownLineCount() > kLinesWithoutScrollBar) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->maximum());
}

void StatusBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copyAction = menu.addAction(tr("Copy"), this, &QTextEdit::copy);
  // Copy stays listed but is disabled while nothing is selected.
  copyAction->setEnabled(textCursor().hasSelection());
  menu.addSeparator();
  menu.addAction(tr("Select All"), this, &QTextEdit::selectAll);
  menu.exec(event->globalPos());
}

}  // namespace zorb3d
