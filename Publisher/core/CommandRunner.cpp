/*
 * Runs one QProcess under a local event loop so that the caller's events keep being handled. State
 * and results are kept in the shared RunnerState, and output is appended as it arrives and once
 * more after the end.
 */
#include "CommandRunner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(CommandRunner)
};

}  // namespace

bool RunCommand(RunnerState& runner, const Command& command) {
  // The flag matters because loop.exec below handles events, and one of them may try to start
  // another command meanwhile.
  if (runner.RunnerRunning) return false;
  runner.RunnerRunning = true;
  runner.RunnerDone = false;
  runner.RunnerOutput.clear();

  QProcess process;
  process.setProgram(command.program);
  process.setArguments(command.arguments);
  if (QFileInfo(runner.RunnerWorkDir).isDir()) process.setWorkingDirectory(runner.RunnerWorkDir);
  if (!command.standardInputFile.isEmpty()) process.setStandardInputFile(command.standardInputFile);
  // Without an output file both streams share one channel, which keeps their arrival order; with
  // one, only standard error is left to capture.
  if (command.standardOutputFile.isEmpty()) {
    process.setProcessChannelMode(QProcess::MergedChannels);
  } else {
    process.setStandardOutputFile(command.standardOutputFile);
    process.setProcessChannelMode(QProcess::SeparateChannels);
  }

  QEventLoop loop;
  const bool merged = process.processChannelMode() == QProcess::MergedChannels;
  auto collect = [&] {
    runner.RunnerOutput += merged ? process.readAllStandardOutput() : process.readAllStandardError();
  };
  QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, collect);
  QObject::connect(&process, &QProcess::readyReadStandardError, &loop, collect);
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);

  process.start();
  if (!process.waitForStarted(-1)) {
    runner.RunnerOutput += (command.program + QStringLiteral(": ") + process.errorString() + u'\n').toLocal8Bit();
    runner.RunnerExitCode = kCannotStartExitCode;
  } else {
    // The loop is entered only while the process runs, because only its finished signal ends the
    // loop.
    if (process.state() != QProcess::NotRunning) loop.exec();
    // Picks up output that arrived after the last readyRead handled in the loop.
    collect();
    if (process.exitStatus() == QProcess::CrashExit) {
      runner.RunnerOutput += (command.program + Texts::tr(" terminated abnormally") + u'\n').toLocal8Bit();
      runner.RunnerExitCode = kCrashExitCode;
    } else {
      runner.RunnerExitCode = static_cast<std::uint32_t>(process.exitCode());
    }
  }
  runner.RunnerDone = true;
  runner.RunnerRunning = false;
  return true;
}

}  // namespace zorb3d
