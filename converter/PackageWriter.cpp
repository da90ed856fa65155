#include "PackageWriter.h"

#include <archive.h>
#include <archive_entry.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "Base64.h"
#include "ConversionError.h"
#include "ReplacingFile.h"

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

// Throws the error of a file that failed, naming the path it was written for.
void throwIfFailed(const filewrite::ReplacingFile& file, const std::string& path) {
  if (file.Error() != 0) throw ConversionError("cannot write " + path + ": " + filewrite::Reason(file.Error()));
}

// The file at `path`, when there is one, kept under a second name beside it (a hard link) while
// it is being replaced, so that restore() can put it back; the second name goes in the end.
class KeptFile {
 public:
  explicit KeptFile(const std::string& path) : path_(path) {
    const std::filesystem::path file(path);
    const std::string kept =
        (file.parent_path() / ("." + file.filename().string() + ".kept-" + std::to_string(::getpid()))).string();
    if (::link(path.c_str(), kept.c_str()) == 0) {
      kept_ = kept;
    } else {
      existed_ = errno != ENOENT;
    }
  }
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;
  ~KeptFile() {
    if (!kept_.empty()) ::unlink(kept_.c_str());
  }

  // Puts the kept file back, or removes the one at the path when there was none before.
  void restore() {
    if (!kept_.empty()) {
      if (std::rename(kept_.c_str(), path_.c_str()) == 0) kept_.clear();
    } else if (!existed_) {
      ::unlink(path_.c_str());
    }
  }

 private:
  std::string path_;
  std::string kept_;
  bool existed_ = false;  // though it could not be kept (a file system without hard links)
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
  // Both files whole on the disk before either replaces anything; a failure until then removes
  // the temporary files and leaves the earlier package and companion as they were.
  filewrite::ReplacingFile packageFile(outputPath);
  packageFile.Write(bytes.data(), bytes.size());
  packageFile.Finish();
  throwIfFailed(packageFile, outputPath);
  filewrite::ReplacingFile scriptFile(scriptPath);
  scriptFile.Write(script);
  scriptFile.Finish();
  throwIfFailed(scriptFile, scriptPath);
  // Then the companion, and the package: should the package fail to take its place, the earlier
  // companion comes back.
  KeptFile earlierScript(scriptFile.Target());
  if (!scriptFile.Commit()) throwIfFailed(scriptFile, scriptPath);
  if (!packageFile.Commit()) {
    earlierScript.restore();
    throwIfFailed(packageFile, outputPath);
  }
}

}  // namespace o3dconverter
