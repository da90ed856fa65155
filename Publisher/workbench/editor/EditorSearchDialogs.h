#pragma once
// The find dialog and the find-and-replace dialog of the page editor. Searches run forward from
// the caret and stop at the end of the text with the dialog's not-found text.
#include <QDialog>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QsciScintilla;

namespace zorb3d {

class EditorFindDialog : public QDialog {
  Q_OBJECT
 public:
  EditorFindDialog(QsciScintilla& editor, QWidget* parent);

  // Selects the next match after the caret; shows the not-found text when there is none.
  bool FindNext();

  QLineEdit* FindText;
  QCheckBox* MatchCase;
  QCheckBox* WholeWord;
  QPushButton* FindNextButton;

 protected:
  EditorFindDialog(QsciScintilla& editor, const QString& notFoundText, QWidget* parent);
  // Selects the first match from `line` and `index` (the caret when both are -1).
  bool SearchFrom(int line, int index);
  void ShowNotFound();
  QGridLayout* Grid() const { return grid_; }

  QsciScintilla& editor_;

 private:
  QString notFoundText_;
  QGridLayout* grid_;
};

class EditorReplaceDialog : public EditorFindDialog {
  Q_OBJECT
 public:
  EditorReplaceDialog(QsciScintilla& editor, QWidget* parent);

  // Replaces the selected match, then finds the next one.
  bool ReplaceNext();
  // Replaces every match of the whole text in one edit; returns how many.
  int ReplaceAll();

  QLineEdit* ReplaceText;
  QPushButton* ReplaceButton;
  QPushButton* ReplaceAllButton;

 private:
  bool SelectionIsMatch() const;
};

}  // namespace zorb3d
