// OBJ (with its MTL library) to an OBJ-form COLLADA document: every object and group merged into
// one mesh of fan-triangulated faces, with texture coordinates and computed normals.
#include <QCoreApplication>

#include "ColladaWriter.h"
#include "Errors.h"
#include "Fields.h"
#include "IndexList.h"
#include "MaterialLibrary.h"
#include "MeshBuffers.h"
#include "ObjReport.h"
#include "Platform.h"
#include "Translators.h"

namespace zorb3d {

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(TranslateOBJ2DAE2)
};

// Holds the parsed OBJ state: the source text and positions from ModelText, face index triples
// still as text, and, after RebuildTriangles, the resolved corner lists that Triangles() hands on
// to normal computation and to the writer.
struct ObjMesh : ModelText {
  using ModelText::ModelText;

  TriangleList Triangles() { return {&positions, &corners}; }

  // Zero-based index of the final line, used as the progress maximum; it stays -1 until ReadObj
  // counts the lines.
  int lastLine = -1;
  std::vector<TextPair> textureCoordinates;
  IndexList positionTriangles;
  IndexList textureTriangles;
  // This is needed because textureTriangles holds entries only for textured faces, so the position
  // and texture triangle lists can differ in length.
  std::vector<std::int32_t> textureTriangleOf;  // per position triangle; -1: none
  std::vector<std::uint32_t> corners;
  std::vector<std::uint32_t> textureCorners;
  std::vector<Vec3> normals;
  std::vector<NamedLine> objects;
  std::vector<NamedLine> groups;
  std::optional<NamedLine> library;
  std::vector<Material> materials;
};

// Libraries, material uses, groups and objects.
void ReadNames(ObjMesh& mesh, const QString& path, StatusChannels& status) {
  LineCursor cursor(mesh.source.text);
  Fields fields;
  for (std::string_view line; cursor.Next(line);) {
    line = TrimLeft(line);
    const std::size_t i = cursor.Index();
    // Only the first mtllib line with exactly one name is used, since library is set after it;
    // names containing spaces split into more fields and are skipped.
    if (BeginsWith(line, "mtllib") && !mesh.library) {
      SplitFields(' ', line, fields);
      if (fields.size() == 2) {
        mesh.library = NamedLine{NameAfterLastSeparator(fields[1]), i};
        ReadMaterialLibrary(path, fields[1], mesh.materials, status);
      }
    }
    if (BeginsWith(line, "usemtl")) {
      SplitFields(' ', line, fields);
      if (fields.size() == 2)
        for (Material& material : mesh.materials)
          if (material.name == fields[1]) material.useLine = i;
    }
    // Lines are matched by first letter only; line[0] then picks the list, and only lines with
    // exactly two fields are kept.
    if (BeginsWith(line, "g") || BeginsWith(line, "o")) {
      SplitFields(' ', line, fields);
      if (fields.size() == 2) (line[0] == 'g' ? mesh.groups : mesh.objects).push_back({fields[1], i});
    }
    status.SetProgress(int(i), mesh.lastLine, kProgressNormal);
  }
}

struct Corner {
  std::string_view position;
  std::string_view texture;
  bool hasTexture = false;
};

void AddFace(ObjMesh& mesh, const Fields& fields, std::size_t lineIndex, std::vector<Corner>& corners) {
  if (fields.size() < 2) return;  // no corners
  // A face is plain when its first corner has no '/' after its first character, e.g. "f 1 2 3";
  // all its corners are then read as bare position indices.
  const bool plain = fields[1].find('/', 1) == std::string_view::npos;
  if (plain) {
    FanTriangulate(fields, 1, [&](std::string_view a, std::string_view b, std::string_view c) {
      mesh.positionTriangles.Append(a, b, c, lineIndex);
      mesh.textureTriangleOf.push_back(-1);
    });
    return;
  }
  corners.clear();
  Fields parts;
  for (std::size_t i = 1; i < fields.size(); ++i) {
    SplitFields('/', fields[i], parts);
    Corner& corner = corners.emplace_back();
    if (!parts.empty()) corner.position = parts[0];
    if (parts.size() > 1) {
      corner.texture = parts[1];
      corner.hasTexture = true;
    }
  }
  // Texture use is decided by the first corner alone, and only when vt lines come before this
  // face; the lambda then requires the other two corners of each triangle to carry a texture
  // index.
  const bool textured = !corners[0].texture.empty() && !mesh.textureCoordinates.empty();
  FanTriangulate(corners, 0, [&](const Corner& a, const Corner& b, const Corner& c) {
    mesh.positionTriangles.Append(a.position, b.position, c.position, lineIndex);
    if (!textured) {
      mesh.textureTriangleOf.push_back(-1);
      return;
    }
    if (!b.hasTexture || !c.hasTexture)
      throw Error(LineProblem(mesh.source, lineIndex, Texts::tr("a corner has no texture coordinate index")));
    mesh.textureTriangleOf.push_back(std::int32_t(mesh.textureTriangles.Size()));
    mesh.textureTriangles.Append(a.texture, b.texture, c.texture, lineIndex);
  });
}

// Positions, texture coordinates and faces.
void ReadGeometry(ObjMesh& mesh, const ConverterOptions& options, StatusChannels& status) {
  LineCursor cursor(mesh.source.text);
  Fields fields;
  std::vector<Corner> corners;
  for (std::string_view line; cursor.Next(line);) {
    line = TrimLeft(line);
    const std::size_t i = cursor.Index();
    // The exclusions keep vn and vt lines out of this branch; vn lines are never read, because
    // normals are computed after parsing.
    if (BeginsWith(line, "v") && !BeginsWith(line, "vn") && !BeginsWith(line, "vt")) {
      SplitFields(' ', line, fields);
      if (fields.size() < 4)
        throw Error(LineProblem(mesh.source, i, Texts::tr("the vertex line has fewer than 3 values")));
      mesh.positions.Append(OrderAxes(ModelFormat::Obj, options.ReverseTriangles, fields[1], fields[2], fields[3]));
    }
    if (BeginsWith(line, "vt")) {
      SplitFields(' ', line, fields);
      if (fields.size() < 3)
        throw Error(LineProblem(mesh.source, i, Texts::tr("the texture coordinate line has fewer than 2 values")));
      mesh.textureCoordinates.push_back({fields[1], fields[2]});
    }
    if (BeginsWith(line, "f")) {
      SplitFields(' ', line, fields);
      AddFace(mesh, fields, i, corners);
    }
    status.SetProgress(int(i), mesh.lastLine, kProgressNormal);
  }
}

void RebuildTriangles(ObjMesh& mesh, StatusChannels& status) {
  const std::size_t triangles = mesh.positionTriangles.Size();
  status.SetProgress(0, int(triangles), kProgressNormal);
  ReportLine(status, Texts::tr("Rebuilding Triangles for O3D Conversion"));
  mesh.corners = mesh.positionTriangles.Resolve(mesh.positions.Size(), mesh.source, status,
                                                QT_TRANSLATE_NOOP("IndexList", "vertex"));
  mesh.positionTriangles.Clear();
  if (mesh.textureCoordinates.empty()) return;
  // When vt lines exist but no face uses them, textureCorners stays empty, and TranslateObj then
  // writes no texture coordinates.
  if (mesh.textureTriangles.Size() != 0) {
    const std::vector<std::uint32_t> resolved = mesh.textureTriangles.Resolve(
        mesh.textureCoordinates.size(), mesh.source, status, QT_TRANSLATE_NOOP("IndexList", "texture coordinate"));
    mesh.textureTriangles.Clear();
    // Triangles without texture indices get the coordinates (0, 0), so the list stays aligned.
    mesh.textureCorners.reserve(mesh.corners.size());
    // This expands to three entries per position triangle, e.g. textureTriangleOf {-1, 0} gives
    // three kNoTextureCorner entries followed by resolved[0], resolved[1] and resolved[2].
    for (const std::int32_t textureTriangle : mesh.textureTriangleOf)
      for (std::size_t corner = 0; corner < 3; ++corner)
        mesh.textureCorners.push_back(textureTriangle < 0 ? kNoTextureCorner
                                                          : resolved[3 * std::size_t(textureTriangle) + corner]);
  }
  mesh.textureTriangleOf = {};
  TrimMemory(status);
}

// Reads the model and its library and reports what it holds; false at the element limit.
bool ReadObj(ObjMesh& mesh, const QString& path, const ConverterOptions& options, StatusChannels& status) {
  // CountLines numbers lines from 1, so subtracting one gives the zero-based index of the last
  // line that cursor indices reach.
  mesh.lastLine = int(CountLines(mesh.source.text)) - 1;
  status.SetProgress(0, mesh.lastLine, kProgressNormal);
  ReportLine(status, Texts::tr("Parsing Data..."));
  // The whole text is lower-cased first, so keywords match in any case, and object, group and
  // material names are compared in lower case as well.
  LowerAscii(mesh.source.text);
  ReadNames(mesh, path, status);
  ReadGeometry(mesh, options, status);
  RebuildTriangles(mesh, status);
  mesh.normals = AddFaceNormals(mesh.Triangles(), status);
  // Normals are one per face, so normals.size() is also the triangle count, while vertices counts
  // corners, three per triangle; e.g. 4 triangles give 12.
  const ObjCounts counts{mesh.corners.size(), mesh.normals.size(), mesh.textureCorners.size(), mesh.normals.size()};
  ReportObjInformation(mesh.library, mesh.materials, mesh.objects, mesh.groups, counts, status);
  return !ExceedsElementLimit(mesh.corners.size(), status);
}

std::optional<DocumentMaterial> FirstMaterial(const std::vector<Material>& materials) {
  if (materials.empty()) return std::nullopt;
  const Material& first = materials.front();
  DocumentMaterial material;
  // Only the first material of the library reaches the document, and its diffuse colour is used
  // only when the library set Kd.
  if (first.seen[kKd]) material.diffuseColour = {first.diffuse[0], first.diffuse[1], first.diffuse[2]};
  material.diffuseTexture = first.diffuseTexture;
  return material;
}

}  // namespace

bool TranslateObj(const QString& source, const QString& target, const ConverterOptions& options,
                  StatusChannels& status) {
  ObjMesh mesh(LoadSource(source));
  if (!ReadObj(mesh, source, options, status)) return false;
  RequireTriangles(mesh.normals.size(), mesh.source);
  if (options.NormalizeData) NormalizeMesh(mesh.Triangles(), status);
  DocumentMesh document{mesh.Triangles(), nullptr, &mesh.normals};
  if (!mesh.textureCorners.empty()) {
    document.textureCoordinates = &mesh.textureCoordinates;
    document.textureCorners = &mesh.textureCorners;
  }
  WriteObjDocument(target, document, FirstMaterial(mesh.materials), options, status);
  return true;
}

}  // namespace zorb3d
