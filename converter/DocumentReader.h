#pragma once
// Reads a COLLADA document with assimp into triangle meshes.
#include <assimp/scene.h>

#include <assimp/Importer.hpp>
#include <memory>
#include <optional>
#include <string>

namespace o3dconverter {

// The texture filters a document names (GL enum values), if it names them.
struct SamplerFilters {
  std::optional<int> minFilter;
  std::optional<int> magFilter;
};

struct ReadDocument {
  std::unique_ptr<Assimp::Importer> importer;  // owns the scene
  const aiScene* scene = nullptr;
  SamplerFilters filters;
};

// Throws ConversionError when the file cannot be read, is not a valid COLLADA document
// or holds no triangle mesh. Lines and points are left for the caller to skip. The reading runs
// under ReadingLimits, first in a child process: a crash of the library there (a damaged document)
// becomes a ConversionError here.
ReadDocument readColladaDocument(const std::string& path);

// The same reading of UTF-8 text, in this process and without limits: a document that crashes
// the library crashes the caller.
ReadDocument readColladaText(const std::string& text);

// The first <minfilter> and <magfilter> of the document's samplers.
SamplerFilters documentSamplerFilters(const std::string& text);

// UTF-16 text (with or without a byte order mark) becomes UTF-8 with its encoding declaration
// changed to match; any other text is returned unchanged.
std::string toUtf8Document(std::string bytes);

}  // namespace o3dconverter
