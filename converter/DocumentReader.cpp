/*
 * Loads a COLLADA file into an assimp scene. The bytes are read whole and UTF-16 is turned into
 * UTF-8. The text is then read once in a forked child, so that a library crash is caught there,
 * and again in this process for the scene that is returned. Each reading has assimp triangulate
 * and split meshes by primitive type, turns a failed read into a one-line ConversionError,
 * requires a root node and at least one triangle mesh, and takes the first texture filters from
 * the raw text.
 */
#include "DocumentReader.h"

#include <assimp/config.h>
#include <assimp/postprocess.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ChildRun.h"
#include "ConversionError.h"
#include "ReadingLimits.h"

namespace o3dconverter {
namespace {

std::string readWholeFile(const std::string& path) {
  std::error_code error;
  // A folder is refused before opening; the error_code form keeps a failed check from throwing.
  if (std::filesystem::is_directory(path, error)) throw ConversionError("a folder, not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ConversionError("cannot open the file");
  std::ostringstream content;
  content << in.rdbuf();
  // bad() flags a read error; an empty file passes here and is refused by the caller after
  // conversion.
  if (in.bad()) throw ConversionError("cannot read the file");
  return std::move(content).str();
}

// Encodes by range, one to four bytes: U+00E9 gives 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string utf16ToUtf8(const std::string& bytes, std::size_t start, bool bigEndian) {
  auto unitAt = [&](std::size_t i) -> char16_t {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? static_cast<char16_t>((a << 8) | b) : static_cast<char16_t>((b << 8) | a);
  };
  std::string out;
  out.reserve(bytes.size() / 2);
  // Units start at `start`, which is past any byte order mark; an odd last byte is ignored.
  for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
    char32_t code = unitAt(i);
    // A high surrogate followed by a low one is joined: D83D DE00 gives U+1F600. Any surrogate
    // left alone becomes U+FFFD.
    if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size()) {
      const char16_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;
    appendUtf8(out, code);
  }
  return out;
}

// Changes encoding="UTF-16" in the XML declaration to UTF-8.
void relabelDeclaration(std::string& text) {
  const std::size_t declarationEnd = text.starts_with("<?xml") ? text.find("?>") : std::string::npos;
  if (declarationEnd == std::string::npos) return;
  // Lower-casing keeps every offset, so the position found in the copy is used in the original;
  // only the declaration before ?> is searched.
  std::string lower = text.substr(0, declarationEnd);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::size_t at = lower.find("utf-16");
  if (at != std::string::npos) text.replace(at, 6, "UTF-8");
}

// Only an element written exactly as <name>, without attributes, is found, wherever it is in the
// text; white space inside its value is removed.
std::optional<std::string> firstElementText(const std::string& text, const std::string& element) {
  const std::string open = "<" + element + ">";
  const std::size_t start = text.find(open);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t end = text.find("</" + element + ">", start);
  if (end == std::string::npos) return std::nullopt;
  std::string value = text.substr(start + open.size(), end - start - open.size());
  std::erase_if(value, [](unsigned char c) { return std::isspace(c); });
  return value;
}

std::optional<int> glFilter(const std::optional<std::string>& name, bool magnification) {
  if (!name) return std::nullopt;
  static const std::pair<const char*, int> kFilters[] = {
      {"NEAREST", 9728},
      {"LINEAR", 9729},
      {"NEAREST_MIPMAP_NEAREST", 9984},
      {"LINEAR_MIPMAP_NEAREST", 9985},
      {"NEAREST_MIPMAP_LINEAR", 9986},
      {"LINEAR_MIPMAP_LINEAR", 9987},
  };
  // Names must match exactly, and an unknown name gives no filter. For magnification a mipmap name
  // keeps only its leading part: LINEAR_MIPMAP_NEAREST gives LINEAR, 9729.
  for (const auto& [text, value] : kFilters) {
    if (*name != text) continue;
    if (!magnification) return value;
    return name->starts_with("NEAREST") ? 9728 : 9729;  // magnification has no mipmaps
  }
  return std::nullopt;
}

}  // namespace

SamplerFilters documentSamplerFilters(const std::string& text) {
  return {glFilter(firstElementText(text, "minfilter"), false), glFilter(firstElementText(text, "magfilter"), true)};
}

std::string toUtf8Document(std::string bytes) {
  auto startsWith = [&](std::initializer_list<unsigned char> prefix) {
    return bytes.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                      [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
  };
  std::string text;
  // A byte order mark (FF FE little-endian, FE FF big-endian) is skipped; without one, the zero
  // bytes beside '<?' tell the byte order.
  if (startsWith({0xFF, 0xFE})) {
    text = utf16ToUtf8(bytes, 2, false);
  } else if (startsWith({0xFE, 0xFF})) {
    text = utf16ToUtf8(bytes, 2, true);
  } else if (startsWith({'<', 0, '?', 0})) {
    text = utf16ToUtf8(bytes, 0, false);
  } else if (startsWith({0, '<', 0, '?'})) {
    text = utf16ToUtf8(bytes, 0, true);
  } else {
    // UTF-8 and any other text, including a UTF-8 byte order mark, pass through untouched.
    return bytes;
  }
  relabelDeclaration(text);
  return text;
}

ReadDocument readColladaText(const std::string& text) {
  ReadDocument document;
  // The importer owns the scene, so it is stored before reading and the scene pointer stays valid
  // as long as this ReadDocument does.
  document.importer = std::make_unique<Assimp::Importer>();
  Assimp::Importer& importer = *document.importer;
  importer.SetPropertyBool(AI_CONFIG_IMPORT_NO_SKELETON_MESHES, true);
  // Triangulation and the split by primitive type leave each mesh with one kind of primitive, so a
  // mesh with triangles holds only triangles.
  const unsigned flags = aiProcess_ValidateDataStructure | aiProcess_Triangulate | aiProcess_SortByPType;
  document.scene = importer.ReadFileFromMemory(text.data(), text.size(), flags, "dae");
  if (!document.scene) {
    std::string reason = importer.GetErrorString();
    // A std::bad_alloc inside assimp, as when the memory limit is reached, shows up only in the
    // error text; the message gives the limit in MB (bytes >> 20).
    if (reason.find("bad_alloc") != std::string::npos) {
      throw ConversionError("reading the document needed more than " +
                            std::to_string(ReadingLimits::memoryLimitBytes(text.size()) >> 20) +
                            " MB (a damaged number or list?)");
    }
    // Line breaks become spaces so that the error stays on one line.
    std::replace_if(
        reason.begin(), reason.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    throw ConversionError("not a valid COLLADA document" + (reason.empty() ? "" : " (" + reason + ")"));
  }
  const aiScene& scene = *document.scene;
  // Line and point meshes stay in the scene; at least one triangle mesh with faces is required.
  const bool hasTriangles = std::any_of(scene.mMeshes, scene.mMeshes + scene.mNumMeshes, [](const aiMesh* mesh) {
    return (mesh->mPrimitiveTypes & aiPrimitiveType_TRIANGLE) && mesh->mNumFaces > 0;
  });
  if (!hasTriangles || !scene.mRootNode) throw ConversionError("the document holds no triangle geometry");
  document.filters = documentSamplerFilters(text);
  return document;
}

ReadDocument readColladaDocument(const std::string& path) {
  const std::string text = toUtf8Document(readWholeFile(path));
  if (text.empty()) throw ConversionError("the file is empty");
  // Held until the function returns, so both readings run under the limits.
  const ReadingLimits limits(text.size(), path);
  // A crash of the library ends only the child, which inherits the memory limit and dies with this
  // process at the time limit. It has this process's memory, so a reading that ends normally there
  // ends normally here.
  if (!endsNormallyInChild([&] { readColladaText(text); })) {
    throw ConversionError("the document is damaged and could not be read");
  }
  // The child's result is discarded and this reading gives the scene. A document that threw in the
  // child throws the same way here, because a throw counts as a normal end there.
  return readColladaText(text);
}

}  // namespace o3dconverter
