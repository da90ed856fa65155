// ASCII PLY to a plain-form COLLADA document: header counts, vertex positions and fan-triangulated
// faces, rebuilt into a plain triangle list with computed normals.
#include <QCoreApplication>
#include <algorithm>

#include "ColladaWriter.h"
#include "Errors.h"
#include "Fields.h"
#include "IndexList.h"
#include "MeshBuffers.h"
#include "Numbers.h"
#include "Platform.h"
#include "Translators.h"

namespace zorb3d {

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(TranslatePLY2DAE)
};

// Holds the PLY state: header counts, face index triples as text and the resolved corner list.
// When the file has no faces, corners stays empty and Triangles() passes null, so the positions
// are taken three by three.
struct PlyMesh : ModelText {
  using ModelText::ModelText;

  TriangleList Triangles() { return {&positions, corners.empty() ? nullptr : &corners}; }

  IndexList faces;
  std::vector<std::uint32_t> corners;
  std::vector<Vec3> normals;
  std::size_t vertexCount = 0;  // from the header, then the entries of the rebuilt list
  std::size_t faceCount = 0;    // from the header, then the number of fan triangles
  std::size_t edgeCount = 0;
};

// Reads the third field of an "element <name> <count>" line; e.g. "element vertex 8" gives 8,
// while a missing, non-numeric or negative count is an error.
std::size_t ElementCount(const SourceText& source, std::size_t lineIndex, std::string_view line, Fields& fields) {
  SplitFields(' ', line, fields);
  std::int32_t count = 0;
  // The context is spelled out: lupdate misreads Texts:: in a function returning a std:: type.
  if (fields.size() < 3 || !ParseWholeNumber(fields[2], count) || count < 0)
    throw Error(LineProblem(
        source, lineIndex, QCoreApplication::translate("TranslatePLY2DAE", "the element count is not a whole number")));
  return std::size_t(count);
}

// Lower-cases and reads the header; the cursor is left on the "end_header" line.
void ReadHeader(PlyMesh& mesh, LineCursor& cursor) {
  std::string_view line;
  Fields fields;
  while (cursor.Next(line)) {
    // Only header lines are lower-cased, so data lines stay as written while the keyword checks
    // below match in any case.
    LowerLine(mesh.source.text, line);
    line = TrimLeft(line);
    // Each element kind keeps its own count; property lines are not read, so vertex lines are
    // taken to start with x, y and z.
    if (BeginsWith(line, "element edge")) mesh.edgeCount = ElementCount(mesh.source, cursor.Index(), line, fields);
    if (BeginsWith(line, "element face")) mesh.faceCount = ElementCount(mesh.source, cursor.Index(), line, fields);
    if (BeginsWith(line, "element vertex")) mesh.vertexCount = ElementCount(mesh.source, cursor.Index(), line, fields);
    if (BeginsWith(line, "end_header")) return;
  }
  throw Error(FileProblem(mesh.source, Texts::tr("the header has no end_header line")));
}

// The next data line; throws when the file ends before it.
std::string_view DataLine(const PlyMesh& mesh, LineCursor& cursor, const char* what, std::size_t read,
                          std::size_t expected) {
  // The read and expected counts let the message say how far the data got, e.g. after 5 of the 8
  // vertex lines.
  std::string_view line;
  // The context is spelled out, as in ElementCount.
  if (!cursor.Next(line))
    throw Error(FileProblem(mesh.source,
                            QCoreApplication::translate("TranslatePLY2DAE", "the file ends after %1 of the %2 %3 lines")
                                .arg(read)
                                .arg(expected)
                                .arg(Texts::tr(what))));
  return line;
}

void ReadVertices(PlyMesh& mesh, LineCursor& cursor, const ConverterOptions& options, StatusChannels& status) {
  const std::size_t count = mesh.vertexCount;
  // The reservation is capped at the text size divided by six, plus one, so an overstated header
  // count does not reserve more than the text could fill; e.g. 600 bytes cap it at 101.
  mesh.positions.Reserve(std::min(count, mesh.source.text.size() / 6 + 1));
  status.SetProgress(0, int(count), kProgressNormal);
  ReportLine(status, Texts::tr("Parsing Data..."));
  Fields fields;
  for (std::size_t e = 0; e < count; ++e) {
    SplitFields(' ', DataLine(mesh, cursor, QT_TRANSLATE_NOOP("TranslatePLY2DAE", "vertex"), e, count), fields);
    if (fields.size() < 3)
      throw Error(LineProblem(mesh.source, cursor.Index(), Texts::tr("the vertex line has fewer than 3 values")));
    mesh.positions.Append(OrderAxes(ModelFormat::Ply, options.ReverseTriangles, fields[0], fields[1], fields[2]));
    status.SetProgress(int(e), int(count), kProgressNormal);
  }
}

void ReadFaces(PlyMesh& mesh, LineCursor& cursor, StatusChannels& status) {
  const std::size_t count = mesh.faceCount;
  status.SetProgress(0, int(count), kProgressNormal);
  ReportLine(status, Texts::tr("Buffering Indices"));
  Fields fields;
  for (std::size_t i = 0; i < count; ++i) {
    SplitFields(' ', DataLine(mesh, cursor, QT_TRANSLATE_NOOP("TranslatePLY2DAE", "face"), i, count), fields);
    // The fields start at 1 because the first field is the corner count, which is skipped.
    FanTriangulate(fields, 1, [&](std::string_view a, std::string_view b, std::string_view c) {
      mesh.faces.Append(a, b, c, cursor.Index());
    });
    status.SetProgress(int(i), int(count), kProgressNormal);
  }
}

void RebuildTriangles(PlyMesh& mesh, StatusChannels& status) {
  // faceCount changes from the header's face count to the number of fan triangles; e.g. 2 quads
  // become 4.
  mesh.faceCount = mesh.faces.Size();
  status.SetProgress(0, int(mesh.faceCount), kProgressNormal);
  ReportLine(status, Texts::tr("Rebuilding Triangles for O3D Conversion"));
  // With no faces the positions keep their file order, and vertexCount keeps the header value.
  if (mesh.faceCount == 0) return;  // the vertices are taken three by three
  mesh.corners =
      mesh.faces.Resolve(mesh.positions.Size(), mesh.source, status, QT_TRANSLATE_NOOP("IndexList", "vertex"));
  // vertexCount becomes the corner count, three per triangle, which is what the element limit
  // checks.
  mesh.vertexCount = mesh.corners.size();
  mesh.faces.Clear();
}

void ReportSummary(const PlyMesh& mesh, StatusChannels& status) {
  TrimMemory(status);
  if (mesh.vertexCount != 0) ReportLine(status, Texts::tr("Vertices %1").arg(mesh.vertexCount));
  if (mesh.faceCount != 0) {
    ReportLine(status, Texts::tr("Faces %1").arg(mesh.faceCount));
  } else {
    ReportLine(status, Texts::tr("Faces Not Found. Vertices Assumed to be Sorted as Triangles"), true);
  }
  if (mesh.edgeCount != 0) ReportLine(status, Texts::tr("Edges %1").arg(mesh.edgeCount));
}

// Reads the model and reports the summary; false at the element limit.
bool ReadPly(PlyMesh& mesh, const ConverterOptions& options, StatusChannels& status) {
  try {
    LineCursor cursor(mesh.source.text);
    ReadHeader(mesh, cursor);
    ReadVertices(mesh, cursor, options, status);
    ReadFaces(mesh, cursor, status);
    RebuildTriangles(mesh, status);
    mesh.normals = AddFaceNormals(mesh.Triangles(), status);
  } catch (...) {
    ReportSummary(mesh, status);
    throw;
  }
  ReportSummary(mesh, status);
  return !ExceedsElementLimit(mesh.vertexCount, status);
}

}  // namespace

bool TranslatePly(const QString& source, const QString& target, const ConverterOptions& options,
                  StatusChannels& status) {
  PlyMesh mesh(LoadSource(source));
  if (!ReadPly(mesh, options, status)) return false;
  RequireTriangles(mesh.normals.size(), mesh.source);
  if (options.NormalizeData) NormalizeMesh(mesh.Triangles(), status);
  // PLY carries no facet normals, so the second member is null and the computed normals go in the
  // third.
  WriteDocument(target, DocumentMesh{mesh.Triangles(), nullptr, &mesh.normals}, options, status);
  return true;
}

}  // namespace zorb3d
