/*
 * Builds the find dialog and the replace dialog over one QsciScintilla editor; the replace dialog
 * derives from the find dialog and adds its row to the same grid. Every search goes through
 * SearchFrom, which calls findFirst with the two check boxes, regular expressions off, wrapping
 * off and a forward direction. FindNext searches from the caret and reports failure in a message
 * box. ReplaceNext changes the selection only when it equals the search text. ReplaceAll restarts
 * at the top and groups all of its replacements into one undo step.
 */
#include "EditorSearchDialogs.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace zorb3d {

// Delegates with the find dialog's not-found text; the replace dialog uses the other constructor
// and sets its own title.
EditorFindDialog::EditorFindDialog(QsciScintilla& editor, QWidget* parent)
    : EditorFindDialog(editor, tr("Finished searching the document. The search item was not found."), parent) {
  setWindowTitle(tr("Find"));
}

EditorFindDialog::EditorFindDialog(QsciScintilla& editor, const QString& notFoundText, QWidget* parent)
    : QDialog(parent), editor_(editor), notFoundText_(notFoundText), grid_(new QGridLayout(this)) {
  FindText = new QLineEdit(this);
  FindText->setObjectName(QStringLiteral("FindText"));
  MatchCase = new QCheckBox(tr("Match case"), this);
  WholeWord = new QCheckBox(tr("Whole word only"), this);
  FindNextButton = new QPushButton(tr("Find Next"), this);
  // As the default button it is pressed by Enter in the search field.
  FindNextButton->setDefault(true);
  auto* close = new QPushButton(tr("Close"), this);
  // Row 1 is left free here; EditorReplaceDialog fills it with its replace field and buttons.
  grid_->addWidget(new QLabel(tr("Find what:"), this), 0, 0);
  grid_->addWidget(FindText, 0, 1);
  grid_->addWidget(FindNextButton, 0, 2);
  grid_->addWidget(MatchCase, 2, 1);
  grid_->addWidget(WholeWord, 3, 1);
  grid_->addWidget(close, 3, 2);
  connect(FindNextButton, &QPushButton::clicked, this, &EditorFindDialog::FindNext);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
}

bool EditorFindDialog::FindNext() {
  // An empty search text returns false without searching and without a message.
  if (FindText->text().isEmpty()) return false;
  // With -1, -1 the search starts at the caret; a found match is selected, so the next call
  // continues after it.
  const bool found = SearchFrom(-1, -1);
  if (!found) ShowNotFound();
  return found;
}

bool EditorFindDialog::SearchFrom(int line, int index) {
  // Because wrapping is off, the search returns false at the end of the text instead of restarting
  // at the top.
  return editor_.findFirst(FindText->text(), false, MatchCase->isChecked(), WholeWord->isChecked(), false, true, line,
                           index);
}

// The window title serves as the caption, so the box reads Find or Replace.
void EditorFindDialog::ShowNotFound() { QMessageBox::information(this, windowTitle(), notFoundText_); }

EditorReplaceDialog::EditorReplaceDialog(QsciScintilla& editor, QWidget* parent)
    : EditorFindDialog(editor, tr("Text not found"), parent) {
  setWindowTitle(tr("Replace"));
  ReplaceText = new QLineEdit(this);
  ReplaceText->setObjectName(QStringLiteral("ReplaceText"));
  ReplaceButton = new QPushButton(tr("Replace"), this);
  ReplaceAllButton = new QPushButton(tr("Replace All"), this);
  Grid()->addWidget(new QLabel(tr("Replace with:"), this), 1, 0);
  Grid()->addWidget(ReplaceText, 1, 1);
  Grid()->addWidget(ReplaceButton, 1, 2);
  Grid()->addWidget(ReplaceAllButton, 2, 2);
  connect(ReplaceButton, &QPushButton::clicked, this, &EditorReplaceDialog::ReplaceNext);
  connect(ReplaceAllButton, &QPushButton::clicked, this, &EditorReplaceDialog::ReplaceAll);
}

bool EditorReplaceDialog::SelectionIsMatch() const {
  // The check follows Match case but not Whole word; a plain comparison is enough because regular
  // expressions are off.
  const Qt::CaseSensitivity cs = MatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  return editor_.hasSelectedText() && editor_.selectedText().compare(FindText->text(), cs) == 0;
}

bool EditorReplaceDialog::ReplaceNext() {
  // When the selection is not a match, such as on the first click, the method only finds; a later
  // click then replaces what was found.
  if (SelectionIsMatch()) editor_.replaceSelectedText(ReplaceText->text());
  return FindNext();
}

int EditorReplaceDialog::ReplaceAll() {
  if (FindText->text().isEmpty()) return 0;
  int count = 0;
  // The undo action groups all replacements, so one undo reverts them together; the loop has no
  // early exit, so the end call is always reached.
  editor_.beginUndoAction();
  bool found = SearchFrom(0, 0);
  while (found) {
    editor_.replace(ReplaceText->text());
    ++count;
    found = editor_.findNext();
  }
  editor_.endUndoAction();
  if (count == 0) ShowNotFound();
  return count;
}

}  // namespace zorb3d
