#pragma once
// The information report of the OBJ reader: libraries, materials, objects, groups and counts.
#include <optional>
#include <string_view>
#include <vector>

#include "MaterialLibrary.h"
#include "StatusChannels.h"

namespace zorb3d {

// A name from an "o", "g" or "mtllib" line and the index of that line (TSP).
struct NamedLine {
  std::string_view name;
  std::size_t line = 0;
};

struct ObjCounts {
  std::size_t vertices = 0;
  std::size_t normals = 0;
  std::size_t textureCoordinates = 0;
  std::size_t triangles = 0;
};

void ReportObjInformation(const std::optional<NamedLine>& library, const std::vector<Material>& materials,
                          const std::vector<NamedLine>& objects, const std::vector<NamedLine>& groups,
                          const ObjCounts& counts, StatusChannels& status);

}  // namespace zorb3d
