/*
 * Unit tests for the mesh buffer helpers: normalizing positions, face normals, fan triangulation,
 * index resolution with its base, the element limit and the axis order. The Positions helper
 * builds a SourceText from "x y z" lines and fills a PositionList from string views cut out of
 * that text, so results can be read back as the texts NormalizeMesh writes. Each test passes a
 * RecordingStatusChannels and checks the status lines or progress calls it records along with the
 * returned or rewritten values.
 */
#include <gtest/gtest.h>

#include "Errors.h"
#include "IndexList.h"
#include "MeshBuffers.h"
#include "Numbers.h"
#include "RecordingStatusChannels.h"

using namespace zorb3d;

namespace {

// A source text whose lines are the given positions, one "x y z" a line, and its position list.
struct Positions {
  // The whole text is built before any view is cut from it, because appending to source.text later
  // could reallocate and leave earlier views dangling. Each line is split at its first two spaces
  // and its newline: for "-1 -2 -3", a is 2, b is 5 and end is 8, giving "-1", "-2" and "-3". Any
  // further space stays inside the third text.
  explicit Positions(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) source.text += line + "\n";
    std::string_view rest = source.text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::size_t a = rest.find(' ');
      const std::size_t b = rest.find(' ', a + 1);
      const std::size_t end = rest.find('\n');
      list.Append({rest.substr(0, a), rest.substr(a + 1, b - a - 1), rest.substr(b + 1, end - b - 1)});
      // Dropping the line and its newline lets the next find calls start at the following line.
      rest.remove_prefix(end + 1);
    }
  }
  // Copies the views into strings so gtest can compare and print them against Texts.
  std::vector<std::string> Written(std::size_t i) {
    std::vector<std::string> texts;
    for (std::string_view text : list.Texts(i)) texts.emplace_back(text);
    return texts;
  }
  // source is declared before list, so it is already constructed when list is built from it.
  SourceText source{"mesh.txt", {}};
  PositionList list{source};
};

using Texts = std::vector<std::string>;

}  // namespace

// One example: the input lines, which vertex to read back, and the three texts expected for it.
struct NormalizeCase {
  std::vector<std::string> vertices;
  std::size_t vertex;
  Texts written;
};

class NormalizeMeshTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeMeshTest, ScalesAndCentres) {
  Positions positions(GetParam().vertices);
  RecordingStatusChannels status;
  NormalizeMesh({&positions.list}, status);
  EXPECT_EQ(positions.Written(GetParam().vertex), GetParam().written);
  EXPECT_EQ(status.LineTexts(), QStringList{"Normalizing Vertices and Centering Data Around Origin"});
}

// The expected texts fit subtracting the centre of the box and dividing by its largest absolute
// coordinate. In the first case the box runs from (-1,-2,-3) to (5,2,1), so the centre is (2,0,-1)
// and the divisor is 5. Vertex (5,2,1) becomes (3,2,2)/5, which is 0.6 0.4 0.4. "1,5" reads as
// 1.5.
INSTANTIATE_TEST_SUITE_P(
    Examples, NormalizeMeshTest,
    ::testing::Values(NormalizeCase{{"-1 -2 -3", "5 2 1", "0 0 0"}, 1, {"0.6", "0.4", "0.4"}},
                      NormalizeCase{{"0 0 0", "2 4 6", "1 1 1"}, 1, {"0.166666666666667", "0.333333333333333", "0.5"}},
                      NormalizeCase{
                          {"0 0 0", "2 4 6", "1 1 1"}, 0, {"-0.166666666666667", "-0.333333333333333", "-0.5"}},
                      NormalizeCase{{"1,5 0 0", "0 3 0", "0 0 0"}, 0, {"0.25", "-0.5", "0"}},
                      // The fourth vertex is not part of a complete triangle: it is scaled but does not set the box.
                      NormalizeCase{{"0 0 0", "1 1 1", "0 1 0", "10 10 10"}, 3, {"9.5", "9.5", "9.5"}}));

// Without NormalizeMesh the list returns the coordinates exactly as written, comma decimal and
// exponent included.
TEST(NormalizeMesh, LeavesTextsAloneWhenNotRun) {
  Positions positions({"1,5 2.50 1.0e+02"});
  EXPECT_EQ(positions.Written(0), (Texts{"1,5", "2.50", "1.0e+02"}));
}

// A box of all zeros and an empty list have no scale, so both throw. A coordinate that is not a
// number also throws, naming the file, the line counted from 1, and the quoted text.
TEST(NormalizeMesh, RefusesWhatHasNoScale) {
  RecordingStatusChannels status;
  Positions zeros({"0 0 0", "0 0 0", "0 0 0"});
  EXPECT_THROW(NormalizeMesh({&zeros.list}, status), Error);
  Positions empty({});
  EXPECT_THROW(NormalizeMesh({&empty.list}, status), Error);
  Positions words({"1 2 x", "0 0 0", "1 1 1"});
  try {
    NormalizeMesh({&words.list}, status);
    FAIL();
  } catch (const Error& error) {
    EXPECT_EQ(error.text().toStdString(), "mesh.txt, line 1: the coordinate \"x\" is not a number");
  }
}

// Vertices 1 and 2 are shared by both triangles in the corner list. Moving and scaling them once
// per corner would give them wrong values. With centre (2,2,0) and divisor 4, vertex 3 (4,4,0)
// becomes (0.5,0.5,0) and vertex 0 becomes (-0.5,-0.5,0).
TEST(NormalizeMesh, RewritesSharedPositionsOnce) {
  Positions positions({"0 0 0", "4 0 0", "0 4 0", "4 4 0"});
  const std::vector<std::uint32_t> corners{0, 1, 2, 2, 1, 3};
  RecordingStatusChannels status;
  NormalizeMesh({&positions.list, &corners}, status);
  EXPECT_EQ(positions.Written(3), (Texts{"0.5", "0.5", "0"}));
  EXPECT_EQ(positions.Written(0), (Texts{"-0.5", "-0.5", "0"}));
}

struct NormalCase {
  std::vector<std::string> vertices;
  std::vector<Texts> normals;
};

class AddFaceNormalsTest : public ::testing::TestWithParam<NormalCase> {};

// The normals are formatted with FormatNumber so they compare as the texts that would be written.
TEST_P(AddFaceNormalsTest, OneNormalPerTriangle) {
  Positions positions(GetParam().vertices);
  RecordingStatusChannels status;
  std::vector<Texts> written;
  for (const Vec3& normal : AddFaceNormals({&positions.list}, status))
    written.push_back({FormatNumber(normal[0]), FormatNumber(normal[1]), FormatNumber(normal[2])});
  EXPECT_EQ(written, GetParam().normals);
  EXPECT_EQ(status.LineTexts(), QStringList{"Added Normals to Vertex Data"});
}

// Each expected normal is the unit cross product of (b-a) and (c-a). (1,0,0)×(0,1,1) is (0,-1,1),
// scaled to length 1. Collinear corners give a zero vector, and the lone fourth vertex of the
// fourth case adds no normal.
INSTANTIATE_TEST_SUITE_P(Triangles, AddFaceNormalsTest,
                         ::testing::Values(NormalCase{{"0 0 0", "1 0 0", "0 1 0"}, {{"0", "0", "1"}}},
                                           NormalCase{{"0 0 0", "0 1 0", "1 0 0"}, {{"0", "0", "-1"}}},
                                           NormalCase{{"0 0 0", "1 1 1", "2 2 2"}, {{"0", "0", "0"}}},  // degenerate
                                           NormalCase{{"0 0 0", "2 0 0", "0 0 2", "1 1 1"}, {{"0", "-1", "0"}}},
                                           NormalCase{{"0 0 0", "1 0 0", "0 1 1"},
                                                      {{"0", "-0.707106781186547", "0.707106781186547"}}}));

// Fields before the start index, here the leading count or "f", are skipped. The polygon fans from
// its first corner: corners 1 2 3 4 5 give (1,2,3), (1,3,4) and (1,4,5). Fewer than three corners
// give no triangle.
TEST(FanTriangulate, TrianglesOfAPolygon) {
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases{
      {{"5", "1", "2", "3", "4", "5"}, {"1 2 3", "1 3 4", "1 4 5"}},
      {{"f", "1", "2", "3", "4"}, {"1 2 3", "1 3 4"}},
      {{"3", "7", "8", "9"}, {"7 8 9"}},
      {{"2", "1", "2"}, {}},
      {{"1"}, {}},
  };
  for (const auto& [fields, expected] : cases) {
    std::vector<std::string> triangles;
    FanTriangulate(fields, 1, [&](const std::string& a, const std::string& b, const std::string& c) {
      triangles.push_back(a + " " + b + " " + c);
    });
    EXPECT_EQ(triangles, expected);
  }
}

// The base is decided by the text, not the value: "00" leaves it at 1. An empty list also reports
// 1.
TEST(IndexList, BaseIsZeroOnlyWhenAZeroTextOccurs) {
  const std::vector<std::pair<std::vector<std::array<const char*, 3>>, int>> cases{
      {{{"1", "2", "3"}}, 1}, {{{"1", "2", "3"}, {"3", "0", "1"}}, 0}, {{{"00", "1", "2"}}, 1}, {{}, 1}};
  for (const auto& [triangles, base] : cases) {
    IndexList list;
    for (const auto& t : triangles) list.Append(t[0], t[1], t[2], 0);
    EXPECT_EQ(list.Base(), base);
  }
}

// With base 1, the corners 1 2 3 and 1 3 4 become 0 1 2 and 0 2 3. The recorded progress must be
// exactly these three calls for the two triangles.
TEST(IndexList, ResolvesCornersWithTheBaseAndProgress) {
  SourceText source{"m.obj", "f 1 2 3 4\n"};
  IndexList list;
  list.Append("1", "2", "3", 0);
  list.Append("1", "3", "4", 0);
  RecordingStatusChannels status;
  EXPECT_EQ(list.Resolve(4, source, status, "vertex"), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(status.progress, (std::vector<ProgressCall>{{0, 2, 1}, {0, 2, 1}, {1, 2, 1}}));
}

TEST(IndexList, RefusesCornersOutsideTheList) {
  SourceText source{"m.obj", "v\nf 1 2 3\nf -1 2 3\nf 1 x 3\n"};
  const struct {
    std::array<const char*, 3> corners;
    std::size_t line;
    const char* message;
  } cases[] = {
      {{"1", "2", "4"}, 1, "m.obj, line 2: the index 4 addresses no vertex (the file holds 3, counted from 1)"},
      {{"-1", "2", "3"}, 2, "m.obj, line 3: the index -1 addresses no vertex (the file holds 3, counted from 1)"},
      {{"1", "x", "3"}, 3, "m.obj, line 4: the index \"x\" is not a whole number"},
  };
  for (const auto& c : cases) {
    IndexList list;
    list.Append(c.corners[0], c.corners[1], c.corners[2], c.line);
    RecordingStatusChannels status;
    try {
      list.Resolve(3, source, status, "vertex");
      ADD_FAILURE() << c.message;
    } catch (const Error& error) {
      EXPECT_EQ(error.text().toStdString(), c.message);
    }
  }
}

// 349524 is the last count admitted. One more writes a single red, non-bold status line and
// returns true.
TEST(ElementLimit, AdmitsUpTo349524VertexEntries) {
  RecordingStatusChannels status;
  EXPECT_FALSE(ExceedsElementLimit(349524, status));
  EXPECT_TRUE(status.lines.empty());
  EXPECT_TRUE(ExceedsElementLimit(349525, status));
  ASSERT_EQ(status.lines.size(), 1u);
  EXPECT_EQ(status.lines[0].text, "File Elements Exceed Maximum Permitted O3D Converter Elements");
  EXPECT_EQ(status.lines[0].colour, kRed);
  EXPECT_FALSE(status.lines[0].bold);
}

// STL and OBJ keep the file order unless reversing is asked for, while PLY swaps the first and
// third axis by default and reversing keeps the file order.
TEST(OrderAxes, SwapsFirstAndThirdPerReader) {
  const struct {
    ModelFormat format;
    bool reverse;
    TextTriple stored;
  } cases[] = {
      {ModelFormat::Stl, false, {"1", "2", "3"}}, {ModelFormat::Stl, true, {"3", "2", "1"}},
      {ModelFormat::Ply, false, {"3", "2", "1"}}, {ModelFormat::Ply, true, {"1", "2", "3"}},
      {ModelFormat::Obj, false, {"1", "2", "3"}}, {ModelFormat::Obj, true, {"3", "2", "1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(OrderAxes(c.format, c.reverse, "1", "2", "3"), c.stored);
}
