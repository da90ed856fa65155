#include "TranslateCommand.h"

#include <QFileInfo>

#include "CommandLine.h"
#include "ConsoleStatusChannels.h"
#include "ConverterOptions.h"
#include "Errors.h"
#include "ModelOptions.h"
#include "Translators.h"

namespace zorb3d::cli {

namespace {

using Translator = bool (*)(const QString&, const QString&, const ConverterOptions&, StatusChannels&);

struct ModelType {
  const char* extension;
  Translator translate;
  const char* binaryRefusal;  // null: no text test
};

constexpr std::array<ModelType, 3> kModelTypes{{
    {"stl", TranslateStl, "Only ASCII Type STL Files Currently Supported"},
    {"obj", TranslateObj, nullptr},
    {"ply", TranslatePly, "Only ASCII Type PLY Files Currently Supported"},
}};

const ModelType& TypeOf(const QString& model) {
  const QString extension = QFileInfo(model).suffix();
  for (const ModelType& type : kModelTypes)
    if (extension.compare(QLatin1String(type.extension), Qt::CaseInsensitive) == 0) return type;
  throw Error(QStringLiteral("%1 is not an STL, PLY or OBJ model").arg(QFileInfo(model).fileName()));
}

int Translate(const QStringList& argumentList) {
  const Arguments arguments(argumentList, {QStringLiteral("--reverse-triangles"), QStringLiteral("--no-normalize")},
                            {QStringLiteral("--out"), QStringLiteral("--color")});
  if (arguments.Positional().size() != 1)
    throw Error(QStringLiteral("usage: zorb3d-cli ") + QLatin1String(kTranslateUsage));
  const QString model = arguments.Positional().front();
  const ConverterOptions options = ModelOptionsFrom(arguments);
  const ModelType& type = TypeOf(model);
  if (!QFileInfo(model).isFile()) throw Error(QStringLiteral("%1 does not exist").arg(model));
  if (type.binaryRefusal && !IsAsciiFile(model)) throw Error(QLatin1String(type.binaryRefusal));
  const QString target = arguments.Value(QStringLiteral("--out")).value_or(TemporaryDocumentPath(model));
  ConsoleStatusChannels status;
  return type.translate(model, target, options, status) ? kSucceeded : kDeclined;
}

}  // namespace

int RunTranslate(const QStringList& arguments) { return RunReportingErrors(&Translate, arguments); }

}  // namespace zorb3d::cli
