/*
 * Translates one STL, PLY or OBJ model into a document with the translator its format provides,
 * using options from ModelOptionsFrom. Problems with the command line, the format or the file
 * throw, and so become exit code 2 before the translator runs. Only the translator's result
 * decides between 0 and 1.
 */
#include "TranslateCommand.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "CommandLine.h"
#include "ConsoleStatusChannels.h"
#include "ConverterOptions.h"
#include "Errors.h"
#include "ModelFormats.h"
#include "ModelOptions.h"
#include "Translators.h"

namespace zorb3d::cli {

namespace {

// The format of a model that a translator reads.
const ModelFormat& TranslatedFormatOf(const QString& model) {
  // The format is found from the path. A format without a translate function is refused like an
  // unknown one.
  const ModelFormat* format = FormatForPath(model);
  if (!format || !format->translate)
    throw Error(QStringLiteral("%1 is not an STL, PLY or OBJ model").arg(QFileInfo(model).fileName()));
  return *format;
}

int Translate(const QStringList& argumentList) {
  const Arguments arguments(argumentList, {QStringLiteral("--reverse-triangles"), QStringLiteral("--no-normalize")},
                            {QStringLiteral("--out"), QStringLiteral("--color")});
  if (arguments.Positional().size() != 1) throw Error(QStringLiteral("usage: zorb3d-cli ") + TranslateUsage());
  const QString model = arguments.Positional().front();
  // The options are parsed before the format is looked up, so a bad --color is reported even for a
  // model that would also be refused.
  const ConverterOptions options = ModelOptionsFrom(arguments);
  const ModelFormat& format = TranslatedFormatOf(model);
  if (!QFileInfo(model).isFile()) throw Error(QStringLiteral("%1 does not exist").arg(model));
  if (!QFileInfo(model).isFile())
    throw Error(QStringLiteral("Cannot read %1: %2")
                    .arg(model, QString::fromLocal8Bit(std::strerror(QFileInfo(model).isDir() ? EISDIR : ENOENT))));
  // Only formats that give a binaryRefusal text refuse a non-ASCII file, and that text becomes the
  // error.
  if (format.binaryRefusal && !IsAsciiFile(model)) throw Error(QLatin1String(format.binaryRefusal));
  const std::optional<QString> out = arguments.Value(QStringLiteral("--out"));
  // A path given with --out is used as given, without checking whether something already exists
  // there.
  const QString target = out.value_or(TemporaryDocumentPath(model));
  if (!out && QFileInfo::exists(target))  // a file of the user's, never written over unasked
    throw Error(QStringLiteral("%1 exists; name the document with --out").arg(target));
  // With the default channels, status goes to standard output, errors go to standard error, and
  // red lines go with the status lines.
  ConsoleStatusChannels status;
  return format.translate(model, target, options, status) ? kSucceeded : kDeclined;
}

}  // namespace

QString TranslateUsage() {
  return QStringLiteral("translate MODEL [--out PATH] [--reverse-triangles] [--no-normalize] [--color R,G,B]");
}

int RunTranslate(const QStringList& arguments) { return RunReportingErrors(&Translate, arguments); }

}  // namespace zorb3d::cli
