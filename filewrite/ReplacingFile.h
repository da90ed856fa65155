#pragma once
// Writes checked to the last byte. A file is written under a temporary name beside its target,
// synced, and renamed over the target only when every byte is in place: a short write, a full
// disk, a file size limit or a failed sync leaves the old file untouched and the temporary file
// removed. Failures are the system's error numbers (errno values), 0 meaning success.
#include <cstddef>
#include <string>
#include <string_view>

namespace filewrite {

enum class Sync {
  kFile,  // the file reaches the disk before it replaces the target
  kNone,  // for new copies that replace nothing (a folder being filled); writes are still checked
};

enum class Links {
  kFollow,   // a symbolic link at the target is written through: the file it names is replaced
  kReplace,  // the link itself is replaced by the new file
};

class ReplacingFile {
 public:
  // Creates the temporary file; Error() tells when that failed.
  explicit ReplacingFile(const std::string& target, Sync sync = Sync::kFile, Links links = Links::kFollow);
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  // Removes the temporary file unless Commit succeeded.
  ~ReplacingFile();

  // Writes every byte, unbuffered; false once anything failed.
  bool Write(const void* data, std::size_t size);
  bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
  // Syncs and closes the file without replacing the target yet, so that several files can be
  // complete before any of them replaces its target; false on any failure.
  bool Finish();
  // Finishes and renames over the target; false (target untouched) on any failure.
  bool Commit();
  // Drops what was written; the target stays as it was.
  void Cancel();
  // The permission bits the file will have (by default those of the target it replaces).
  void SetPermissions(unsigned mode);

  int Error() const { return error_; }
  // The file that is (or would be) replaced: the target, or where a symbolic link target points.
  const std::string& Target() const { return target_; }

 private:
  void Fail(int error);

  std::string target_;
  std::string temporary_;
  Sync sync_;
  int fd_ = -1;
  int error_ = 0;
};

// Replaces `target` by `bytes`. Returns 0 or the error number.
int WriteFile(const std::string& target, std::string_view bytes, Sync sync = Sync::kFile);

// Replaces `target` by a copy of `source` (its bytes and permission bits), read in fixed-size
// pieces. Copying a file onto itself keeps it. Returns 0 or the error number (of reading or of
// writing).
int CopyFile(const std::string& source, const std::string& target, Sync sync = Sync::kFile,
             Links links = Links::kFollow);

// Writes a copy of `source` (its bytes and permission bits) into `out`, which is not committed.
// Returns 0 or the error number; a read error is not recorded in `out`, so drop it then.
int CopyInto(const std::string& source, ReplacingFile& out);

// True when both paths name the same existing file.
bool SameFile(const std::string& first, const std::string& second);

// Writes every byte to an open descriptor, retrying short writes and interruptions.
// Returns 0 or the error number.
int WriteAll(int fd, const void* data, std::size_t size);

// Syncs the descriptor when it is a regular file (standard output redirected to a file, say).
// Returns 0 or the error number.
int SyncIfFile(int fd);

// The system's text for an error number.
std::string Reason(int error);

}  // namespace filewrite
