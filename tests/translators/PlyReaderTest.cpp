/*
 * Tests of TranslatePly on ASCII PLY texts built by the Ply helper. They check triangle counts,
 * fan triangulation and index base, the default swap of the first and third axis, and vertices
 * taken three at a time when there is no face element. They also check case handling in the header
 * and the element limit. Count gives how many numbers a written line holds, so large outputs can
 * be checked by size.
 */
#include "Errors.h"
#include "TranslationFixture.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

QByteArray Ply(const QByteArray& elements, const QByteArray& data) {
  return "ply\nformat ascii 1.0\n" + elements + "end_header\n" + data;
}

const QByteArray kCube =
    Ply("element vertex 8\nproperty float x\nproperty float y\nproperty float z\n"
        "element face 6\nproperty list uchar int vertex_index\n",
        "0 0 0\n0 0 1\n0 1 1\n0 1 0\n1 0 0\n1 0 1\n1 1 1\n1 1 0\n"
        "4 0 1 2 3\n4 7 6 5 4\n4 0 4 5 1\n4 1 5 6 2\n4 2 6 7 3\n4 3 7 4 0\n");

// An empty line holds no numbers; counting spaces plus one would give 1.
std::size_t Count(const std::string& line) {
  return line.empty() ? 0 : std::size_t(std::count(line.begin(), line.end(), ' ') + 1);
}

}  // namespace

class PlyReaderTest : public TranslatorTest {};

// Six quads fan into 12 triangles, which gives 36 corners, 108 position numbers and 36 normal
// numbers, three per triangle. Normalization is on by default here, as the report shows.
TEST_F(PlyReaderTest, CubeOfQuadsGivesTwelveTriangles) {
  ASSERT_TRUE(Translate(TranslatePly, "cube.ply", kCube));
  EXPECT_EQ(status.LineTexts(),
            (QStringList{"Parsing Data...", "Buffering Indices", "Rebuilding Triangles for O3D Conversion",
                         "Added Normals to Vertex Data", "Vertices 36", "Faces 12",
                         "Normalizing Vertices and Centering Data Around Origin", "Preparing Data for Conversion"}));
  EXPECT_EQ(Count(PositionsLine("cube.ply")), 108u);
  EXPECT_EQ(Count(NormalsLine("cube.ply")), 36u);
  EXPECT_EQ(LineWith(Document("cube.ply"), "<triangles"), "<triangles count=\"12\" material=\"material0\">");
}

// The index 0 sets base zero. Each vertex is stored as z y x, so (1,0,0) is written "0 0 1". The
// normals come from these stored positions: (0,0,1)×(0,1,1) is (-1,0,0).
TEST_F(PlyReaderTest, QuadFanUsesBaseZeroAndSwapsAxesByDefault) {
  options.NormalizeData = false;
  ASSERT_TRUE(Translate(TranslatePly, "quad.ply",
                        Ply("element vertex 4\nelement face 1\n", "0 0 0\n1 0 0\n1 1 0\n0 1 0\n4 0 1 2 3\n")));
  // Stored as (z, y, x): the triangles (0,1,2) and (0,2,3).
  EXPECT_EQ(PositionsLine("quad.ply"), "0 0 0 0 0 1 0 1 1 0 0 0 0 1 1 0 1 0");
  EXPECT_EQ(NormalsLine("quad.ply"), "-1 0 0 -1 0 0");
}

TEST_F(PlyReaderTest, AxisOrderAndIndexBase) {
  options.NormalizeData = false;
  const struct {
    bool reverse;
    const char* face;
    const char* positions;
  } cases[] = {
      {true, "3 0 1 2", "1 2 3 4 5 6 7 8 10"},   // reversing keeps the file order
      {false, "3 0 1 2", "3 2 1 6 5 4 10 8 7"},  // by default the first and third axis swap
      {true, "3 3 1 2", "7 8 10 1 2 3 4 5 6"},   // no index 0: counted from 1
  };
  for (const auto& c : cases) {
    options.ReverseTriangles = c.reverse;
    ASSERT_TRUE(
        Translate(TranslatePly, "t.ply",
                  Ply("element vertex 3\nelement face 1\n", "1 2 3\n4 5 6\n7 8 10\n" + QByteArray(c.face) + "\n")));
    EXPECT_EQ(PositionsLine("t.ply"), c.positions) << c.face;
  }
}

TEST_F(PlyReaderTest, WithoutFacesVerticesAreTakenThreeByThree) {
  options.NormalizeData = false;
  ASSERT_TRUE(
      Translate(TranslatePly, "v.ply",
                Ply("element vertex 7\nelement edge 2\n", "0 0 0\n1 0 0\n0 1 0\n0 0 0\n0 1 0\n1 0 0\n5 5 5\n")));
  EXPECT_EQ(status.LineTexts().mid(4, 3),
            (QStringList{"Vertices 7", "Faces Not Found. Vertices Assumed to be Sorted as Triangles", "Edges 2"}));
  EXPECT_TRUE(status.lines[5].bold);
  EXPECT_EQ(PositionsLine("v.ply"), "0 0 0 0 0 1 0 1 0 0 0 0 0 1 0 0 0 1 5 5 5");
  EXPECT_EQ(NormalsLine("v.ply"), "-1 0 0 1 0 0");
  EXPECT_EQ(LineWith(Document("v.ply"), "<triangles"), "<triangles count=\"2\" material=\"material0\">");
}

// Upper-case and indented header keywords are accepted. The data texts are written as found, so
// "1.0E+00" is kept.
TEST_F(PlyReaderTest, HeaderIsLowerCasedButDataIsNot) {
  options.NormalizeData = false;
  options.ReverseTriangles = true;
  ASSERT_TRUE(Translate(TranslatePly, "h.ply",
                        "PLY\nFORMAT ASCII 1.0\n  ELEMENT VERTEX 3\nElement Face 1\nEND_HEADER\n"
                        "1.0E+00 2 3\n4 5 6\n7 8 10\n3 0 1 2\n"));
  EXPECT_EQ(PositionsLine("h.ply"), "1.0E+00 2 3 4 5 6 7 8 10");
}

// Unlike the helper's direct check, translation returns false here instead of throwing, and writes
// no file. 349524 vertices taken three at a time make 116508 triangles.
TEST_F(PlyReaderTest, ElementLimitAt349525VertexEntries) {
  const auto model = [](int vertices) {
    QByteArray lines;
    for (int i = 0; i < vertices; ++i) lines += i % 3 == 0 ? "1 2 3\n" : i % 3 == 1 ? "4 5 6\n" : "7 8 10\n";
    return Ply("element vertex " + QByteArray::number(vertices) + "\n", lines);
  };
  EXPECT_FALSE(Translate(TranslatePly, "big.ply", model(349525)));
  EXPECT_EQ(status.lines.back().text, "File Elements Exceed Maximum Permitted O3D Converter Elements");
  EXPECT_EQ(status.lines.back().colour, kRed);
  EXPECT_FALSE(QFile::exists(Target("big.ply")));
  EXPECT_TRUE(Translate(TranslatePly, "fits.ply", model(349524)));
  EXPECT_EQ(LineWith(Document("fits.ply"), "<triangles"), "<triangles count=\"116508\" material=\"material0\">");
}
