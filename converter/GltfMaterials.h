#pragma once
// glTF materials, textures, images and samplers made from the document's materials.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "CommandLine.h"
#include "DocumentReader.h"
#include "Package.h"

struct aiScene;

namespace o3dconverter {

class GltfMaterials {
 public:
  GltfMaterials(const aiScene& scene, std::filesystem::path documentFolder, const ConversionOptions& options,
                SamplerFilters documentFilters, Package& package);

  // The glTF material for an assimp material; an unlit copy for meshes drawn without lighting.
  int materialFor(unsigned materialIndex, bool unlit);

 private:
  nlohmann::json makeMaterial(unsigned materialIndex, bool unlit);
  std::optional<nlohmann::json> textureFor(unsigned materialIndex);
  int imageFor(const std::string& reference);
  int sampler();

  const aiScene& scene_;
  std::filesystem::path documentFolder_;
  const ConversionOptions& options_;
  SamplerFilters documentFilters_;
  Package& package_;
  std::map<std::pair<unsigned, bool>, int> materials_;
  std::map<std::string, int> images_;  // reference -> image index, -1 when it could not be loaded
  std::optional<int> sampler_;
};

// Text from the document, possibly in a single-byte code page, as valid UTF-8 (bytes that are not
// UTF-8 are read as Latin-1).
std::string validUtf8(const std::string& text);

}  // namespace o3dconverter
