// Work run in a forked copy: a normal end, a throw and every crash signal are told apart.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "ChildRun.h"

using o3dconverter::endsNormallyInChild;

namespace {

// Not there, or ended and waiting to be reaped.
bool isRunning(pid_t pid) {
  // Reads /proc/<pid>/stat. The state letter sits two characters after the last ')', and rfind is
  // used because the process name may itself contain ')'. A missing entry, Z (zombie) and X (dead)
  // count as not running.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t nameEnd = line.rfind(')');
  return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] != 'Z' &&
         line[nameEnd + 2] != 'X';
}

// An exception escaping the work still counts as a normal end.
TEST(ChildRun, ReturningOrThrowingIsANormalEnd) {
  EXPECT_TRUE(endsNormallyInChild([] {}));
  EXPECT_TRUE(endsNormallyInChild([] { throw std::runtime_error("refused"); }));
}

TEST(ChildRun, ASignalIsAnAbnormalEnd) {
  // SIGKILL is included because it cannot be caught in the child, yet it must still be reported as
  // abnormal.
  for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGKILL}) {
    EXPECT_FALSE(endsNormallyInChild([signal] { ::raise(signal); })) << signal;
  }
}

TEST(ChildRun, AnExitOfItsOwnIsAnAbnormalEnd) {
  // _exit ends the child without the normal return path, and that is reported as abnormal.
  EXPECT_FALSE(endsNormallyInChild([] { ::_exit(3); }));
}

TEST(ChildRun, TheWorkRunsInAnotherProcess) {
  const pid_t self = ::getpid();
  int changed = 0;
  EXPECT_TRUE(endsNormallyInChild([&] {
    changed = 1;
    if (::getpid() == self) throw std::logic_error("same process");
  }));
  // The parent's variable stays 0 because the work changed the child's copy of memory. The throw
  // guards against the work running in this process.
  EXPECT_EQ(changed, 0);
}

TEST(ChildRun, TheWorkWritesNothing) {
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  // What the child writes before abort must not reach this process's captured standard output or
  // error.
  EXPECT_FALSE(endsNormallyInChild([] {
    std::fputs("noise\n", stderr);
    std::fputs("noise\n", stdout);
    std::fflush(nullptr);
    ::abort();
  }));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A forked caller runs the work. The work sends its own pid through the pipe and pauses. Killing
// the caller must make that copy end within 10 s.
TEST(ChildRun, TheCopyDiesWithTheCaller) {
  int channel[2];
  ASSERT_EQ(::pipe(channel), 0);
  const pid_t caller = ::fork();
  ASSERT_GE(caller, 0);
  if (caller == 0) {
    endsNormallyInChild([&] {
      const pid_t self = ::getpid();
      if (::write(channel[1], &self, sizeof self) == sizeof self) ::pause();
    });
    ::_exit(0);
  }
  ::close(channel[1]);
  pid_t copy = 0;
  // The read blocks until the copy has sent its pid, so the caller is killed only once the copy is
  // running.
  ASSERT_EQ(::read(channel[0], &copy, sizeof copy), static_cast<ssize_t>(sizeof copy));
  ::close(channel[0]);
  ::kill(caller, SIGKILL);
  ::waitpid(caller, nullptr, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (isRunning(copy) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const bool stillRunning = isRunning(copy);
  // A copy still alive is killed so it does not outlive the test.
  if (stillRunning) ::kill(copy, SIGKILL);
  EXPECT_FALSE(stillRunning);
}

}  // namespace
