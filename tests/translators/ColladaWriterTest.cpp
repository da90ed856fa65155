/*
 * Checks the COLLADA document the STL translator writes, using TranslatorTest's helpers. It covers
 * a full expected document for one facet, the index, map and normal lines for two triangles, the
 * rounding of colour channels, and an existing or unwritable target.
 */
#include <QFile>

#include "ColladaWriter.h"
#include "Errors.h"
#include "TranslationFixture.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

// Reads a file from the source tree's fixtures folder. A file that cannot be read gives an empty
// array.
QByteArray Fixture(const char* name) {
  return TempDir::read(QStringLiteral(ZORB3D_SOURCE_DIR "/tests/translators/fixtures/") + QLatin1String(name));
}

const QByteArray kTwoTriangles =
    "solid two\n facet normal 0 0 1\n  vertex 0 0 0\n  vertex 1 0 0\n  vertex 0 1 0\n endfacet\n"
    " facet normal 0 0 -1\n  vertex 0 0 0\n  vertex 0 1 0\n  vertex 1 0 0\n endfacet\nendsolid\n";

}  // namespace

class ColladaWriterTest : public TranslatorTest {};

TEST_F(ColladaWriterTest, OneFacetGivesTheWholeDocument) {
  // The stored one_facet.dae is compared with normalization off.
  options.NormalizeData = false;
  ASSERT_TRUE(Translate(TranslateStl, "one.stl", Fixture("one_facet.stl")));
  const std::string document = Document("one.stl");
  EXPECT_EQ(document, Fixture("one_facet.dae").toStdString());
  EXPECT_EQ(status.LineTexts().last(), "Preparing Data for Conversion");
}

TEST_F(ColladaWriterTest, TwoTrianglesIndexLine) {
  ASSERT_TRUE(Translate(TranslateStl, "two.stl", kTwoTriangles));
  // Read as triples per vertex: the vertex number, its facet's number, then the vertex number
  // again. Positions are never shared between facets, so the position array holds 6 × 3 = 18
  // values.
  EXPECT_EQ(IndexLine("two.stl"), "0 0 0 1 0 1 2 0 2 3 1 3 4 1 4 5 1 5");
  EXPECT_EQ(MapLine("two.stl"), "1 0 1 0 1 0 1 0 1 0 1 0");
  EXPECT_EQ(NormalsLine("two.stl"), "0 0 1 0 0 -1");
  EXPECT_EQ(LineWith(Document("two.stl"), "<triangles"), "<triangles count=\"2\" material=\"material0\">");
  EXPECT_EQ(LineWith(Document("two.stl"), "positions-array\" count"),
            "<float_array id=\"mesh0-lib-positions-array\" count=\"18\">");
}

TEST_F(ColladaWriterTest, ColourChannelsRoundToWholeNumbers) {
  const struct {
    Rgb colour;
    const char* line;
  } cases[] = {{{0, 220, 0}, "<color>0 1 0 1</color>"},
               {{192, 192, 192}, "<color>1 1 1 1</color>"},
               {{127, 128, 200}, "<color>0 1 1 1</color>"},
               {{255, 0, 255}, "<color>1 0 1 1</color>"}};
  for (const auto& c : cases) {
    options.ModelColorRed = c.colour.red;
    options.ModelColorGreen = c.colour.green;
    options.ModelColorBlue = c.colour.blue;
    ASSERT_TRUE(Translate(TranslateStl, "colour.stl", kTwoTriangles));
    EXPECT_EQ(LineAfter(Document("colour.stl"), "<diffuse>"), c.line);
  }
}

TEST_F(ColladaWriterTest, ReplacesAnExistingDocument) {
  dir.write("two_temp.dae", QByteArray(100000, 'x'));
  ASSERT_TRUE(Translate(TranslateStl, "two.stl", kTwoTriangles));
  // rfind with position 0 tests that the document begins with "<COLLADA".
  EXPECT_EQ(Document("two.stl").rfind("<COLLADA", 0), 0u);
  // No leftover 'x' from the 100000-byte file, so the old content is fully replaced, not
  // overwritten in place.
  EXPECT_EQ(Document("two.stl").find("xxxx"), std::string::npos);
}

TEST_F(ColladaWriterTest, AFailedWriteLeavesNoFile) {
  const QString model = Model("two.stl", kTwoTriangles);
  const QString target = dir.file("missing-folder/two_temp.dae");
  // The target's folder does not exist, so the translator throws Error. Afterwards only the model
  // is left in the folder.
  EXPECT_THROW(TranslateStl(model, target, options, status), Error);
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"two.stl"});
}
