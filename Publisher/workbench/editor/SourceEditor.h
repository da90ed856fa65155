#pragma once
// The page editor AdvMemo1: a QsciScintilla with the editor's settings, composed of one unit per
// feature (syntax styles, completion, bookmarks, modified-line marks, web addresses).
#include <Qsci/qsciscintilla.h>

#include <QMenu>
#include <QPointer>
#include <memory>
#include <optional>

#include "JavaScriptLibraryList.h"
#include "SourceStyles.h"

class QsciAPIs;

namespace zorb3d {

class EditorBookmarks;
class ModifiedLineMarks;
class UrlHighlighter;

class SourceEditor : public QsciScintilla {
  Q_OBJECT
 public:
  static constexpr int kNumberMargin = 0;
  static constexpr int kBookmarkMargin = 1;
  static constexpr int kModifiedMargin = 2;
  static constexpr int kFoldMargin = 3;
  static constexpr int kDwellMilliseconds = 500;

  explicit SourceEditor(QWidget* parent = nullptr);
  ~SourceEditor() override;

  // The text as lines, read with its length (it may hold zero bytes).
  QStringList TextLines() const;
  // Replaces the text in one edit that the undo history keeps. It is not an edit of the user's:
  // no Edited signal, and no line counts as modified afterwards.
  void SetTextLines(const QStringList& lines);

  void SetActiveLineShown(bool shown);
  bool ActiveLineShown() const { return activeLineShown_; }

  // The lexer of a style (none for style 0), shown with the editor's gutter kept.
  void ShowScriptStyle(int style);
  QsciLexer* StyleLexer(int style) const { return lexers_.Lexer(style); }
  // Completion and parameter hints on the JavaScript style's lexer; off without lists.
  void SetUpCompletion(const std::optional<CompletionLists>& lists);
  QsciAPIs* CompletionApis() const { return apis_; }
  // Folding for the JavaScript style, off for the others.
  void SetUpCodeFolding(bool javaScript);

  EditorBookmarks& Bookmarks() { return *bookmarks_; }
  ModifiedLineMarks& ModifiedLines() { return *modifiedLines_; }
  UrlHighlighter& Urls() { return *urls_; }

  // The menu shown on a right click.
  void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }

 signals:
  // The text changed through an edit (typing, a command, undo or redo).
  void Edited();
  // Enter, Space or Backspace was pressed; the key has not taken effect yet.
  void StructureKeyPressed();
  // The mouse rested on `word` of `line` (0-based) at `globalPosition`.
  void WordHovered(const QString& word, int line, const QPoint& globalPosition);
  void HoverEnded();
  // A mouse button was pressed (before the editor handles it) or released (after).
  void MousePressed();
  void MouseReleased();
  // Files were dropped on the editor (full local paths); `source` is the widget the drag
  // started from, null when it came from another program.
  void FilesDropped(const QStringList& paths, QObject* source);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ApplySettings();
  void ApplyGutter();
  void DwellStarted(int position, int x, int y);

  ScriptStyleLexers lexers_;
  std::unique_ptr<EditorBookmarks> bookmarks_;
  ModifiedLineMarks* modifiedLines_;
  UrlHighlighter* urls_;
  QsciAPIs* apis_ = nullptr;
  QPointer<QMenu> contextMenu_;
  bool activeLineShown_ = true;
  bool settingLines_ = false;
};

}  // namespace zorb3d
