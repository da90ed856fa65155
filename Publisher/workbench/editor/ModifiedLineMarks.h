#pragma once
// Marks the lines of the page editor that were edited since its text was last set, in a narrow
// gutter strip (green on silver).
#include <QObject>

class QsciScintilla;

namespace zorb3d {

class ModifiedLineMarks : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMarker = 3;

  ModifiedLineMarks(QsciScintilla& editor, int margin);

  void Clear();
  bool IsMarked(int line) const;

 private:
  void TextModified(int position, int modificationType, int linesAdded);

  QsciScintilla& editor_;
};

}  // namespace zorb3d
