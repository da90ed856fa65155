#pragma once
// The mesh translators: ASCII STL, ASCII PLY and OBJ models to a COLLADA 1.4.1 document.
#include <QString>

#include "PublisherState.h"
#include "StatusChannels.h"

namespace zorb3d {

// The temporary COLLADA path of a model: its path with the extension replaced by "_temp.dae".
QString TemporaryDocumentPath(const QString& modelPath);

// A translator reads the model at `source` and writes the COLLADA document `target`. It returns
// true when the document was written; false when the model exceeds the converter's element limit
// (already reported in red); it throws zorb3d::Error (text for the user) on failure.
using Translator = bool (*)(const QString& source, const QString& target, const ConverterOptions& options,
                            StatusChannels& status);

bool TranslateStl(const QString& source, const QString& target, const ConverterOptions& options,
                  StatusChannels& status);
bool TranslatePly(const QString& source, const QString& target, const ConverterOptions& options,
                  StatusChannels& status);
bool TranslateObj(const QString& source, const QString& target, const ConverterOptions& options,
                  StatusChannels& status);

// The text test of the import: false when the file is missing, unreadable, or holds a byte that is
// not text (0-8, 11, 12, 14-25, 27-31), as binary STL and PLY files do.
bool IsAsciiFile(const QString& path);

}  // namespace zorb3d
