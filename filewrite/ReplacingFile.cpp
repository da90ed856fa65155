/*
 * Replaces a file by writing a temporary sibling and renaming it over the target only after every
 * byte was written and, when asked, synced. ReplacingFile keeps the first error number in error_;
 * once it is set, later writes and the rename are skipped, so callers may check once at the end.
 * Finish closes the file without renaming it. Commit finishes and renames. Cancel or the
 * destructor removes a temporary file that was never renamed. WriteFile, CopyInto and CopyFile
 * build on the class, while WriteAll and SyncIfFile work on raw descriptors.
 */
#include "ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace filewrite {
namespace {

// Each CopyInto call copies through a 256 KiB heap buffer.
constexpr std::size_t kCopyPiece = std::size_t{1} << 18;
constexpr std::size_t kLongestName = NAME_MAX;

// Paths are split at the last '/': "a/b" gives "a", "/b" gives "/", and "b" gives ".".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A symbolic link is written through: its target file is replaced, the link stays.
std::string ResolveLink(const std::string& target) {
  struct stat status {};
  if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
  // realpath follows the whole chain of links; when it fails, as for a dangling link, the link
  // path itself is kept and the link gets replaced.
  std::unique_ptr<char, decltype(&std::free)> resolved(realpath(target.c_str(), nullptr), &std::free);
  return resolved ? std::string(resolved.get()) : target;
}

std::string UniqueSuffix() {
  static std::atomic<unsigned> counter{0};
  // Mixing the clock, the process id and a per-process counter varies the suffix between calls and
  // processes, and O_EXCL in the constructor catches any collision; the value is cut to 24 bits
  // and printed as six hex digits.
  const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  char text[32];
  std::snprintf(
      text, sizeof text, "%06llx",
      (now ^ (static_cast<unsigned long long>(getpid()) << 20) ^ (counter.fetch_add(1) * 0x9E3779B9ull)) & 0xFFFFFFull);
  return text;
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // the rename is done either way; a folder that cannot sync changes nothing
  close(fd);
}

}  // namespace

ReplacingFile::ReplacingFile(const std::string& target, Sync sync, Links links)
    : target_(links == Links::kFollow ? ResolveLink(target) : target), sync_(sync) {
  struct stat status {};
  // With kReplace a link at the target is examined itself, so only a real folder is refused;
  // status stays zeroed when nothing exists, which later reads as not a regular file.
  const int found = links == Links::kFollow ? stat(target_.c_str(), &status) : lstat(target_.c_str(), &status);
  if (found == 0 && S_ISDIR(status.st_mode)) {
    error_ = EISDIR;
    return;
  }
  // ".<name>.xxxxxx" beside the target; for a name near the longest a folder takes, ".zorb3d-xxxxxx".
  const std::string name = NameOf(target_);
  const std::string prefix =
      FolderOf(target_) + (name.size() + 8 <= kLongestName ? "/." + name + "." : std::string("/.zorb3d-"));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = prefix + UniqueSuffix();
    // An existing file (EEXIST) counts as a collision and a new suffix is tried, up to 100 times;
    // any other error stops the loop and is kept in error_.
    fd_ = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temporary_ = candidate;
      // An existing target keeps its permissions; a new one gets the usual ones.
      if (S_ISREG(status.st_mode) && fchmod(fd_, status.st_mode & 07777) != 0) Fail(errno);
      return;
    }
    if (errno != EEXIST) break;
  }
  error_ = errno;
}

ReplacingFile::~ReplacingFile() { Cancel(); }

void ReplacingFile::Fail(int error) {
  // Only the first failure is kept, and an error number of 0 is stored as EIO, so a failure never
  // reads as success.
  if (error_ == 0) error_ = error ? error : EIO;
}

bool ReplacingFile::Write(const void* data, std::size_t size) {
  if (error_ != 0 || fd_ < 0) return false;
  const int failure = WriteAll(fd_, data, size);
  if (failure != 0) Fail(failure);
  return error_ == 0;
}

void ReplacingFile::SetPermissions(unsigned mode) {
  if (error_ == 0 && fd_ >= 0 && fchmod(fd_, mode & 07777) != 0) Fail(errno);
}

bool ReplacingFile::Finish() {
  // Calling Finish after Commit or Cancel, with nothing open and no temporary file left, reports
  // EBADF.
  if (error_ == 0 && fd_ < 0 && temporary_.empty()) Fail(EBADF);
  if (fd_ >= 0) {
    // A file that failed to write is not synced, but it is always closed.
    if (error_ == 0 && sync_ == Sync::kFile && fsync(fd_) != 0) Fail(errno);
    if (close(fd_) != 0) Fail(errno);
    fd_ = -1;
  }
  return error_ == 0;
}

bool ReplacingFile::Commit() {
  Finish();
  // Finish keeps the temporary name, so the file is still there to rename; on any failure Cancel
  // unlinks it.
  if (error_ == 0 && std::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
  if (error_ != 0) {
    Cancel();
    return false;
  }
  temporary_.clear();
  // Syncing the folder makes the rename itself reach the disk.
  if (sync_ == Sync::kFile) SyncFolder(FolderOf(target_));
  return true;
}

void ReplacingFile::Cancel() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    temporary_.clear();
  }
}

int WriteFile(const std::string& target, std::string_view bytes, Sync sync) {
  ReplacingFile file(target, sync);
  file.Write(bytes);
  file.Commit();
  return file.Error();
}

bool SameFile(const std::string& first, const std::string& second) {
  struct stat one {};
  struct stat two {};
  return stat(first.c_str(), &one) == 0 && stat(second.c_str(), &two) == 0 && one.st_dev == two.st_dev &&
         one.st_ino == two.st_ino;
}

int CopyInto(const std::string& source, ReplacingFile& out) {
  const int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  struct stat from {};
  // Only regular files are copied: a folder gives EISDIR, and anything else, such as a pipe or a
  // device, gives EINVAL.
  int error = fstat(in, &from) != 0 ? errno : S_ISDIR(from.st_mode) ? EISDIR : S_ISREG(from.st_mode) ? 0 : EINVAL;
  if (error == 0) out.SetPermissions(from.st_mode);
  std::unique_ptr<char[]> piece(error == 0 ? new char[kCopyPiece] : nullptr);
  while (error == 0 && out.Error() == 0) {
    const ssize_t got = read(in, piece.get(), kCopyPiece);
    // Interrupted reads are retried; a read of 0 bytes is the end of the file.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    out.Write(piece.get(), static_cast<std::size_t>(got));
  }
  close(in);
  return error != 0 ? error : out.Error();
}

int CopyFile(const std::string& source, const std::string& target, Sync sync, Links links) {
  // When both paths name one file, nothing is written or renamed and 0 is returned.
  if (links == Links::kFollow && SameFile(source, target)) return 0;  // nothing to copy
  ReplacingFile out(target, sync, links);
  const int error = CopyInto(source, out);
  if (error != 0) return error;  // `out` is dropped: the target stays
  out.Commit();
  return out.Error();
}

int WriteAll(int fd, const void* data, std::size_t size) {
  const char* next = static_cast<const char*>(data);
  while (size > 0) {
    // Each write is capped at SSIZE_MAX so that its result fits in ssize_t; a write of 0 bytes
    // reports EIO instead of looping forever.
    const ssize_t written = write(fd, next, size > SSIZE_MAX ? SSIZE_MAX : size);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno ? errno : EIO;
    if (written == 0) return EIO;
    next += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

int SyncIfFile(int fd) {
  struct stat status {};
  // Pipes and terminals count as success without a sync.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  return fsync(fd) == 0 ? 0 : errno;
}

std::string Reason(int error) { return std::strerror(error); }

}  // namespace filewrite
