/*
 * Reads an MTL library as lower-cased text split into left-trimmed lines and appends one Material
 * per "newmtl" line. For each material, FillMaterial scans forward from its definition line and
 * takes the first line for each key not yet seen. The scan does not stop at the next "newmtl", so
 * later lines can fill keys the material's own block lacks. Texture names pass through
 * CheckTexture, which may clear them or switch them to a converted JPEG. Status lines report a
 * missing or found library, each conversion and each refused texture.
 */
#include "MaterialLibrary.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "Errors.h"
#include "Fields.h"
#include "MeshBuffers.h"
#include "ModelText.h"
#include "PathLookup.h"
#include "TextureConversion.h"

namespace zorb3d {

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(MaterialLibrary)
};

// Untranslated source texts in the "MaterialLibrary" context, translated by Texts::tr only when
// reported.
struct TextureKey {
  const char* converted;
  const char* refusal;
};

// References to data that must outlive the context; objFolder ends with '/' as built by
// ReadMaterialLibrary.
struct LibraryContext {
  const SourceText& library;
  const std::vector<std::string_view>& lines;
  QString objFolder;
  StatusChannels& status;
};

// The part of a name from its last dot, unless a backslash or colon follows that dot.
std::string_view Extension(std::string_view name) {
  // "wood.bmp" gives ".bmp"; "a.b\\c" gives nothing, because the backslash is found after the dot.
  const std::size_t dot = name.find_last_of(".\\:");
  return dot == std::string_view::npos || name[dot] != '.' ? std::string_view() : name.substr(dot);
}

std::string WithJpegExtension(std::string_view name) {
  // "wood.bmp" becomes "wood.jpg"; a name with no extension gets ".jpg" appended, so "wood" also
  // becomes "wood.jpg".
  return std::string(name.substr(0, name.size() - Extension(name).size())) + ".jpg";
}

// Empties the field of a texture outside the model's folders. Converts a .bmp texture to JPEG
// beside it, or empties the field when the bitmap is too large.
void CheckTexture(const LibraryContext& context, std::string& field, const TextureKey& key) {
  // The library text has been lower-cased, so the file is looked up ignoring case.
  const QString path = ResolveIgnoringCase(context.objFolder, field);
  if (!InModelFolders(context.objFolder, path)) {
    ReportLine(context.status, Texts::tr("Texture Skipped, Outside the Model's Folders: %1").arg(FromFileText(field)),
               true);
    field.clear();
    return;
  }
  // Only .bmp textures are converted; other names, and a .bmp that is not an existing file, are
  // kept unchanged.
  if (Extension(field) != ".bmp") return;
  const QString& bmpPath = path;
  if (!QFileInfo(bmpPath).isFile()) return;
  const ImageSize size = BitmapSize(bmpPath);
  // A bitmap is refused when either side exceeds kMaxTextureSide (2048); the refusal is reported
  // in bold and the field emptied.
  if (size.width > kMaxTextureSide || size.height > kMaxTextureSide) {
    ReportLine(context.status, Texts::tr(key.refusal), true);
    field.clear();
    return;
  }
  const std::string jpegName = WithJpegExtension(field);
  // The JPEG goes into the bitmap's folder under the file name alone, while the field keeps the
  // folder part of the original text with the .jpg extension.
  const QString jpegPath = QFileInfo(bmpPath).path() + u'/' +
                           FromFileText(NameAfterLastSeparator(std::string_view(jpegName))).section(u'/', -1);
  ConvertBitmapToJpeg(bmpPath, jpegPath, kJpegQuality);
  ReportLine(context.status, Texts::tr(key.converted).arg(FromFileText(field)));
  field = jpegName;
}

// `needed` counts the key itself, so the message states needed - 1 values; "kd 0.5 0.5" with
// needed 4 fails with "fewer than 3 values".
const Fields& KeyFields(const LibraryContext& context, std::size_t lineIndex, std::size_t needed, Fields& fields) {
  SplitFields(' ', context.lines[lineIndex], fields);
  if (fields.size() < needed)
    throw Error(
        LineProblem(context.library, lineIndex, Texts::tr("the line has fewer than %1 values").arg(needed - 1)));
  return fields;
}

// Takes every key the material has not seen yet from the lines at and after its definition.
void FillMaterial(const LibraryContext& context, Material& material) {
  // The order must match MaterialKey, because key indices select the seen flag, the target field
  // and the texture texts.
  static constexpr std::array<std::string_view, kMaterialKeyCount> kKeys{"ka", "kd",    "ks",     "d",      "tr",
                                                                         "ns", "illum", "map_ka", "map_kd", "map_ks"};
  static constexpr std::array<TextureKey, 3> kTextureKeys{{
      {QT_TRANSLATE_NOOP("MaterialLibrary", "mapKa: %1 Converted to JPEG"),
       QT_TRANSLATE_NOOP("MaterialLibrary", "Ambient Texture Size Larger than 2K. Reduce Texture Size")},
      {QT_TRANSLATE_NOOP("MaterialLibrary", "mapKd: %1 Converted to JPEG"),
       QT_TRANSLATE_NOOP("MaterialLibrary", "Diffuse Texture Size Larger than 2K. Reduce Texture Size")},
      {QT_TRANSLATE_NOOP("MaterialLibrary", "mapKs: %1 Converted to JPEG"),
       QT_TRANSLATE_NOOP("MaterialLibrary", "Specular Texture Size Larger than 2K. Reduce Texture Size")},
  }};
  const std::array<std::array<std::string, 4>*, 3> colours{&material.ambient, &material.diffuse, &material.specular};
  const std::array<std::string*, 4> singles{&material.dissolve, &material.transparency, &material.shininess,
                                            &material.illumination};
  const std::array<std::string*, 3> textures{&material.ambientTexture, &material.diffuseTexture,
                                             &material.specularTexture};
  Fields fields;
  for (std::size_t i = material.definitionLine; i < context.lines.size(); ++i) {
    for (std::size_t key = 0; key < kMaterialKeyCount; ++key) {
      if (material.seen[key] || !BeginsWith(context.lines[i], kKeys[key])) continue;
      // Colour keys need at least three values and keep up to four, filling the slots in order
      // from the fields after the key.
      if (key <= kKs) {
        KeyFields(context, i, 4, fields);
        for (std::size_t value = 0; value < 4 && value + 1 < fields.size(); ++value)
          (*colours[key])[value] = std::string(fields[value + 1]);
      } else if (key <= kIllum) {
        *singles[key - kD] = std::string(KeyFields(context, i, 2, fields)[1]);
      } else {
        // Texture keys map to textures and kTextureKeys by key - kMapKa; single-value keys map to
        // singles by key - kD.
        std::string& texture = *textures[key - kMapKa];
        texture = std::string(KeyFields(context, i, 2, fields)[1]);
        CheckTexture(context, texture, kTextureKeys[key - kMapKa]);
      }
      // Marked seen after its first matching line, so later lines with the same key are ignored
      // for this material.
      material.seen[key] = true;
    }
    // Stops as soon as all keys are seen; otherwise the scan runs to the end of the library.
    if (std::all_of(material.seen.begin(), material.seen.end(), [](bool seen) { return seen; })) return;
  }
}

}  // namespace

void ReadMaterialLibrary(const QString& objPath, std::string_view libraryName, std::vector<Material>& materials,
                         StatusChannels& status) {
  const QString objFolder = QFileInfo(objPath).path() + u'/';
  // Only the file name after "mtllib" is kept, so the library is always looked for beside the OBJ
  // file.
  const std::string_view fileName = NameAfterLastSeparator(libraryName);
  const QString libraryPath = ResolveIgnoringCase(objFolder, fileName);
  // A missing library is reported in bold, and the function returns with `materials` unchanged.
  if (!QFileInfo(libraryPath).isFile()) {
    ReportLine(status, Texts::tr("Material File (.mtl) Not Found"), true);
    return;
  }
  SourceText library = LoadSource(libraryPath);
  ReportLine(status, Texts::tr("Material File (.mtl) Found"));
  // Lower-casing happens before splitting, so keys, material names and texture names all compare
  // in lower case.
  LowerAscii(library.text);
  std::vector<std::string_view> lines;
  LineCursor cursor(library.text);
  // The lines are views into library.text, which lives until the function returns, covering every
  // FillMaterial call.
  for (std::string_view line; cursor.Next(line);) lines.push_back(TrimLeft(line));

  const LibraryContext context{library, lines, objFolder, status};
  Fields fields;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Each "newmtl" line adds its own Material, even for a repeated name, after any entries
    // already in `materials`.
    if (!BeginsWith(lines[i], "newmtl")) continue;
    SplitFields(' ', lines[i], fields);
    if (fields.size() < 2) throw Error(LineProblem(library, i, Texts::tr("the material has no name")));
    Material& material = materials.emplace_back();
    material.libraryName = std::string(fileName);
    material.name = std::string(fields[1]);
    material.definitionLine = i;
    FillMaterial(context, material);
  }
}

}  // namespace zorb3d
