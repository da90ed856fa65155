#pragma once
// The subcommands of zorb3d-cli and what they share: parsed arguments and exit codes.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace zorb3d::cli {

enum ExitCode { kSucceeded = 0, kDeclined = 1, kFailed = 2 };

// A subcommand's arguments: options ("--name" with or without a value) and positional values.
class Arguments {
 public:
  // `valued` names the options that take a value; throws an Error for an unknown option or a
  // missing value.
  Arguments(const QStringList& arguments, const QStringList& flags, const QStringList& valued);

  bool Has(const QString& option) const { return flags_.contains(option) || values_.contains(option); }
  std::optional<QString> Value(const QString& option) const;
  const QStringList& Positional() const { return positional_; }

 private:
  QStringList flags_;
  QHash<QString, QString> values_;
  QStringList positional_;
};

// Runs a subcommand; an Error or a lack of memory becomes one line on standard error and kFailed.
int RunReportingErrors(int (*command)(const QStringList&), const QStringList& arguments);

// Runs `zorb3d-cli <subcommand> ...`; returns the exit code.
int Run(const QStringList& arguments);

}  // namespace zorb3d::cli
