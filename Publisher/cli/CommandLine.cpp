/*
 * Dispatches zorb3d-cli's first argument to one of four subcommands in a fixed table, each entry
 * holding a usage function and a runner. A missing or unknown name prints every usage line to
 * standard error and gives kFailed. Arguments splits a subcommand's remaining arguments into
 * flags, valued options and positionals. RunReportingErrors wraps a runner so that an Error or
 * bad_alloc becomes one line and kFailed.
 */
#include "CommandLine.h"

#include <QHash>
#include <array>

#include "ConsoleStatusChannels.h"
#include "Errors.h"
#include "ImportCommand.h"
#include "SceneCommands.h"
#include "TranslateCommand.h"

namespace zorb3d::cli {

namespace {

struct Subcommand {
  const char* name;
  QString (*usage)();
  int (*run)(const QStringList& arguments);
};

// The table's order is both the order of the usage lines and the lookup order; names must match
// exactly.
constexpr std::array<Subcommand, 4> kSubcommands{{
    {"translate", TranslateUsage, RunTranslate},
    {"import", ImportUsage, RunImport},
    {"export", ExportUsage, RunExport},
    {"publish", PublishUsage, RunPublish},
}};

void PrintUsage() {
  ConsoleStatusChannels::WriteLine(stderr, QStringLiteral("usage:"));
  for (const Subcommand& command : kSubcommands)
    ConsoleStatusChannels::WriteLine(stderr, QStringLiteral("  zorb3d-cli ") + command.usage());
}

}  // namespace

Arguments::Arguments(const QStringList& arguments, const QStringList& flags, const QStringList& valued) {
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!argument.startsWith(QStringLiteral("--"))) {
      positional_ << argument;
    } else if (flags.contains(argument)) {
      flags_ << argument;
    } else if (valued.contains(argument)) {
      if (i + 1 == arguments.size()) throw Error(QStringLiteral("The option %1 needs a value").arg(argument));
      values_.insert(argument, arguments[++i]);
    } else {
      throw Error(QStringLiteral("Unknown option %1").arg(argument));
    }
  }
}

std::optional<QString> Arguments::Value(const QString& option) const {
  const auto found = values_.find(option);
  if (found == values_.end()) return std::nullopt;
  return *found;
}

int RunReportingErrors(int (*command)(const QStringList&), const QStringList& arguments) {
  QString problem;
  try {
    return command(arguments);
  } catch (const Error& error) {
    problem = error.text();
  } catch (const std::bad_alloc&) {
    problem = QStringLiteral("Not enough memory for the model");
  }
  // Flushing standard output first keeps buffered status lines ahead of the error line on a shared
  // terminal.
  std::fflush(stdout);
  ConsoleStatusChannels::WriteLine(stderr, problem);
  return kFailed;
}

int Run(const QStringList& arguments) {
  if (arguments.isEmpty()) {
    PrintUsage();
    return kFailed;
  }
  for (const Subcommand& command : kSubcommands)
    if (arguments.front() == QLatin1String(command.name)) return command.run(arguments.mid(1));
  ConsoleStatusChannels::WriteLine(stderr, QStringLiteral("Unknown command %1").arg(arguments.front()));
  PrintUsage();
  return kFailed;
}

}  // namespace zorb3d::cli
