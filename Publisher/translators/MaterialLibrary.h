#pragma once
// The MTL material library of an OBJ model, with its BMP textures converted to JPEG.
#include <QString>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "StatusChannels.h"

namespace zorb3d {

// The keys of a material, in the order of their seen flags.
enum MaterialKey { kKa, kKd, kKs, kD, kTr, kNs, kIllum, kMapKa, kMapKd, kMapKs, kMaterialKeyCount };

// One material (TMTL); every value stays the text read.
struct Material {
  std::string libraryName;
  std::string name;
  std::size_t useLine = 0;         // the last OBJ "usemtl" line naming it
  std::size_t definitionLine = 0;  // its "newmtl" line in the library
  std::array<std::string, 4> ambient;
  std::array<std::string, 4> diffuse;
  std::array<std::string, 4> specular;
  std::string dissolve;
  std::string transparency;
  std::string shininess;
  std::string illumination;
  std::string ambientTexture;
  std::string diffuseTexture;
  std::string specularTexture;
  std::array<bool, kMaterialKeyCount> seen{};
};

// Largest texture side the converter takes.
inline constexpr int kMaxTextureSide = 2048;
inline constexpr int kJpegQuality = 90;

// Reads the library `libraryName` (a name as written after "mtllib", lower-cased) from the folder of
// the OBJ file into `materials`. A missing library is reported in bold and leaves no materials.
// Throws an Error for a "newmtl" line without a name, a key line with too few values, or a BMP
// texture that cannot be read.
void ReadMaterialLibrary(const QString& objPath, std::string_view libraryName, std::vector<Material>& materials,
                         StatusChannels& status);

}  // namespace zorb3d
