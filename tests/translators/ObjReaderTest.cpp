/*
 * Tests of TranslateObj through the TranslatorTest fixture. Each test translates a small OBJ text
 * and checks the written positions, normals or texture map lines, the status report, or the Error
 * thrown. SetUp turns normalization off, so expected positions are the file's own coordinates.
 * ReportFrom cuts the status lines from a given text onward, so a test can check one part of the
 * report.
 */
#include "Errors.h"
#include "TranslationFixture.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

const QByteArray kSquare = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";
const QByteArray kSquareUv = kSquare + "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n";

}  // namespace

class ObjReaderTest : public TranslatorTest {
 protected:
  void SetUp() override { options.NormalizeData = false; }
  QStringList ReportFrom(const QString& first) const {
    const QStringList lines = status.LineTexts();
    return lines.mid(lines.indexOf(first));
  }
};

// The quad fans into (1,2,3) and (1,3,4), read with base 1, so each triangle's corners are written
// out as six positions. The report counts 6 vertices, and both normals and indices count 2, one
// per triangle.
TEST_F(ObjReaderTest, QuadFaceIsFannedFromBaseOne) {
  ASSERT_TRUE(Translate(TranslateObj, "q.obj", kSquare + "f 1 2 3 4\n"));
  EXPECT_EQ(PositionsLine("q.obj"), "0 0 0 1 0 0 1 1 0 0 0 0 1 1 0 0 1 0");
  EXPECT_EQ(NormalsLine("q.obj"), "0 0 1 0 0 1");
  // Without texture coordinates, each of the six corners gets the map entry "1 0".
  EXPECT_EQ(MapLine("q.obj"), "1 0 1 0 1 0 1 0 1 0 1 0");
  EXPECT_EQ(status.LineTexts(),
            (QStringList{"Parsing Data...", "Rebuilding Triangles for O3D Conversion", "Added Normals to Vertex Data",
                         "Material File(s) (.mtl) Not Specified or Not Found. Will Use Default Colors",
                         "Object Name(s) Not Specified or Not Found", "Group Name(s) Not Specified or Not Found",
                         "Vertices: 6", "Normals: 2", "Texture Coordinates Not Included in File", "Indices: 2",
                         "Preparing Data for Conversion"}));
}

struct SlashCase {
  const char* name;
  QByteArray face;
  const char* mapLine;
  const char* textureReport;
};

class ObjSlashedFormTest : public ObjReaderTest, public ::testing::WithParamInterface<SlashCase> {};

TEST_P(ObjSlashedFormTest, TextureIndicesFollowTheFirstCorner) {
  ASSERT_TRUE(Translate(TranslateObj, "s.obj", kSquareUv + GetParam().face));
  EXPECT_EQ(PositionsLine("s.obj"), "0 0 0 1 0 0 1 1 0");
  EXPECT_EQ(MapLine("s.obj"), GetParam().mapLine);
  EXPECT_TRUE(status.LineTexts().contains(GetParam().textureReport));
}

// "1/4 2/3 3/2" picks texture coordinates 4, 3 and 2, which are (0,1), (1,1) and (1,0). "1//1" has
// no texture index, so the defaults "1 0" are written. A "0" among the texture indices makes them
// count from 0, so 0 1 2 give (0,0), (1,0) and (1,1).
INSTANTIATE_TEST_SUITE_P(
    Faces, ObjSlashedFormTest,
    ::testing::Values(SlashCase{"full", "f 1/1/1 2/2/2 3/3/3\n", "0 0 1 0 1 1", "TextureCords: 3"},
                      SlashCase{"position_texture", "f 1/4 2/3 3/2\n", "0 1 1 1 1 0", "TextureCords: 3"},
                      SlashCase{"position_normal", "f 1//1 2//2 3//3\n", "1 0 1 0 1 0",
                                "Texture Coordinates Not Included in File"},
                      SlashCase{"zero_based", "f 1/0 2/1 3/2\n", "0 0 1 0 1 1", "TextureCords: 3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjReaderTest, TextureIndicesNeedCoordinatesReadBefore) {
  // The vt lines come after the face, so the face gets the default "1 0" entries and no error is
  // raised.
  ASSERT_TRUE(Translate(TranslateObj, "late.obj", kSquare + "f 1/1 2/2 3/3\nvt 0 0\nvt 1 0\nvt 1 1\n"));
  EXPECT_EQ(MapLine("late.obj"), "1 0 1 0 1 0");
}

// In a file with texture coordinates, the face without texture indices gets "0 0" for each corner.
// The second face then reads (0,0), (1,1) and (0,1), and six entries are reported.
TEST_F(ObjReaderTest, FacesWithoutTextureIndicesKeepTheListAligned) {
  ASSERT_TRUE(Translate(TranslateObj, "mixed.obj", kSquareUv + "f 1 2 3\nf 1/1 3/3 4/4\n"));
  EXPECT_EQ(MapLine("mixed.obj"), "0 0 0 0 0 0 0 0 1 1 0 1");
  EXPECT_TRUE(status.LineTexts().contains("TextureCords: 6"));
}

TEST_F(ObjReaderTest, ReverseSwapsPositions) {
  options.ReverseTriangles = true;
  // Reversing stores each vertex as z y x: "7 8 10" becomes "10 8 7".
  ASSERT_TRUE(Translate(TranslateObj, "r.obj", "v 1 2 3\nv 4 5 6\nv 7 8 10\nf 1 2 3\n"));
  EXPECT_EQ(PositionsLine("r.obj"), "3 2 1 6 5 4 10 8 7");
}

// Even though translation throws, the report lines are written first. A vn line is not counted as
// normals, and a file with no faces reports no indices.
TEST_F(ObjReaderTest, NormalsOfTheFileAreNotReported) {
  EXPECT_THROW(Translate(TranslateObj, "n.obj", kSquare + "vn 0 0 1\n"), Error);
  EXPECT_TRUE(status.LineTexts().contains("Normals Not Included in File"));
  EXPECT_TRUE(status.LineTexts().contains("Indices Not Included in File"));
}

struct NamesCase {
  const char* name;
  QByteArray lines;
  QStringList report;
  std::vector<bool> bold;
};

class ObjNamesReportTest : public ObjReaderTest, public ::testing::WithParamInterface<NamesCase> {};

TEST_P(ObjNamesReportTest, ObjectsAndGroups) {
  ASSERT_TRUE(Translate(TranslateObj, "names.obj", GetParam().lines + kSquare + "f 1 2 3\n"));
  const QStringList report = ReportFrom(GetParam().report.front());
  ASSERT_GE(report.size(), GetParam().report.size());
  EXPECT_EQ(report.mid(0, GetParam().report.size()), GetParam().report);
  const std::size_t first = std::size_t(status.LineTexts().indexOf(GetParam().report.front()));
  for (std::size_t i = 0; i < GetParam().bold.size(); ++i)
    EXPECT_EQ(status.lines[first + i].bold, GetParam().bold[i]) << i;
}

// Names are lower-cased, as "Body" becomes "body". More than one object or group adds a bold
// warning and numbers the names from 0. "g two names" is not counted, leaving three groups.
INSTANTIATE_TEST_SUITE_P(
    Reports, ObjNamesReportTest,
    ::testing::Values(NamesCase{"one_each",
                                "o Body\ng Part\n",
                                {"Object Name: body", "Group Name: part", "Vertices: 3"},
                                {false, false}},
                      NamesCase{"two_objects",
                                "o a\no b\n",
                                {"Amount of Objects: 2", "Only Single Objects Currently Supported", "Object 0 Name: a",
                                 "Object 1 Name: b", "Group Name(s) Not Specified or Not Found"},
                                {false, true, false, false, true}},
                      NamesCase{"three_groups_one_ignored",
                                "g x\ng y\ng z\ng two names\n",
                                {"Amount of Groups: 3", "Only Single Group Currently Supported", "Group 0 Name: x",
                                 "Group 1 Name: y", "Group 2 Name: z", "Vertices: 3"},
                                {false, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines are counted from 1, and negative indices are refused. A face that gives texture indices
// for some corners but not all is an error.
TEST_F(ObjReaderTest, ErrorsOfTheSecondPassEndTheTranslation) {
  const struct {
    QByteArray model;
    const char* message;
  } cases[] = {
      {"v 1 2\nf 1 2 3\n", "bad.obj, line 1: the vertex line has fewer than 3 values"},
      {kSquare + "f 1 2 x\n", "bad.obj, line 5: the index \"x\" is not a whole number"},
      {kSquare + "f -1 -2 -3\n",
       "bad.obj, line 5: the index -1 addresses no vertex (the file holds 4, counted from 1)"},
      {kSquare + "f 1 2 5\n", "bad.obj, line 5: the index 5 addresses no vertex (the file holds 4, counted from 1)"},
      {kSquareUv + "f 1/1 2/9 3/3\n",
       "bad.obj, line 9: the index 9 addresses no texture coordinate (the file holds 4, counted from 1)"},
      {kSquareUv + "f 1/1 2 3/3\n", "bad.obj, line 9: a corner has no texture coordinate index"},
  };
  for (const auto& c : cases) {
    try {
      Translate(TranslateObj, "bad.obj", c.model);
      ADD_FAILURE() << c.message;
    } catch (const Error& error) {
      EXPECT_EQ(error.text().toStdString(), c.message);
    }
    // A failed translation leaves no target file behind.
    EXPECT_FALSE(QFile::exists(Target("bad.obj")));
  }
}
