/*
 * Runs a command once and folds the run into Measure: the best wall time, the best CPU time, the
 * largest peak memory, and ok, which stays false once any run fails. The caller is expected to
 * start seconds and cpuSeconds high and ok true, since the mins and the && only ever lower them.
 */
#include "ProcessTimer.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace zorb3d::bench {

void RunOnce(const std::vector<std::string>& command, Measure& measure) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // The child's output and errors go to /dev/null, so they do not mix with the benchmark's own
    // output.
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // If exec fails, exit status 127 marks the run as not ok.
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 returns the usage of this child only.
  wait4(child, &status, 0, &usage);
  // Wall time includes the fork and the exec.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  measure.ok = measure.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  measure.seconds = std::min(measure.seconds, seconds);
  const auto toSeconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  measure.cpuSeconds = std::min(measure.cpuSeconds, toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime));
  // ru_maxrss is in kilobytes on Linux; dividing by 1024 gives megabytes.
  measure.peakMegabytes = std::max(measure.peakMegabytes, double(usage.ru_maxrss) / 1024.0);
}

}  // namespace zorb3d::bench
