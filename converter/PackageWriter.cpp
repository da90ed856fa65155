#include "PackageWriter.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "Base64.h"
#include "ConversionError.h"

namespace o3dconverter {
namespace {

using nlohmann::json;

std::string gltfText(const Package& package, const ConversionOptions& options) {
  return package.gltf.dump(options.prettyPrint ? 2 : -1, ' ', false, json::error_handler_t::replace);
}

la_ssize_t appendToVector(struct archive*, void* context, const void* data, size_t size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* begin = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), begin, begin + size);
  return static_cast<la_ssize_t>(size);
}

void addEntry(archive* tar, const std::string& name, const void* data, std::size_t size) {
  std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), archive_entry_free);
  archive_entry_set_pathname(entry.get(), name.c_str());
  archive_entry_set_size(entry.get(), static_cast<la_int64_t>(size));
  archive_entry_set_filetype(entry.get(), AE_IFREG);
  archive_entry_set_perm(entry.get(), 0644);
  archive_entry_set_mtime(entry.get(), 0, 0);
  if (archive_write_header(tar, entry.get()) != ARCHIVE_OK ||
      archive_write_data(tar, data, size) != static_cast<la_ssize_t>(size)) {
    throw ConversionError(std::string("cannot build the package archive: ") + archive_error_string(tar));
  }
}

std::vector<std::uint8_t> gzipTar(const Package& package, const std::string& gltf) {
  std::vector<std::uint8_t> bytes;
  std::unique_ptr<archive, decltype(&archive_write_free)> tar(archive_write_new(), archive_write_free);
  // Geometry compresses little beyond the fastest level; the time is better spent elsewhere.
  if (archive_write_set_format_ustar(tar.get()) != ARCHIVE_OK ||
      archive_write_add_filter_gzip(tar.get()) != ARCHIVE_OK ||
      archive_write_set_filter_option(tar.get(), "gzip", "compression-level", "1") != ARCHIVE_OK ||
      archive_write_set_bytes_in_last_block(tar.get(), 1) != ARCHIVE_OK ||
      archive_write_open(tar.get(), &bytes, nullptr, appendToVector, nullptr) != ARCHIVE_OK) {
    throw ConversionError(std::string("cannot build the package archive: ") + archive_error_string(tar.get()));
  }
  addEntry(tar.get(), "scene.gltf", gltf.data(), gltf.size());
  for (const PackageFile& file : package.files) addEntry(tar.get(), file.name, file.bytes.data(), file.bytes.size());
  if (archive_write_close(tar.get()) != ARCHIVE_OK) {
    throw ConversionError(std::string("cannot build the package archive: ") + archive_error_string(tar.get()));
  }
  return bytes;
}

// A file written under a temporary name in the target's folder, renamed into place by commit().
class PendingFile {
 public:
  PendingFile(const std::string& target, const void* data, std::size_t size) : target_(target) {
    std::string pattern = target + ".partial-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) throw ConversionError("cannot write " + target + ": " + std::strerror(errno));
    temporary_ = pattern;
    const auto* cursor = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
      const ssize_t written = ::write(fd, cursor, left);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        const int error = errno;
        ::close(fd);
        throw ConversionError("cannot write " + target + ": " + std::strerror(error ? error : EIO));
      }
      cursor += written;
      left -= static_cast<std::size_t>(written);
    }
    if (::fchmod(fd, 0644) != 0 || ::close(fd) != 0) {
      throw ConversionError("cannot write " + target + ": " + std::strerror(errno));
    }
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() {
    if (!temporary_.empty()) std::remove(temporary_.c_str());
  }

  void commit() {
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
      throw ConversionError("cannot write " + target_ + ": " + std::strerror(errno));
    }
    temporary_.clear();
  }

 private:
  std::string target_;
  std::string temporary_;
};

}  // namespace

std::vector<std::uint8_t> packageBytes(const Package& package, const ConversionOptions& options) {
  const std::string gltf = gltfText(package, options);
  if (options.jsonOnly) return {gltf.begin(), gltf.end()};
  return gzipTar(package, gltf);
}

std::string companionScript(const std::string& packageName, const std::vector<std::uint8_t>& bytes) {
  const std::string name = json(packageName).dump(-1, ' ', true, json::error_handler_t::replace);
  return "// Package data for scene pages opened from disk.\no3djs.io.packageArrived(" + name + ", \"" +
         encodeBase64(bytes) + "\");\n";
}

void writePackageFiles(const Package& package, const std::string& outputPath, const ConversionOptions& options) {
  if (std::filesystem::is_directory(outputPath)) throw ConversionError("cannot write " + outputPath + ": a folder");
  const std::vector<std::uint8_t> bytes = packageBytes(package, options);
  const std::string script = companionScript(std::filesystem::path(outputPath).filename().string(), bytes);
  const std::string scriptPath = outputPath + ".js";
  PendingFile packageFile(outputPath, bytes.data(), bytes.size());
  PendingFile scriptFile(scriptPath, script.data(), script.size());
  scriptFile.commit();
  try {
    packageFile.commit();
  } catch (...) {
    std::remove(scriptPath.c_str());
    throw;
  }
}

}  // namespace o3dconverter
