/*
 * Forks, runs the work in the child with its output silenced and its exceptions swallowed, and has
 * the parent wait for the child's status.
 */
#include "ChildRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "ConversionError.h"

namespace o3dconverter {
namespace {

[[noreturn]] void runAsChild(pid_t parent, const std::function<void()>& work) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The death signal is set only after fork, so a parent that had already ended would leave the
  // child running; exiting with 1 reports a failure instead.
  if (::getppid() != parent) ::_exit(1);  // the caller ended before the line above
  ::prctl(PR_SET_DUMPABLE, 0);
  const int nothing = ::open("/dev/null", O_WRONLY);
  if (nothing >= 0) {
    ::dup2(nothing, STDOUT_FILENO);
    ::dup2(nothing, STDERR_FILENO);
  }
  // A throw counts as a normal end, so the caller learns only of crashes; _exit skips the copied
  // process's destructors and buffered output.
  try {
    work();
  } catch (...) {
  }
  ::_exit(0);
}

}  // namespace

bool endsNormallyInChild(const std::function<void()>& work) {
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child < 0) throw ConversionError(std::string("cannot start a process: ") + std::strerror(errno));
  if (child == 0) runAsChild(parent, work);
  int status = 0;
  // A wait cut short by a signal is retried; only exit status 0 counts as success.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw ConversionError(std::string("cannot wait for a process: ") + std::strerror(errno));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace o3dconverter
