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

class ReplacingFile {
 public:
  // Creates the temporary file; Error() tells when that failed.
  explicit ReplacingFile(const std::string& target, Sync sync = Sync::kFile);
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  // Removes the temporary file unless Commit succeeded.
  ~ReplacingFile();

  // Writes every byte, unbuffered; false once anything failed.
  bool Write(const void* data, std::size_t size);
  bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
  // Syncs what was written so far, whatever the Sync choice: files that replace their targets
  // together are each on the disk before the first is renamed. False once anything failed.
  bool SyncToDisk();
  // Syncs, closes and renames over the target; false (target untouched) on any failure.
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
// pieces. Returns 0 or the error number (of reading or of writing).
int CopyFile(const std::string& source, const std::string& target, Sync sync = Sync::kFile);

// Writes every byte to an open descriptor, retrying short writes and interruptions.
// Returns 0 or the error number.
int WriteAll(int fd, const void* data, std::size_t size);

// Syncs the descriptor when it is a regular file (standard output redirected to a file, say).
// Returns 0 or the error number.
int SyncIfFile(int fd);

// The system's text for an error number.
std::string Reason(int error);

}  // namespace filewrite
