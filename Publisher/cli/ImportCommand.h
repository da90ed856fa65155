#pragma once
// `zorb3d-cli import`: the publisher's import of one model, without windows.
#include <QString>
#include <QStringList>

#include "PublisherState.h"

namespace zorb3d::cli {

class Arguments;

// The workspace and tool paths as the publisher chooses them; --workspace replaces the workspace.
WorkspacePaths WorkspaceFromArguments(const Arguments& arguments);

// The subcommand's usage line. Each converter switch is an option: "--json-only" turns
// "-json-only" on, "--no-pretty-print" turns off "-pretty-print", which is on by default;
// --switches replaces the whole switch text.
QString ImportUsage();

// Prints every status line and message on standard output. Exit code 0 when the package (and
// the page) were made, 1 when the import failed or was refused, 2 with a one-line error on
// standard error for a wrong command line.
int RunImport(const QStringList& arguments);

}  // namespace zorb3d::cli
