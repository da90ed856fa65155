// ASCII STL to a plain-form COLLADA document: facets with the normals of the file, first solid only.
#include <QCoreApplication>

#include "ColladaWriter.h"
#include "Errors.h"
#include "Fields.h"
#include "MeshBuffers.h"
#include "Platform.h"
#include "Translators.h"

namespace zorb3d {

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(TranslateSTL2DAE)
};

// Holds facet normals as text and one corner per vertex line, each being the index that
// positions.Intern returns for its coordinates; solidsReached counts the solid lines met.
struct StlMesh : ModelText {
  using ModelText::ModelText;

  TriangleList Triangles() { return {&positions, &corners}; }

  std::vector<std::uint32_t> corners;  // the vertex lines in order
  std::vector<TextTriple> normals;
  int solidsReached = 0;
};

struct LineCounts {
  std::size_t facets = 0;
  std::size_t vertices = 0;
};

// A first full pass counts facet and vertex lines, so buffers can be reserved and progress has a
// maximum before parsing starts.
LineCounts CountKeywordLines(const SourceText& source, StatusChannels& status) {
  const int lastLine = int(CountLines(source.text)) - 1;
  LineCounts counts;
  LineCursor cursor(source.text);
  std::string_view line;
  while (cursor.Next(line)) {
    line = TrimLeft(line);
    if (BeginsWith(line, "facet")) ++counts.facets;
    if (BeginsWith(line, "vertex")) ++counts.vertices;
    status.SetProgress(int(cursor.Index()), lastLine, kProgressNormal);
  }
  return counts;
}

void ReadFacetsOfFirstSolid(StlMesh& mesh, const LineCounts& counts, const ConverterOptions& options,
                            StatusChannels& status) {
  LineCursor cursor(mesh.source.text);
  std::string_view line;
  Fields fields;
  while (cursor.Next(line)) {
    line = TrimLeft(line);
    if (BeginsWith(line, "solid")) {
      // The second solid line stops reading, so only facets of the first solid are kept; the first
      // solid line only raises the count.
      if (++mesh.solidsReached == 2) break;
    } else if (BeginsWith(line, "facet")) {
      SplitFields(' ', line, fields);
      if (fields.size() < 5)
        throw Error(LineProblem(mesh.source, cursor.Index(), Texts::tr("the facet line has fewer than 3 values")));
      // Fields 2 to 4 follow "facet normal", and the normal is kept as text in facet order.
      mesh.normals.push_back({fields[2], fields[3], fields[4]});
    } else if (BeginsWith(line, "vertex")) {
      SplitFields(' ', line, fields);
      if (fields.size() < 4)
        throw Error(LineProblem(mesh.source, cursor.Index(), Texts::tr("the vertex line has fewer than 3 values")));
      // Corners stay in file order, so each three consecutive ones form a triangle that matches
      // the normal at the same position.
      mesh.corners.push_back(mesh.positions.Intern(
          OrderAxes(ModelFormat::Stl, options.ReverseTriangles, fields[1], fields[2], fields[3])));
      status.SetProgress(int(mesh.corners.size()), int(counts.vertices), kProgressNormal);
    }
  }
}

void ReportSummary(const StlMesh& mesh, StatusChannels& status) {
  TrimMemory(status);
  const std::size_t vertices = mesh.corners.size();
  ReportLine(status, Texts::tr("Vertices %1").arg(vertices));
  // Facets are derived from vertex lines; e.g. 10 vertex lines report 3 facets.
  ReportLine(status, Texts::tr("Facets %1").arg(vertices / 3));
  // A second solid is reported as a warning with the count reached, which stops at 2.
  if (mesh.solidsReached < 2) {
    ReportLine(status, Texts::tr("Solids %1").arg(mesh.solidsReached));
  } else {
    ReportLine(status, Texts::tr("Only Single Objects Currently Supported %1").arg(mesh.solidsReached), true);
  }
}

// Reads the facets and reports the summary; false at the element limit.
bool ReadStl(StlMesh& mesh, const ConverterOptions& options, StatusChannels& status) {
  // Lower-casing the whole text lets keywords such as "FACET" match.
  LowerAscii(mesh.source.text);
  try {
    const LineCounts counts = CountKeywordLines(mesh.source, status);
    mesh.corners.reserve(counts.vertices);
    mesh.normals.reserve(counts.facets);
    status.SetProgress(0, int(counts.vertices), kProgressNormal);
    ReportLine(status, Texts::tr("Parsing Data..."));
    ReadFacetsOfFirstSolid(mesh, counts, options, status);
  } catch (...) {
    // The summary is reported before the exception goes on, so the partial counts still appear.
    ReportSummary(mesh, status);
    throw;
  }
  ReportSummary(mesh, status);
  return !ExceedsElementLimit(mesh.corners.size(), status);
}

}  // namespace

bool TranslateStl(const QString& source, const QString& target, const ConverterOptions& options,
                  StatusChannels& status) {
  StlMesh mesh(LoadSource(source));
  if (!ReadStl(mesh, options, status)) return false;
  const TriangleList triangles = mesh.Triangles();
  // The triangle count comes from the corners; e.g. 12 corners give 4, and the file must then hold
  // at least 4 facet normals.
  const std::size_t triangleCount = triangles.VertexCount() / 3;
  RequireTriangles(triangleCount, mesh.source);
  if (mesh.normals.size() < triangleCount)
    throw Error(FileProblem(
        mesh.source, Texts::tr("%1 triangles but only %2 facet normals").arg(triangleCount).arg(mesh.normals.size())));
  if (options.NormalizeData) NormalizeMesh(triangles, status);
  WriteDocument(target, DocumentMesh{triangles, &mesh.normals}, options, status);
  return true;
}

}  // namespace zorb3d
