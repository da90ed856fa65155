/*
 * Turns assimp materials into glTF materials and appends them, with their textures, images and one
 * shared sampler, to the Package it shares with the scene builder. materialFor caches per material
 * index and unlit flag. makeMaterial reads colours and factors and asks textureFor for a diffuse
 * texture; textureFor loads each distinct image reference only once through imageFor, and every
 * texture reuses the sampler from sampler(). Images become package files or, with jsonOnly, data
 * URIs.
 */
#include "GltfMaterials.h"

#include <assimp/material.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cmath>

#include "Base64.h"
#include "TextureImages.h"

namespace o3dconverter {
namespace {

using nlohmann::json;

constexpr int kLinear = 9729;
constexpr int kLinearMipmapLinear = 9987;

// Unlike the colour clamp in GltfBuilder, a non-finite value becomes 0 here.
float unit(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

// Blinn-Phong exponent -> glTF roughness.
float roughnessFromShininess(float shininess) {
  // Zero, negative or non-finite shininess means fully rough. Shininess 2 gives sqrt(0.5) ≈ 0.707,
  // and 98 gives sqrt(0.02) ≈ 0.141.
  if (!std::isfinite(shininess) || shininess <= 0.0f) return 1.0f;
  return unit(std::sqrt(2.0f / (shininess + 2.0f)));
}

// Returns the byte length of a multibyte sequence at `at`, judged from the lead byte and the
// continuation bytes that follow it. Returns 0 when the lead byte is not accepted, when the
// sequence runs past the end, or when a following byte is not of the form 10xxxxxx.
std::size_t utf8SequenceLength(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

// Drops ASCII control characters other than tab, and copies accepted sequences whole. Any other
// byte is re-encoded as two bytes: a lone 0xE9 becomes C3 A9.
std::string validUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (byte >= 0x20 || byte == '\t') out += static_cast<char>(byte);
      ++i;
    } else if (const std::size_t length = utf8SequenceLength(text, i)) {
      out.append(text, i, length);
      i += length;
    } else {
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
      ++i;
    }
  }
  return out;
}

GltfMaterials::GltfMaterials(const aiScene& scene, std::filesystem::path documentFolder,
                             const ConversionOptions& options, SamplerFilters documentFilters, Package& package)
    : scene_(scene),
      documentFolder_(std::move(documentFolder)),
      options_(options),
      documentFilters_(documentFilters),
      package_(package) {}

// The key includes the unlit flag, so one assimp material can yield two glTF materials, one of
// them carrying the unlit extension.
int GltfMaterials::materialFor(unsigned materialIndex, bool unlit) {
  const auto key = std::make_pair(materialIndex, unlit);
  if (auto found = materials_.find(key); found != materials_.end()) return found->second;
  json& list = package_.gltf["materials"];
  list.push_back(makeMaterial(materialIndex, unlit));
  const int index = static_cast<int>(list.size()) - 1;
  materials_[key] = index;
  return index;
}

json GltfMaterials::makeMaterial(unsigned materialIndex, bool unlit) {
  json material = json::object();
  json pbr = {{"metallicFactor", 0.0}};
  // An index outside the scene's materials gets a bare material with metallicFactor 0 and nothing
  // else.
  if (materialIndex >= scene_.mNumMaterials) {
    material["pbrMetallicRoughness"] = pbr;
    return material;
  }
  const aiMaterial& source = *scene_.mMaterials[materialIndex];
  if (aiString name; source.Get(AI_MATKEY_NAME, name) == AI_SUCCESS && name.length > 0) {
    material["name"] = validUtf8(name.C_Str());
  }
  aiColor4D diffuse(1, 1, 1, 1);
  source.Get(AI_MATKEY_COLOR_DIFFUSE, diffuse);
  float opacity = 1.0f;
  source.Get(AI_MATKEY_OPACITY, opacity);
  float shininess = 0.0f;
  source.Get(AI_MATKEY_SHININESS, shininess);
  int twoSided = 0;
  source.Get(AI_MATKEY_TWOSIDED, twoSided);

  const std::optional<json> texture = textureFor(materialIndex);
  // noCondition keeps the source colour and opacity as they are; an alpha below 1 switches to
  // blending.
  if (options_.noCondition) {
    const float alpha = unit(opacity);
    pbr["baseColorFactor"] = {unit(diffuse.r), unit(diffuse.g), unit(diffuse.b), alpha};
    if (alpha < 1.0f) material["alphaMode"] = "BLEND";
    if (twoSided) material["doubleSided"] = true;
  } else {
    // Conditioned for the scene runtime: opaque, both faces drawn, a texture shown as it is.
    if (texture) {
      // White factors leave the texture colours unchanged.
      pbr["baseColorFactor"] = {1.0, 1.0, 1.0, 1.0};
    } else {
      pbr["baseColorFactor"] = {unit(diffuse.r), unit(diffuse.g), unit(diffuse.b), 1.0};
    }
    material["doubleSided"] = true;
  }
  pbr["roughnessFactor"] = roughnessFromShininess(shininess);
  if (texture) pbr["baseColorTexture"] = *texture;
  material["pbrMetallicRoughness"] = pbr;
  if (aiColor3D emissive; source.Get(AI_MATKEY_COLOR_EMISSIVE, emissive) == AI_SUCCESS) {
    // A black emissive colour is left out.
    if (emissive.r > 0 || emissive.g > 0 || emissive.b > 0) {
      material["emissiveFactor"] = {unit(emissive.r), unit(emissive.g), unit(emissive.b)};
    }
  }
  if (unlit) {
    material["extensions"]["KHR_materials_unlit"] = json::object();
    json& used = package_.gltf["extensionsUsed"];
    // The extension name is added to extensionsUsed only once, however many unlit materials there
    // are.
    if (std::find(used.begin(), used.end(), "KHR_materials_unlit") == used.end()) used.push_back("KHR_materials_unlit");
  }
  return material;
}

// Only the first diffuse texture is used. A UV index of 1 is recorded as texCoord; 0 is left to
// glTF's default, and higher indices are dropped because only two UV channels are exported.
std::optional<json> GltfMaterials::textureFor(unsigned materialIndex) {
  const aiMaterial& source = *scene_.mMaterials[materialIndex];
  aiString reference;
  unsigned uvIndex = 0;
  if (source.GetTexture(aiTextureType_DIFFUSE, 0, &reference, nullptr, &uvIndex) != AI_SUCCESS) return std::nullopt;
  const int image = imageFor(reference.C_Str());
  if (image < 0) return std::nullopt;
  json& textures = package_.gltf["textures"];
  textures.push_back({{"source", image}, {"sampler", sampler()}});
  json info = {{"index", textures.size() - 1}};
  if (uvIndex > 0 && uvIndex < 2) info["texCoord"] = uvIndex;
  return info;
}

// Caches per reference string, failures included (as -1), so a missing texture is reported once.
// File names follow the position in "images": the third loaded image is textures/texture2.
int GltfMaterials::imageFor(const std::string& reference) {
  if (auto found = images_.find(reference); found != images_.end()) return found->second;
  const TextureLoad load = loadTextureImage(reference, documentFolder_, scene_);
  const std::optional<TextureImage>& loaded = load.image;
  if (!loaded) {
    package_.warnings.push_back(load.outside
                                    ? "Texture Skipped, Outside the Model's Folders: " + validUtf8(reference)
                                    : "texture not found or unreadable, converted without it: " + validUtf8(reference));
    return images_[reference] = -1;
  }
  json& images = package_.gltf["images"];
  const std::size_t number = images.size();
  json image = {{"mimeType", loaded->mimeType}};
  if (options_.jsonOnly) {
    image["uri"] = "data:" + loaded->mimeType + ";base64," + encodeBase64(loaded->bytes);
  } else {
    const std::string name =
        "textures/texture" + std::to_string(number) + (loaded->mimeType == "image/png" ? ".png" : ".jpg");
    image["uri"] = name;
    package_.files.push_back({name, loaded->mimeType, loaded->bytes});
  }
  images.push_back(image);
  return images_[reference] = static_cast<int>(number);
}

// Created on first use and shared by all textures; with keepFilters, a filter the document lacks
// is simply left out.
int GltfMaterials::sampler() {
  if (sampler_) return *sampler_;
  json sampler = json::object();
  if (options_.keepFilters) {
    if (documentFilters_.minFilter) sampler["minFilter"] = *documentFilters_.minFilter;
    if (documentFilters_.magFilter) sampler["magFilter"] = *documentFilters_.magFilter;
  } else {
    sampler["minFilter"] = kLinearMipmapLinear;
    sampler["magFilter"] = kLinear;
  }
  json& samplers = package_.gltf["samplers"];
  samplers.push_back(sampler);
  sampler_ = static_cast<int>(samplers.size()) - 1;
  return *sampler_;
}

}  // namespace o3dconverter
