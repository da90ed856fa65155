/*
 * Turns a material's texture reference into PNG or JPEG bytes, trying an embedded scene texture
 * first, then a base64 data URI, then files on disk. For files, textureCandidates builds the paths
 * to try from the reference. textureFiles keeps only those that exist inside the document's model
 * folders, checked both before and after links are resolved. loadTextureImage reads the kept files
 * in order until one decodes. toWebImage passes JPEG and PNG bytes through once the decoder
 * accepts their header, and re-encodes any other decodable format as PNG.
 */
#include "TextureImages.h"

#include <assimp/scene.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Base64.h"
#include "ModelFolders.h"

namespace o3dconverter {
namespace fs = std::filesystem;
namespace {

// Files larger than this (256 MiB), and empty files, are not read at all.
constexpr std::uintmax_t kMaxImageFileBytes = 256u << 20;

// Decodes each %XX with two hex digits into one byte and copies everything else, so "a%20b"
// becomes "a b"; a '%' without two hex digits after it, as in "50%" or "%4", is kept as it stands.
std::string percentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The path itself when it exists, else a file in its folder whose name differs only in letter case.
std::optional<fs::path> existingIgnoringCase(const fs::path& path) {
  std::error_code error;
  if (fs::is_regular_file(path, error)) return path;
  // A bare name is looked up in the current folder.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string wanted = lowerCase(path.filename().string());
  // A directory error ends the scan with no match instead of throwing; the first case-insensitive
  // match in directory order wins, and it must itself be a regular file.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (lowerCase(it->path().filename().string()) == wanted && fs::is_regular_file(it->path(), error)) {
      return it->path();
    }
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> readImageFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size == 0 || size > kMaxImageFileBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.eof() && in.fail()) return std::nullopt;
  return bytes;
}

bool hasPrefix(const std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::optional<TextureImage> reencodedAsPng(const std::vector<std::uint8_t>& bytes) {
  int width = 0, height = 0, channels = 0;
  // Asking for 0 channels keeps the source's own channel count, which is passed unchanged to the
  // writer with a row stride of width * channels.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 0);
  if (!pixels) return std::nullopt;
  TextureImage image{"image/png", {}};
  // Collects the encoder's output pieces, in order, into image.bytes through the context pointer.
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), begin, begin + size);
  };
  const int written = stbi_write_png_to_func(append, &image.bytes, width, height, channels, pixels, width * channels);
  // The pixels are freed before the result is checked, so both outcomes release them.
  stbi_image_free(pixels);
  if (!written) return std::nullopt;
  return image;
}

}  // namespace

// For "textures/wood.png" this gives documentFolder/textures/wood.png, then
// documentFolder/wood.png; for "C:\tex\wood.png" the drive path is not used, so only
// documentFolder/wood.png is returned.
std::vector<fs::path> textureCandidates(const std::string& reference, const fs::path& documentFolder) {
  std::string text = percentDecoded(reference);
  if (lowerCase(text.substr(0, 5)) == "file:") {
    text.erase(0, 5);
    while (text.starts_with("//")) text.erase(0, 1);
  }
  std::replace(text.begin(), text.end(), '\\', '/');
  std::vector<fs::path> candidates;
  if (text.empty()) return candidates;
  const bool windowsDrive = text.size() > 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
  const fs::path asPath = windowsDrive ? fs::path(text.substr(2)) : fs::path(text);
  if (!windowsDrive) candidates.push_back(asPath.is_absolute() ? asPath : documentFolder / asPath);
  const fs::path name = asPath.filename();
  // A reference ending in ".", ".." or a separator has no usable file name and adds no second
  // candidate.
  if (!name.empty() && name != "." && name != "..") candidates.push_back(documentFolder / name);
  return candidates;
}

std::optional<TextureImage> toWebImage(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return std::nullopt;
  // The signatures only choose between passing the bytes through and re-encoding them; whether
  // they decode at all is decided by the decoder's header probe, which also rejects zero-sized
  // images.
  const bool jpeg = hasPrefix(bytes, {0xFF, 0xD8, 0xFF});
  const bool png = hasPrefix(bytes, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
  int width = 0, height = 0, channels = 0;
  const bool decodable =
      stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels);
  if (!decodable || width <= 0 || height <= 0) return std::nullopt;
  if (jpeg) return TextureImage{"image/jpeg", bytes};
  if (png) return TextureImage{"image/png", bytes};
  return reencodedAsPng(bytes);
}

TextureFiles textureFiles(const std::string& reference, const fs::path& documentFolder) {
  const modelfolders::ModelFolders folders(documentFolder);
  TextureFiles found;
  for (const fs::path& candidate : textureCandidates(reference, documentFolder)) {
    // This check runs before the file is looked up, so no folder outside the model folders is
    // listed.
    if (!folders.Contains(candidate)) {
      found.outside = true;
      continue;
    }
    const std::optional<fs::path> file = existingIgnoringCase(candidate);
    if (!file) continue;
    std::error_code error;
    // A file reached through a link that leads out of the folders is rejected here, even though
    // its unresolved path passed the first check.
    const fs::path real = fs::canonical(*file, error);
    if (error || !folders.Contains(real)) {
      found.outside = true;
      continue;
    }
    found.files.push_back(real);
  }
  return found;
}

TextureLoad loadTextureImage(const std::string& reference, const fs::path& documentFolder, const aiScene& scene) {
  // When the scene has an embedded texture for this reference, it is the only source tried.
  if (const aiTexture* embedded = scene.GetEmbeddedTexture(reference.c_str())) {
    if (embedded->mHeight != 0) return {};  // raw texel arrays are not used by COLLADA documents
    // With mHeight 0, pcData holds a compressed image file of mWidth bytes.
    const auto* begin = reinterpret_cast<const std::uint8_t*>(embedded->pcData);
    return {toWebImage(std::vector<std::uint8_t>(begin, begin + embedded->mWidth))};
  }
  if (lowerCase(reference.substr(0, 5)) == "data:") {  // data:image/png;base64,...
    const std::size_t comma = reference.find(',');
    // Only base64 payloads are accepted: "data:image/png;base64,..." passes, while "data:,abc" or
    // a URI without a comma yields no image.
    if (comma == std::string::npos || !lowerCase(reference.substr(0, comma)).ends_with(";base64")) return {};
    const auto bytes = decodeBase64(std::string_view(reference).substr(comma + 1));
    return {bytes ? toWebImage(*bytes) : std::nullopt};
  }
  const TextureFiles found = textureFiles(reference, documentFolder);
  // An unreadable or undecodable candidate just moves on to the next one.
  for (const fs::path& file : found.files) {
    if (const auto bytes = readImageFile(file)) {
      if (auto image = toWebImage(*bytes)) return {std::move(image)};
    }
  }
  // outside is reported only when no candidate gave an image.
  return {std::nullopt, found.outside};
}

}  // namespace o3dconverter
