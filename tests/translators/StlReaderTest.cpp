/*
 * Checks what the STL translator makes of readable models: the status lines it reports while
 * parsing, the position and normal texts it writes, reversal, normalisation, progress calls, and
 * the summary still reported after a refused line. Each test runs TranslateStl through the
 * TranslatorTest fixture, which writes the model into a temporary folder. It then reads either the
 * recorded status calls or the line after a marker in the written document.
 */
#include "Errors.h"
#include "TranslationFixture.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

// One solid with one facet. Two copies back to back make the two-solid model used below.
const QByteArray kOneFacet =
    "solid one\n facet normal 0 0 1\n  outer loop\n   vertex 1 2 3\n   vertex 4 5 6\n   vertex 7 8 10\n"
    "  endloop\n endfacet\nendsolid one\n";

}  // namespace

class StlReaderTest : public TranslatorTest {};

struct StlCase {
  const char* name;
  QByteArray model;
  QStringList summary;  // the lines between "Parsing Data..." and normalisation
  bool boldLast;
};

class StlSummaryTest : public TranslatorTest, public ::testing::WithParamInterface<StlCase> {};

// Normalisation is off, so the summary is followed directly by "Preparing Data for Conversion".
// Index summary.size() is the last summary line because "Parsing Data..." sits at 0: with three
// summary lines, the checked line is 3.
TEST_P(StlSummaryTest, ReportsVerticesFacetsAndSolids) {
  options.NormalizeData = false;
  ASSERT_TRUE(Translate(TranslateStl, "m.stl", GetParam().model));
  QStringList expected{"Parsing Data..."};
  expected << GetParam().summary << "Preparing Data for Conversion";
  EXPECT_EQ(status.LineTexts(), expected);
  for (const StatusLine& line : status.lines) EXPECT_EQ(line.colour, kBlack);
  EXPECT_EQ(status.lines[std::size_t(GetParam().summary.size())].bold, GetParam().boldLast);
}

// capitals_and_tabs shows keywords matched in any case, with tabs and CRLF endings. two_solids
// counts only the first solid's vertices and facets, and replaces the Solids line with a bold
// notice that gives 2.
INSTANTIATE_TEST_SUITE_P(
    Models, StlSummaryTest,
    ::testing::Values(
        StlCase{"one_facet", kOneFacet, {"Vertices 3", "Facets 1", "Solids 1"}, false},
        StlCase{"capitals_and_tabs",
                "SOLID X\r\n\tFACET NORMAL 0 0 1\r\n\t\tOUTER LOOP\r\n\t\t\tVERTEX 1 2 3\r\n\t\t\tVertex 4 5 6\r\n"
                "\t\t\tvertex 7 8 10\r\n\t\tENDLOOP\r\n\tENDFACET\r\nENDSOLID X\r\n",
                {"Vertices 3", "Facets 1", "Solids 1"},
                false},
        StlCase{"no_solid_line",
                "facet normal 0 0 1\nvertex 1 2 3\nvertex 4 5 6\nvertex 7 8 10\n",
                {"Vertices 3", "Facets 1", "Solids 0"},
                false},
        StlCase{"two_solids",
                kOneFacet + kOneFacet,
                {"Vertices 3", "Facets 1", "Only Single Objects Currently Supported 2"},
                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StlReaderTest, OnlyTheFirstSolidReachesTheDocument) {
  ASSERT_TRUE(Translate(TranslateStl, "two.stl", kOneFacet + kOneFacet));
  EXPECT_EQ(LineWith(Document("two.stl"), "<triangles"), "<triangles count=\"1\" material=\"material0\">");
  EXPECT_EQ(NormalsLine("two.stl"), "0 0 1");
}

// The expected text has each vertex's three values in reverse, so 1 2 3 becomes 3 2 1. The
// vertices keep their order and the normal stays as read.
TEST_F(StlReaderTest, ReverseSwapsPositionsButNotNormals) {
  options.NormalizeData = false;
  options.ReverseTriangles = true;
  ASSERT_TRUE(Translate(TranslateStl, "m.stl", kOneFacet));
  EXPECT_EQ(PositionsLine("m.stl"), "3 2 1 6 5 4 10 8 7");
  EXPECT_EQ(NormalsLine("m.stl"), "0 0 1");
}

// Only the letter case changes: 1.5E+01 becomes 1.5e+01, while 1,5 and 2.50 stay as written.
TEST_F(StlReaderTest, PositionTextsPassThroughLowerCased) {
  options.NormalizeData = false;
  ASSERT_TRUE(Translate(TranslateStl, "m.stl",
                        "solid\nfacet normal 0 0 1.0E+00\nvertex 1.5E+01 1,5 2.50\nvertex 0 0 0\nvertex 1 1 1\n"));
  EXPECT_EQ(PositionsLine("m.stl"), "1.5e+01 1,5 2.50 0 0 0 1 1 1");
  EXPECT_EQ(NormalsLine("m.stl"), "0 0 1.0e+00");
}

// The centre (1,2,3) is the middle of the bounding box and 6 is its largest extent. The first
// vertex gives (0-1)/6, (0-2)/6 and (0-3)/6. "1,5" is read as 1.5, giving (1.5-1)/6 =
// 0.0833333333333333.
TEST_F(StlReaderTest, NormalisesPositions) {
  ASSERT_TRUE(
      Translate(TranslateStl, "m.stl", "solid\nfacet normal 0 0 1\nvertex 0 0 0\nvertex 2 4 6\nvertex 1,5 0 0\n"));
  EXPECT_EQ(PositionsLine("m.stl"),
            "-0.166666666666667 -0.333333333333333 -0.5 0.166666666666667 0.333333333333333 0.5 "
            "0.0833333333333333 -0.333333333333333 -0.5");
  EXPECT_EQ(status.LineTexts().at(status.LineTexts().size() - 2),
            "Normalizing Vertices and Centering Data Around Origin");
}

// Each call holds a position, a maximum and a third value. Positions go 0 to 8 over the lines,
// then 0 to 3 over the three vertices.
TEST_F(StlReaderTest, ProgressCountsLinesThenVertices) {
  ASSERT_TRUE(Translate(TranslateStl, "m.stl", kOneFacet));
  const std::vector<ProgressCall> expected{{0, 8, 1}, {1, 8, 1}, {2, 8, 1}, {3, 8, 1}, {4, 8, 1}, {5, 8, 1}, {6, 8, 1},
                                           {7, 8, 1}, {8, 8, 1}, {0, 3, 1}, {1, 3, 1}, {2, 3, 1}, {3, 3, 1}};
  EXPECT_EQ(status.progress, expected);
}

TEST_F(StlReaderTest, TheSummaryFollowsAnError) {
  try {
    Translate(TranslateStl, "bad.stl", "solid\nfacet normal 0 0 1\nvertex 1 2 3\nvertex 4 5\n");
    FAIL();
  } catch (const Error& error) {
    EXPECT_EQ(error.text().toStdString(), "bad.stl, line 4: the vertex line has fewer than 3 values");
  }
  EXPECT_EQ(status.LineTexts(), (QStringList{"Parsing Data...", "Vertices 1", "Facets 0", "Solids 1"}));
}
