#pragma once
// The model formats the publisher imports: the one table the import, its file dialog and the
// command line walk.
#include <QString>
#include <QStringList>
#include <span>

#include "Translators.h"

namespace zorb3d {

enum ModelType { kCollada = 0, kPackage = 1, kStl = 2, kObj = 3, kPly = 4, kGsd = 5, kGsx = 6 };

struct ModelFormat {
  const char* extension;  // with its dot, compared ignoring letter case
  ModelType type;
  Translator translate;       // nullptr: copied or refused, not translated
  const char* binaryRefusal;  // not null: the file must pass the text test, else this notice
  bool offered;               // offered by the import dialog
};

std::span<const ModelFormat> ModelFormats();

// The format of a path's extension (letter case ignored); nullptr when it is not a model.
const ModelFormat* FormatForPath(const QString& path);

// The format of a model type; nullptr for a number that is none.
const ModelFormat* FormatOfType(int type);

// The model type of a path's extension; -1 when it is not a model.
int ModelTypeForPath(const QString& path);

// The name patterns of the offered formats, each in lower and upper case ("*.dae", "*.DAE", ...).
QStringList OfferedNamePatterns();

}  // namespace zorb3d
