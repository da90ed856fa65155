/*
 * A QsciScintilla subclass that holds one object per editor feature, applies the editor settings
 * and turns Scintilla notifications and Qt input events into its own signals. SetTextLines loads
 * text as an edit that is not the user's: settingLines_ holds back Edited, and the modified-line
 * marks are cleared afterwards. Drags that carry local files are accepted as copies and end in
 * FilesDropped. All other drags go to the base class handling. When the editor is destroyed, the
 * lexer and the completion APIs are detached before the APIs are deleted.
 */
#include "SourceEditor.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexer.h>

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "EditorBookmarks.h"
#include "EditorCompletion.h"
#include "FileDrops.h"
#include "ModifiedLineMarks.h"
#include "TextFiles.h"
#include "UrlHighlighter.h"

namespace zorb3d {
namespace {

const QColor kActiveLine{226, 226, 226};
const QColor kSelectionText{255, 255, 255};
const QColor kNavy{0, 0, 128};
const QColor kGutter{238, 238, 238};
const QColor kRightMargin{226, 226, 226};
constexpr int kTabSize = 4;
constexpr int kRightMarginColumn = 80;
// Sizes the number margin from sample text rather than from a pixel count.
const QString kNumberDigits = QStringLiteral("00000");  // four digits and room around them

bool IsStructureKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Backspace;
}

}  // namespace

// ModifiedLineMarks makes the editor its QObject parent, so Qt deletes it with the editor; the
// bookmarks are owned through unique_ptr.
SourceEditor::SourceEditor(QWidget* parent)
    : QsciScintilla(parent),
      lexers_(this),
      bookmarks_(std::make_unique<EditorBookmarks>(*this, kBookmarkMargin, kGutter)),
      modifiedLines_(new ModifiedLineMarks(*this, kModifiedMargin)),
      urls_(new UrlHighlighter(*this)) {
  setObjectName(QStringLiteral("AdvMemo1"));
  ApplySettings();
  // Text that SetTextLines loads also raises textChanged; the flag keeps it from counting as an
  // edit.
  connect(this, &QsciScintilla::textChanged, this, [this] {
    if (!settingLines_) emit Edited();
  });
  connect(this, &QsciScintillaBase::SCN_DWELLSTART, this, &SourceEditor::DwellStarted);
  connect(this, &QsciScintillaBase::SCN_DWELLEND, this, &SourceEditor::HoverEnded);
}

// The completion entries are prepared in a thread that reads the lexer: they go first.
SourceEditor::~SourceEditor() {
  setLexer(nullptr);
  // apis_ stays null when completion was never set up.
  if (apis_) {
    apis_->lexer()->setAPIs(nullptr);
    delete apis_;
  }
}

void SourceEditor::ApplySettings() {
  setUtf8(true);
  setFont(EditorFont());
  setColor(Qt::black);
  setPaper(Qt::white);
  setTabWidth(kTabSize);
  setAutoIndent(false);
  setWrapMode(WrapNone);
  setCaretLineBackgroundColor(kActiveLine);
  SendScintilla(SCI_SETCARETLINEVISIBLEALWAYS, 1);  // also while a menu or dialog has the focus
  SetActiveLineShown(true);
  setSelectionForegroundColor(kSelectionText);
  setSelectionBackgroundColor(kNavy);
  setEdgeMode(EdgeLine);
  setEdgeColumn(kRightMarginColumn);
  setEdgeColor(kRightMargin);
  // Folding starts off; SetUpCodeFolding turns it on for the JavaScript style.
  setFolding(NoFoldStyle, kFoldMargin);
  setCallTipsPosition(CallTipsBelowText);
  setCallTipsStyle(CallTipsNoContext);
  setAutoCompletionSource(AcsNone);
  // SCN_DWELLSTART fires after the mouse has rested this long; DwellStarted turns it into
  // WordHovered.
  SendScintilla(SCI_SETMOUSEDWELLTIME, kDwellMilliseconds);
  ApplyGutter();
}

// A lexer brings its own styles; the gutter keeps its look.
void SourceEditor::ApplyGutter() {
  setMarginType(kNumberMargin, NumberMargin);
  setMarginsFont(EditorFont());
  setMarginsBackgroundColor(kGutter);
  setMarginWidth(kNumberMargin, kNumberDigits);
  // A mask of 0 keeps every marker out of the number margin; the bookmarks and the modified-line
  // marks have margins of their own.
  setMarginMarkerMask(kNumberMargin, 0);
}

QStringList SourceEditor::TextLines() const {
  const long length = SendScintilla(SCI_GETLENGTH);
  // The pointer is Scintilla's own buffer, read in place; SplitTextLines then does the splitting.
  const auto* text = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
  return SplitTextLines(QString::fromUtf8(text, qsizetype(length)));
}

void SourceEditor::SetTextLines(const QStringList& lines) {
  QString text = lines.join(u'\n');
  // For example, ["a", ""] joins to "a\n" and is loaded as "a\n\n".
  if (!lines.isEmpty() && lines.constLast().isEmpty()) text += u'\n';  // keeps a last empty line
  const QByteArray bytes = text.toUtf8();
  // The flag is set only around the edit, and the marks are cleared after it, because SCN_MODIFIED
  // marks the lines that the clear and the append touch.
  settingLines_ = true;
  SendScintilla(SCI_BEGINUNDOACTION);
  SendScintilla(SCI_CLEARALL);
  // APPENDTEXT takes a byte count, here of the UTF-8 text, since the editor is in UTF-8 mode.
  SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()), bytes.constData());
  SendScintilla(SCI_ENDUNDOACTION);
  settingLines_ = false;
  modifiedLines_->Clear();
}

void SourceEditor::SetActiveLineShown(bool shown) {
  activeLineShown_ = shown;
  setCaretLineVisible(shown);
}

void SourceEditor::ShowScriptStyle(int style) {
  QsciLexer* lexer = lexers_.Lexer(style);
  setLexer(lexer);
  // With no lexer, the font, colours and folding set by ApplySettings are restored by hand.
  if (!lexer) {
    setFont(EditorFont());
    setColor(Qt::black);
    setPaper(Qt::white);
    setFolding(NoFoldStyle, kFoldMargin);
  }
  ApplyGutter();
}

void SourceEditor::SetUpCompletion(const std::optional<CompletionLists>& lists) {
  QsciLexer* javaScript = lexers_.Lexer(kJavaScriptStyle);
  // Without the JavaScript lexer, apis_ keeps its previous value.
  if (javaScript) apis_ = SetUpEditorCompletion(*this, *javaScript, lists);
}

void SourceEditor::SetUpCodeFolding(bool javaScript) {
  // Folding is reset first, so that a style other than JavaScript ends with none; recolor restyles
  // the text for the new fold margin.
  setFolding(NoFoldStyle, kFoldMargin);
  if (javaScript) setFolding(BoxedTreeFoldStyle, kFoldMargin);
  recolor();
  update();
}

void SourceEditor::keyPressEvent(QKeyEvent* event) {
  if (IsStructureKey(event->key())) emit StructureKeyPressed();
  QsciScintilla::keyPressEvent(event);
}

void SourceEditor::mousePressEvent(QMouseEvent* event) {
  emit MousePressed();
  QsciScintilla::mousePressEvent(event);
}

void SourceEditor::mouseReleaseEvent(QMouseEvent* event) {
  QsciScintilla::mouseReleaseEvent(event);
  emit MouseReleased();
}

void SourceEditor::dragEnterEvent(QDragEnterEvent* event) {
  // Without local files, such as a text drag, the base class handles it, so text can still be
  // dragged within the editor.
  if (DroppedLocalPaths(event->mimeData()).isEmpty()) {
    QsciScintilla::dragEnterEvent(event);
  } else {
    AcceptWithoutMove(event, Qt::CopyAction);
  }
}

void SourceEditor::dragMoveEvent(QDragMoveEvent* event) {
  if (DroppedLocalPaths(event->mimeData()).isEmpty()) {
    QsciScintilla::dragMoveEvent(event);
  } else {
    AcceptWithoutMove(event, Qt::CopyAction);
  }
}

void SourceEditor::dropEvent(QDropEvent* event) {
  const QStringList files = DroppedLocalPaths(event->mimeData());
  if (files.isEmpty()) {
    QsciScintilla::dropEvent(event);
    return;
  }
  AcceptWithoutMove(event, Qt::CopyAction);
  // The signal is sent only when a copy or link was accepted; refused drops are ignored.
  if (event->isAccepted()) emit FilesDropped(files, event->source());
}

void SourceEditor::contextMenuEvent(QContextMenuEvent* event) {
  // The base class menu is never shown; without a menu set, a right click shows nothing.
  if (contextMenu_) contextMenu_->popup(event->globalPos());
  event->accept();
}

void SourceEditor::DwellStarted(int position, int x, int y) {
  // A negative position means no text is under the pointer, so no signal is sent.
  if (position < 0) return;
  const QPoint point(x, y);
  // The point is in viewport coordinates and is mapped to screen coordinates for whoever shows the
  // hover text.
  emit WordHovered(wordAtPoint(point), lineAt(point), viewport()->mapToGlobal(point));
}

}  // namespace zorb3d
