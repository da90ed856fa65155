#pragma once
// The central status box: a coloured, append-only log of the current operation.
#include <QTextEdit>

#include "StatusChannels.h"

namespace zorb3d {

class StatusBox : public QTextEdit {
  Q_OBJECT
 public:
  static constexpr int kLinesWithoutScrollBar = 7;

  explicit StatusBox(QWidget* parent = nullptr);

  void AppendLine(const QString& text, bool bold, Rgb colour);
  void ClearLines();
  int LineCount() const { return lines_; }
  // The lines the box shows: wrapped entries and entries of several lines count each line.
  int ShownLineCount() const;
  // Gives the box its scroll bar when it shows more lines than fit, then shows the last line.
  void UpdateScrollBar();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int lines_ = 0;
};

}  // namespace zorb3d
