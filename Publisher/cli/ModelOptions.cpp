/*
 * Builds converter options from the start-up defaults with the first listed model colour, then
 * applies --reverse-triangles, --no-normalize and --color, throwing Error for a malformed colour.
 */
#include "ModelOptions.h"

#include "ConverterOptions.h"
#include "Errors.h"

namespace zorb3d::cli {
namespace {

const QString kColourUsage = QStringLiteral("--color takes three whole numbers from 0 to 255, as in 0,220,0");

int ColourComponent(const QString& text) {
  bool ok = false;
  // Spaces around each part are trimmed, so "0, 220, 0" is accepted, while 256, -1 or "a" throw
  // the usage text.
  const int value = text.trimmed().toInt(&ok);
  if (!ok || value < 0 || value > 255) throw Error(kColourUsage);
  return value;
}

}  // namespace

ConverterOptions ModelOptionsFrom(const Arguments& arguments) {
  ConverterOptions options;
  ResetConverterOptions(options);
  const Rgb start = kModelColours[0].rgb;
  options.ModelColorRed = start.red;
  options.ModelColorGreen = start.green;
  options.ModelColorBlue = start.blue;
  options.ReverseTriangles = arguments.Has(QStringLiteral("--reverse-triangles"));
  options.NormalizeData = !arguments.Has(QStringLiteral("--no-normalize"));
  if (const auto colour = arguments.Value(QStringLiteral("--color"))) {
    const QStringList parts = colour->split(u',');
    // Exactly three comma-separated parts are required: "0,220" and "0,220,0,1" both throw.
    if (parts.size() != 3) throw Error(kColourUsage);
    options.ModelColorRed = ColourComponent(parts[0]);
    options.ModelColorGreen = ColourComponent(parts[1]);
    options.ModelColorBlue = ColourComponent(parts[2]);
  }
  return options;
}

}  // namespace zorb3d::cli
