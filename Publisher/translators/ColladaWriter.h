#pragma once
// The COLLADA 1.4.1 document of a finished triangle list, in the plain form (STL, PLY) or the OBJ
// form (with the first material's diffuse colour or texture and an outer node).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MeshBuffers.h"
#include "ProductInfo.h"
#include "PublisherState.h"
#include "StatusChannels.h"

namespace zorb3d {

// Web address written in the authoring tool line.
inline constexpr std::string_view kProductAddress = kProductWebAddress;

// Marks a vertex entry without texture coordinates (written as 0 0).
inline constexpr std::uint32_t kNoTextureCorner = UINT32_MAX;

using TextPair = std::array<std::string_view, 2>;

struct DocumentMesh {
  TriangleList triangles;
  // One normal per triangle (or per facet for STL): texts as read, or computed values.
  const std::vector<TextTriple>* normalTexts = nullptr;
  const std::vector<Vec3>* normalValues = nullptr;
  // OBJ only: u and v of each texture coordinate, and for each vertex entry the one it uses.
  const std::vector<TextPair>* textureCoordinates = nullptr;
  const std::vector<std::uint32_t>* textureCorners = nullptr;

  std::size_t VertexCount() const { return triangles.VertexCount(); }
  std::size_t TriangleCount() const { return VertexCount() / 3; }
  std::size_t NormalCount() const {
    return normalTexts ? normalTexts->size() : normalValues ? normalValues->size() : 0;
  }
  bool HasTextureCoordinates() const { return textureCorners && !textureCorners->empty(); }
};

// What the OBJ form takes from the first material of the library.
struct DocumentMaterial {
  std::optional<std::array<std::string, 3>> diffuseColour;  // the first three values of its kd line
  std::string diffuseTexture;                               // its map_kd name; empty: none
};

// Writes the plain form to `target`, after reporting "Preparing Data for Conversion".
void WriteDocument(const QString& target, const DocumentMesh& mesh, const ConverterOptions& options,
                   StatusChannels& status);

// Writes the OBJ form; `material` is the first material of the library, if there is one.
void WriteObjDocument(const QString& target, const DocumentMesh& mesh, const std::optional<DocumentMaterial>& material,
                      const ConverterOptions& options, StatusChannels& status);

// The written value of one colour channel: "1" from 128 to 255, "0" below.
int ColourChannel(int component);

}  // namespace zorb3d
