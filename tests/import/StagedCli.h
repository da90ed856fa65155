#pragma once
// Runs the staged zorb3d-cli for process tests.
#include <QProcess>
#include <QStringList>

#include "TempDir.h"

namespace zorb3d::testing {

struct CliRun {
  int exitCode = -1;
  QStringList out;
  QString err;
};

inline const QString kStagedCli = QStringLiteral(ZORB3D_STAGE_DIR "/zorb3d-cli");

// Runs the staged zorb3d-cli with a home of its own (so the local layout and its converter count);
// or another program, such as a shell that runs it with arguments made of bytes.
inline CliRun Cli(const TempDir& home, const QStringList& arguments, const QString& program = kStagedCli) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.remove("XDG_DOCUMENTS_DIR");
  process.setProcessEnvironment(env);
  process.start(program, arguments);
  process.waitForFinished(120000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
          QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace zorb3d::testing
