#pragma once
// Runs one external command at a time with its console output captured; the caller's thread
// keeps handling events while it waits. No shell is involved: the program and its arguments
// are passed as they are, so no text in them can start anything else.
#include <QStringList>

#include "PublisherState.h"

namespace zorb3d {

struct Command {
  QString program;
  QStringList arguments;
  QString standardInputFile;   // empty: none
  QString standardOutputFile;  // empty: captured with standard error
};

// Exit code of a program that could not be started, as a shell reports it.
inline constexpr std::uint32_t kCannotStartExitCode = 127;
// Exit code of a program that ended abnormally (killed by a signal).
inline constexpr std::uint32_t kCrashExitCode = 255;

// Runs the command in runner.RunnerWorkDir and waits for it. Afterwards RunnerOutput holds
// everything it wrote (standard output and error in arrival order), RunnerExitCode its exit code
// (127 with a message in RunnerOutput when it could not start, 255 when it crashed),
// and RunnerDone is true. Returns false without running anything when a command of the same
// runner state (one per process) already runs.
bool RunCommand(RunnerState& runner, const Command& command);

}  // namespace zorb3d
