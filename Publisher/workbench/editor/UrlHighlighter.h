#pragma once
// Shows web addresses in the page editor's text blue and underlined, line by line as they change.
#include <QObject>

class QsciScintilla;

namespace zorb3d {

class UrlHighlighter : public QObject {
  Q_OBJECT
 public:
  static constexpr int kUnderline = 8;
  static constexpr int kTextColour = 9;

  explicit UrlHighlighter(QsciScintilla& editor);

  // Whether the character at `position` belongs to an address.
  bool IsUrlAt(int position) const;
  // Marks the addresses of lines `first` to `last` anew.
  void Highlight(int first, int last);

 private:
  QsciScintilla& editor_;
};

}  // namespace zorb3d
