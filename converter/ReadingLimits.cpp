/*
 * Applies time and memory bounds for as long as a ReadingLimits object lives. The constructor
 * writes the timeout message into a static buffer, installs a SIGALRM handler, arms the alarm, and
 * lowers the soft address-space limit when it is higher than wanted. The destructor cancels the
 * alarm and restores the earlier soft limit.
 */
#include "ReadingLimits.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace o3dconverter {
namespace {

// Prepared in advance because the signal handler uses only write and _exit.
char timeoutMessage[1024];
std::size_t timeoutMessageLength = 0;

void onTimeLimit(int) {
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, timeoutMessage, timeoutMessageLength);
  ::_exit(1);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceLimitWorks = false;  // the sanitizer reserves vast address space
#else
constexpr bool kAddressSpaceLimitWorks = true;
#endif

}  // namespace

unsigned ReadingLimits::timeLimitSeconds(std::uintmax_t documentBytes) {
  // A 5 MiB document gets 10 + 10 = 20 s; the extra time is capped at 3600 s.
  return 10 + static_cast<unsigned>(std::min<std::uintmax_t>(documentBytes / (512 * 1024), 3600));
}

std::uintmax_t ReadingLimits::memoryLimitBytes(std::uintmax_t documentBytes) {
  constexpr std::uintmax_t kBase = std::uintmax_t(1) << 30;
  // 1 GiB plus 48 bytes per document byte: 100 MiB allows 1 GiB + 4800 MiB.
  return kBase + std::min<std::uintmax_t>(documentBytes, std::uintmax_t(1) << 36) * 48;
}

ReadingLimits::ReadingLimits(std::uintmax_t documentBytes, const std::string& documentPath) {
  const unsigned seconds = timeLimitSeconds(documentBytes);
  std::string message = "o3dConverter: " + documentPath + ": reading the document did not end within " +
                        std::to_string(seconds) + " s (a damaged number or list?)\n";
  for (char& c : message) {
    // Every newline except the final one becomes a space, so the message stays on one line.
    if (c == '\r' || (c == '\n' && &c != &message.back())) c = ' ';
  }
  timeoutMessageLength = std::min(message.size(), sizeof timeoutMessage);
  std::memcpy(timeoutMessage, message.data(), timeoutMessageLength);
  struct sigaction action {};
  action.sa_handler = onTimeLimit;
  sigaction(SIGALRM, &action, nullptr);
  alarm(seconds);

  rlimit limit{};
  if (kAddressSpaceLimitWorks && getrlimit(RLIMIT_AS, &limit) == 0) {
    const rlim_t wanted = static_cast<rlim_t>(memoryLimitBytes(documentBytes));
    // The soft limit is only ever lowered, never raised.
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > wanted) {
      previousSoftLimit_ = limit.rlim_cur;
      limit.rlim_cur = wanted;
      memoryLimited_ = setrlimit(RLIMIT_AS, &limit) == 0;
    }
  }
}

ReadingLimits::~ReadingLimits() {
  alarm(0);
  if (memoryLimited_) {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0) {
      limit.rlim_cur = static_cast<rlim_t>(previousSoftLimit_);
      setrlimit(RLIMIT_AS, &limit);
    }
  }
}

}  // namespace o3dconverter
