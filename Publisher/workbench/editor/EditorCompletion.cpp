/*
 * Switches the editor's completion on or off. When on, it fills a QsciAPIs set, parented to the
 * JavaScript lexer, with the completion and parameter hint entries. The list opens after two typed
 * characters.
 */
#include "EditorCompletion.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QFontMetrics>

#include "SourceStyles.h"

namespace zorb3d {
namespace {

constexpr QSize kListSize{300, 100};
constexpr int kThreshold = 2;

void SetListSize(QsciScintilla& editor) {
  // The list is sized in characters and rows of the editor's font.
  const QFontMetrics metrics(EditorFont());
  // Pixels become characters and rows of the editor font, and qMax avoids division by zero.
  // Example: 300 pixels at an average width of 7 give 42 columns.
  const int columns = kListSize.width() / qMax(1, metrics.averageCharWidth());
  const int rows = kListSize.height() / qMax(1, metrics.height());
  editor.SendScintilla(QsciScintillaBase::SCI_AUTOCSETMAXWIDTH, columns);
  // At least one row, even when a line of the font is taller than 100 pixels.
  editor.SendScintilla(QsciScintillaBase::SCI_AUTOCSETMAXHEIGHT, qMax(1, rows));
}

}  // namespace

QsciAPIs* SetUpEditorCompletion(QsciScintilla& editor, QsciLexer& javaScript,
                                const std::optional<CompletionLists>& lists) {
  if (!lists) {
    editor.setAutoCompletionSource(QsciScintilla::AcsNone);
    return nullptr;
  }
  editor.setAutoCompletionSource(QsciScintilla::AcsAPIs);
  editor.setAutoCompletionThreshold(kThreshold);
  if (auto* separators = dynamic_cast<CompletionSeparators*>(&javaScript))
    separators->SetCompletionSeparators({QStringLiteral(".")});
  SetListSize(editor);
  // Preparing the entries finishes later, signalled by apiPreparationFinished.
  auto* apis = new QsciAPIs(&javaScript);
  for (const QString& entry : lists->Completion) apis->add(entry);
  for (const QString& entry : lists->ParameterHints) apis->add(entry);
  apis->prepare();
  return apis;
}

}  // namespace zorb3d
