#pragma once
// Script errors of the viewer reported back into the status box and the page editor.
#include <QString>
#include <optional>

#include "PublisherState.h"
#include "StatusChannels.h"

namespace zorb3d {

// One script error as the viewer reports it; every field is kept as text.
struct ScriptError {
  QString FilePath;
  QString Line;
  QString Column;
  QString Code;
  QString Message;
};

// The local file path of a file URL (every percent escape decoded); other addresses with "%20"
// shown as blanks.
QString ErrorUrlToFilePath(const QString& url);

// Whether the error lies in the page shown from the editor: "temp.html" after an import, the
// opened scene's working copy otherwise (file names compared case-sensitively).
bool ErrorInScenePage(const QString& filePath, const RuntimeState& runtime);

// Empties the status box and writes the report: "Script Error" in bold red, the file, line,
// column and code in black, the message in bold black.
void WriteScriptErrorReport(const ScriptError& error, bool inScenePage, StatusChannels& status);

// Where the editor goes for an error: 0-based line and caret column.
struct EditorPosition {
  int line = 0;
  int column = 0;
  friend bool operator==(const EditorPosition&, const EditorPosition&) = default;
};

// The editor position of an error's line and column; nothing when the line is not one of the
// editor's `lineCount` lines. Throws Error when the line or column is no integer.
std::optional<EditorPosition> ScriptErrorPosition(const QString& line, const QString& column, int lineCount);

}  // namespace zorb3d
