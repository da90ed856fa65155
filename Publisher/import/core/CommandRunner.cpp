/*
 * Runs one external command to its end while still serving events, and records its output and exit
 * code in the caller's RunnerState. A flag for the whole file refuses a second run, including one
 * started from an event handled while the first one waits; RunnerBusy reports that flag.
 */
#include "CommandRunner.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

namespace zorb3d {
namespace {
bool busy = false;
}  // namespace

bool RunnerBusy() { return busy; }

bool RunCommand(RunnerState& runner, const Command& command) {
  if (busy) return false;
  busy = true;
  runner.RunnerDone = false;
  runner.RunnerOutput.clear();

  QProcess process;
  process.setProgram(command.program);
  process.setArguments(command.arguments);
  // A working folder that does not exist is ignored, so the child inherits the current one.
  if (QFileInfo(runner.RunnerWorkDir).isDir()) process.setWorkingDirectory(runner.RunnerWorkDir);
  if (!command.standardInputFile.isEmpty()) process.setStandardInputFile(command.standardInputFile);
  // Without an output file, stdout and stderr merge into RunnerOutput; with one, stdout goes to
  // the file and only stderr is collected.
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
    // The process may have finished before the loop starts; exec would then wait for a finished
    // signal that has already passed.
    if (process.state() != QProcess::NotRunning) loop.exec();
    // A last read picks up output still buffered after the final readyRead signal.
    collect();
    if (process.exitStatus() == QProcess::CrashExit) {
      runner.RunnerOutput += (command.program + QStringLiteral(" terminated abnormally\n")).toLocal8Bit();
      runner.RunnerExitCode = kCrashExitCode;
    } else {
      runner.RunnerExitCode = static_cast<std::uint32_t>(process.exitCode());
    }
  }
  runner.RunnerDone = true;
  busy = false;
  return true;
}

}  // namespace zorb3d
