#pragma once
// The converter's command line: its text as the user sees it and the command that runs.
#include "CommandRunner.h"

namespace zorb3d {

struct ConverterCommandLine {
  QString text;     // converter path, a space, the switches, "document" "package"
  Command command;  // the same as program and separate arguments
};

ConverterCommandLine BuildConverterCommand(const QString& converterPath, const QString& switches,
                                           const QString& documentPath, const QString& packagePath);

}  // namespace zorb3d
