#pragma once
// Auto-completion and parameter hints of the page editor from the completion list file; they
// belong to the JavaScript style's lexer and show while that style is active.
#include <optional>

#include "JavaScriptLibraryList.h"

class QsciAPIs;
class QsciLexer;
class QsciScintilla;

namespace zorb3d {

// Gives `javaScript` the entries (words separated by ".") and switches the editor's completion
// on: a list of about 300 by 100 pixels. Without lists completion is switched off and no entries
// are made. The entries are ready once the returned set signals apiPreparationFinished.
QsciAPIs* SetUpEditorCompletion(QsciScintilla& editor, QsciLexer& javaScript,
                                const std::optional<CompletionLists>& lists);

}  // namespace zorb3d
