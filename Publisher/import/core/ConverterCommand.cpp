/*
 * Builds the converter call twice: as display text with quoted paths, and as a real argument list,
 * where the switches split on spaces and each path stays one argument even when it contains
 * spaces.
 */
#include "ConverterCommand.h"

namespace zorb3d {

ConverterCommandLine BuildConverterCommand(const QString& converterPath, const QString& switches,
                                           const QString& documentPath, const QString& packagePath) {
  ConverterCommandLine line;
  // The switches end with a space, so none is added before the first quote.
  line.text = converterPath + u' ' + switches + u'"' + documentPath + u'"' + QStringLiteral(" \"") + packagePath + u'"';
  line.command.program = converterPath;
  line.command.arguments = switches.split(u' ', Qt::SkipEmptyParts);
  line.command.arguments << documentPath << packagePath;
  return line;
}

}  // namespace zorb3d
