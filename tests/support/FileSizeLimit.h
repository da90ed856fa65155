#pragma once
// Makes every write of this process (and of the programs it starts) fail past `bytes` of a file,
// with EFBIG where a full disk fails with ENOSPC: RLIMIT_FSIZE with SIGXFSZ ignored. The old
// limit and signal disposition come back when it goes.
#include <sys/resource.h>

#include <csignal>

namespace zorb3d::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit old_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace zorb3d::testing
