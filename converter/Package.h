#pragma once
// What a conversion produces before it is written: the glTF JSON and the files it names.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace o3dconverter {

struct PackageFile {
  std::string name;  // path inside the archive, e.g. "scene.bin", "textures/texture0.png"
  std::string mimeType;
  std::vector<std::uint8_t> bytes;
};

struct Package {
  nlohmann::json gltf;
  std::vector<PackageFile> files;  // the buffer and the images, in the order the JSON names them
  std::vector<std::string> warnings;
  std::size_t triangleCount = 0;
};

}  // namespace o3dconverter
