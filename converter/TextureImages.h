#pragma once
// Finds the image files that a document's materials name and turns them into PNG or JPEG bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct aiScene;

namespace o3dconverter {

struct TextureImage {
  std::string mimeType;  // "image/png" or "image/jpeg"
  std::vector<std::uint8_t> bytes;
};

// The places a texture reference may point to, in the order they are tried: the reference as a
// path (backslashes as separators, %XX decoded, a file: prefix dropped) relative to the document's
// folder or absolute, then its file name alone in the document's folder. Letter case of the last
// component is ignored when the exact name does not exist.
std::vector<std::filesystem::path> textureCandidates(const std::string& reference,
                                                     const std::filesystem::path& documentFolder);

// The candidates of a reference that exist as files in the document's model folders
// (modelfolders::ModelFolders), with links resolved, in the order they are tried. `outside` tells
// that a candidate was left out unread because it lies elsewhere.
struct TextureFiles {
  std::vector<std::filesystem::path> files;
  bool outside = false;
};
TextureFiles textureFiles(const std::string& reference, const std::filesystem::path& documentFolder);

struct TextureLoad {
  std::optional<TextureImage> image;
  bool outside = false;  // as in TextureFiles
};

// Loads the image a reference names, from the document's model folders only. JPEG and PNG keep
// their bytes; other formats the decoder knows (BMP, TGA, GIF, PSD, ...) become PNG. Embedded
// textures ("*0") come from the scene, base64 data URIs from the reference itself. No image when
// no readable one is found.
TextureLoad loadTextureImage(const std::string& reference, const std::filesystem::path& documentFolder,
                             const aiScene& scene);

// Any image bytes -> PNG or JPEG bytes, or nothing when they do not decode.
std::optional<TextureImage> toWebImage(const std::vector<std::uint8_t>& bytes);

}  // namespace o3dconverter
