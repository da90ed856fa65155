// libFuzzer target of the converter's reading step: the input is a COLLADA document, read in this
// process as o3dConverter reads it (without its child process and limits, so that a crash inside
// assimp stops the fuzzer), then built into a package in memory. Every input must end in a package
// or an exception that the converter reports in one line, never a crash or a sanitizer report.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

#include "CommandLine.h"
#include "DocumentReader.h"
#include "GltfBuilder.h"
#include "PackageWriter.h"

namespace {

// An empty folder: the textures a document names are missing, as in a damaged download.
const std::filesystem::path& DocumentFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("zorb3d-fuzz-dae-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = o3dconverter::toUtf8Document(std::string(reinterpret_cast<const char*>(data), size));
  if (text.empty()) return 0;
  o3dconverter::ConversionOptions options;
  options.jsonOnly = true;  // no archive: the JSON text is what is checked
  options.keepFilters = size % 2 == 0;
  try {
    const o3dconverter::ReadDocument document = o3dconverter::readColladaText(text);
    o3dconverter::packageBytes(o3dconverter::buildPackage(document, DocumentFolder(), options), options);
  } catch (const std::exception&) {
  }
  return 0;
}
