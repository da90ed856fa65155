/*
 * Tests how the OBJ translator reads .mtl libraries. It covers which material and line give the
 * diffuse colour, the mtllib rules and their status lines, and diffuse textures. It also covers
 * BMP to JPEG conversion with a 2048-pixel limit, errors that end a translation, and refusal of
 * textures outside the model's folders. A hand-built bitmap and a JPEG frame reader check the
 * conversion. The last test calls ReadMaterialLibrary directly.
 */
#include <QFile>
#include <filesystem>

#include "Errors.h"
#include "MaterialLibrary.h"
#include "TranslationFixture.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

// Each face corner names a vertex and a texture coordinate. Without the vt lines no texture is
// used, as NoTextureWithoutTextureCoordinates shows.
const QByteArray kTriangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nf 1/1 2/2 3/3\n";

// A 24-bit bitmap of the given size, every pixel the same colour.
QByteArray Bitmap(int width, int height) {
  // BMP rows are padded to 4 bytes: width 8 gives 24 bytes, width 2 gives 8, width 2049 gives
  // 6148.
  const int rowSize = (width * 3 + 3) / 4 * 4;
  const int pixelBytes = rowSize * height;
  QByteArray bmp;
  // Writes value little-endian, lowest byte first.
  const auto put = [&bmp](quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) bmp += char((value >> (8 * i)) & 0xff);
  };
  // A 14-byte file header, then a 40-byte info header, so the pixels start at offset 54.
  bmp += "BM";
  put(quint32(54 + pixelBytes), 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(quint32(width), 4);
  put(quint32(height), 4);
  // One plane, 24 bits per pixel, no compression.
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(quint32(pixelBytes), 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  QByteArray row(rowSize, '\0');
  for (int x = 0; x < width; ++x) {
    // BMP stores each pixel as blue, green, red.
    row[3 * x] = char(40);
    row[3 * x + 1] = char(120);
    row[3 * x + 2] = char(200);
  }
  for (int y = 0; y < height; ++y) bmp += row;
  return bmp;
}

struct JpegFacts {
  bool baseline = false;
  int width = 0;
  int height = 0;
  int components = 0;
};

// Reads the start-of-frame segment of a JPEG file.
JpegFacts ReadJpeg(const QByteArray& jpeg) {
  JpegFacts facts;
  // Anything not starting with the start-of-image marker gives all-zero facts.
  if (!jpeg.startsWith("\xFF\xD8")) return facts;
  // The bound keeps jpeg[i + 9], the last byte read from a frame header, inside the data.
  for (qsizetype i = 2; i + 9 < jpeg.size();) {
    if (uchar(jpeg[i]) != 0xFF) return facts;
    const uchar marker = uchar(jpeg[i + 1]);
    // The segment length is big-endian and counts its own two bytes, but not the marker.
    const int length = uchar(jpeg[i + 2]) << 8 | uchar(jpeg[i + 3]);
    // Only these two frame kinds are recognized: 0xC0 is baseline, 0xC2 progressive. Any other
    // segment is skipped.
    if (marker == 0xC0 || marker == 0xC2) {
      facts.baseline = marker == 0xC0;
      // Frame header: a precision byte, then height and width as big-endian 16-bit values, then
      // the component count.
      facts.height = uchar(jpeg[i + 5]) << 8 | uchar(jpeg[i + 6]);
      facts.width = uchar(jpeg[i + 7]) << 8 | uchar(jpeg[i + 8]);
      facts.components = uchar(jpeg[i + 9]);
      return facts;
    }
    // Skips the two marker bytes plus the segment. Scanning stops at the first position not
    // holding 0xFF.
    i += 2 + length;
  }
  return facts;
}

}  // namespace

class MaterialLibraryTest : public TranslatorTest {
 protected:
  void SetUp() override { options.NormalizeData = false; }
  // Writes lib.mtl, then translates an OBJ made of objHead and the triangle. The default head
  // names lib.mtl.
  bool TranslateWith(const QByteArray& library, const QByteArray& objHead = "mtllib lib.mtl\n") {
    dir.write("lib.mtl", library);
    return Translate(TranslateObj, "m.obj", objHead + kTriangle);
  }
  // The line after "<diffuse>" is either a colour or a texture reference.
  std::string Diffuse() const { return LineAfter(Document("m.obj"), "<diffuse>"); }
};

TEST_F(MaterialLibraryTest, FirstMaterialGivesTheDiffuseColour) {
  // Keys match in any case ("Kd", "kd") and material names are lowercased ("Red" is reported as
  // "red"). Only the first material's colour is used.
  ASSERT_TRUE(TranslateWith("newmtl Red\nKd 0.8 0.2 0.2\nnewmtl other\nkd 0 0 1\n"));
  EXPECT_EQ(Diffuse(), "<color>0.8 0.2 0.2 1</color>");
  const QStringList lines = status.LineTexts();
  EXPECT_EQ(lines.mid(1, 1), QStringList{"Material File (.mtl) Found"});
  EXPECT_TRUE(lines.contains("mtl File Name: lib.mtl"));
  EXPECT_EQ(lines.mid(lines.indexOf("mtl File Name: lib.mtl"), 3),
            (QStringList{"mtl File Name: lib.mtl", "mtl 0 Name: red", "mtl 1 Name: other"}));
  EXPECT_EQ(LineWith(Document("m.obj"), "<phong"), "<phong>");
  EXPECT_EQ(LineAfter(Document("m.obj"), "<transparent>"), "<color>1 1 1 1</color>");
  EXPECT_EQ(LineAfter(Document("m.obj"), "<visual_scene"), "<node id=\"Component_1\" name=\"Component_1\">");
}

TEST_F(MaterialLibraryTest, MissingKdIsTakenFromALaterMaterial) {
  // The first material has no kd, so its colour comes from the next kd line, which belongs to the
  // second material.
  ASSERT_TRUE(TranslateWith("newmtl first\nka 0.1 0.1 0.1\nnewmtl second\nkd 0.5 0.6 0.7\n"));
  EXPECT_EQ(Diffuse(), "<color>0.5 0.6 0.7 1</color>");
}

TEST_F(MaterialLibraryTest, MtllibRules) {
  // Only the first mtllib line is used. A line naming two libraries uses neither, and a missing
  // library falls back to the default green. A Windows path loses its folder and is lowercased.
  const struct {
    const char* name;
    QByteArray head;
    const char* diffuse;
    const char* reportLine;
  } cases[] = {
      {"first library counts", "mtllib lib.mtl\nmtllib other.mtl\n", "<color>0.8 0.2 0.2 1</color>",
       "mtl File Name: lib.mtl"},
      {"two names are not used", "mtllib lib.mtl other.mtl\n", "<color>0 1 0 1</color>",
       "Material File(s) (.mtl) Not Specified or Not Found. Will Use Default Colors"},
      {"missing library", "mtllib nothere.mtl\n", "<color>0 1 0 1</color>", "mtl Name : Not Specified or Not Found"},
      {"folder before the name is dropped", "mtllib c:\\models\\LIB.MTL\n", "<color>0.8 0.2 0.2 1</color>",
       "mtl File Name: lib.mtl"},
  };
  // other.mtl exists, so in the first case the second mtllib line could have been found, yet its
  // blue never shows.
  dir.write("other.mtl", "newmtl blue\nkd 0 0 1\n");
  for (const auto& c : cases) {
    // Reset for each case, so contains() sees only this run's lines.
    status = {};
    ASSERT_TRUE(TranslateWith("newmtl red\nkd 0.8 0.2 0.2\n", c.head)) << c.name;
    EXPECT_EQ(Diffuse(), c.diffuse) << c.name;
    EXPECT_TRUE(status.LineTexts().contains(c.reportLine)) << c.name;
  }
}

TEST_F(MaterialLibraryTest, MissingLibraryIsReportedInBold) {
  ASSERT_TRUE(Translate(TranslateObj, "m.obj", "mtllib none.mtl\n" + kTriangle));
  ASSERT_GE(status.lines.size(), 2u);
  // The second status line reports the missing library.
  EXPECT_EQ(status.lines[1].text, "Material File (.mtl) Not Found");
  EXPECT_TRUE(status.lines[1].bold);
}

TEST_F(MaterialLibraryTest, LibraryWithoutMaterials) {
  // A library with only a comment yields no material and the default green.
  ASSERT_TRUE(TranslateWith("# nothing\n"));
  EXPECT_TRUE(status.LineTexts().contains("mtl Name : Not Specified or Not Found"));
  EXPECT_EQ(Diffuse(), "<color>0 1 0 1</color>");
}

TEST_F(MaterialLibraryTest, DiffuseTextureTakesTheDiffuseLine) {
  // The backslash path loses its folder and is lowercased to grain.png. The texture replaces the
  // colour, the image library follows </asset>, and UVSET0 is bound to TEXCOORD.
  ASSERT_TRUE(TranslateWith("newmtl wood\nkd 1 1 1\nmap_Kd textures\\Grain.PNG\n"));
  const std::string document = Document("m.obj");
  EXPECT_EQ(Diffuse(), "<texture texture=\"texture0\" texcoord=\"UVSET0\"></texture>");
  EXPECT_EQ(LineAfter(document, "</asset>"), "<library_images>");
  EXPECT_EQ(LineAfter(document, "<library_images>"), "<image id=\"texture0\" name=\"texture0\">");
  EXPECT_EQ(LineAfter(document, "<image id"), "<init_from>grain.png</init_from>");
  EXPECT_EQ(LineAfter(document, "<instance_material"),
            "<bind_vertex_input semantic=\"UVSET0\" input_semantic=\"TEXCOORD\"></bind_vertex_input>");
  // The three vt lines, in file order.
  EXPECT_EQ(MapLine("m.obj"), "0 0 1 0 0 1");
}

TEST_F(MaterialLibraryTest, NoTextureWithoutTextureCoordinates) {
  dir.write("lib.mtl", "newmtl wood\nkd 1 1 1\nmap_kd grain.png\n");
  // These faces have no texture coordinates, so map_kd is ignored and kd 1 1 1 stays.
  ASSERT_TRUE(Translate(TranslateObj, "m.obj", "mtllib lib.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"));
  EXPECT_EQ(Diffuse(), "<color>1 1 1 1</color>");
  EXPECT_EQ(Document("m.obj").find("library_images"), std::string::npos);
}

TEST_F(MaterialLibraryTest, WoodBitmapBecomesWoodJpeg) {
  // The bitmap is 8 by 4 pixels. The status line, document and JPEG all use the lowercased name.
  dir.write("Wood.BMP", Bitmap(8, 4));
  ASSERT_TRUE(TranslateWith("newmtl wood\nmap_Kd Wood.BMP\n"));
  EXPECT_TRUE(status.LineTexts().contains("mapKd: wood.bmp Converted to JPEG"));
  EXPECT_EQ(LineAfter(Document("m.obj"), "<image id"), "<init_from>wood.jpg</init_from>");
  const JpegFacts jpeg = ReadJpeg(TempDir::read(dir.file("wood.jpg")));
  EXPECT_TRUE(jpeg.baseline);
  EXPECT_EQ(jpeg.width, 8);
  EXPECT_EQ(jpeg.height, 4);
  EXPECT_EQ(jpeg.components, 3);
}

// 2048 pixels on a side is accepted, while 2049 on either side is refused with a bold line naming
// the texture kind. Only a converted diffuse texture adds library_images; a converted map_ks does
// not.
TEST_F(MaterialLibraryTest, TexturesUpTo2048PixelsAreConverted) {
  const struct {
    const char* key;
    int width;
    int height;
    const char* line;
    bool converted;
  } cases[] = {
      {"map_kd", 2048, 2048, "mapKd: big.bmp Converted to JPEG", true},
      {"map_kd", 2049, 16, "Diffuse Texture Size Larger than 2K. Reduce Texture Size", false},
      {"map_ka", 16, 2049, "Ambient Texture Size Larger than 2K. Reduce Texture Size", false},
      {"map_ks", 2049, 2049, "Specular Texture Size Larger than 2K. Reduce Texture Size", false},
      {"map_ks", 1, 1, "mapKs: big.bmp Converted to JPEG", true},
  };
  for (const auto& c : cases) {
    status = {};
    // Removes the previous case's JPEG so its existence reflects this case alone.
    QFile::remove(dir.file("big.jpg"));
    dir.write("big.bmp", Bitmap(c.width, c.height));
    ASSERT_TRUE(TranslateWith("newmtl t\n" + QByteArray(c.key) + " big.bmp\n")) << c.line;
    const auto line =
        std::find_if(status.lines.begin(), status.lines.end(), [&](const StatusLine& l) { return l.text == c.line; });
    ASSERT_NE(line, status.lines.end()) << c.line;
    EXPECT_EQ(line->bold, !c.converted);
    EXPECT_EQ(QFile::exists(dir.file("big.jpg")), c.converted) << c.line;
    const bool diffuse = QByteArray(c.key) == "map_kd";
    EXPECT_EQ(Document("m.obj").find("library_images") != std::string::npos, diffuse && c.converted) << c.line;
  }
}

TEST_F(MaterialLibraryTest, OtherTextureNamesAreUsedAsWritten) {
  // A name not ending in .bmp is not opened, so even content that is no image passes and is
  // written as named.
  dir.write("huge.png", QByteArray("not looked at"));
  ASSERT_TRUE(TranslateWith("newmtl t\nmap_kd huge.png\n"));
  EXPECT_EQ(LineAfter(Document("m.obj"), "<image id"), "<init_from>huge.png</init_from>");
  EXPECT_FALSE(status.LineTexts().join('\n').contains("JPEG"));
}

TEST_F(MaterialLibraryTest, FaultyLibrariesEndTheTranslation) {
  const struct {
    QByteArray library;
    const char* message;
  } cases[] = {
      {"newmtl\nkd 1 1 1\n", "lib.mtl, line 1: the material has no name"},
      {"newmtl a\nkd 1 1\n", "lib.mtl, line 2: the line has fewer than 3 values"},
      {"newmtl a\nns\n", "lib.mtl, line 2: the line has fewer than 1 values"},
  };
  for (const auto& c : cases) {
    try {
      TranslateWith(c.library);
      ADD_FAILURE() << c.message;
    } catch (const Error& error) {
      EXPECT_EQ(error.text().toStdString(), c.message);
    }
  }
  // A file starting with "BM" that is no valid bitmap also throws Error.
  dir.write("bad.bmp", "BMnot really a bitmap");
  EXPECT_THROW(TranslateWith("newmtl a\nmap_kd bad.bmp\n"), Error);
}

TEST_F(MaterialLibraryTest, TexturesOutsideTheModelsFoldersAreNotRead) {
  // The model in top/models; top/textures beside it; pictures in top, above it and in a secret folder.
  for (const char* name :
       {"top/models/a.png", "top/models/sub/b.png", "top/textures/t.png", "top/x.png", "y.png", "secret/s.png"})
    dir.write(name, name);
  dir.write("secret/s.bmp", Bitmap(2, 2));
  // Creates a symbolic link at name pointing to target. Both are inside the temporary folder.
  const auto link = [this](const QString& target, const QString& name) {
    std::filesystem::create_symlink(dir.file(target).toStdString(), dir.file(name).toStdString());
  };
  // A link inside the models folder that points at the secret folder counts as outside, and so
  // does the folder link below. A link to a file in models/sub counts as inside.
  link("secret/s.png", "top/models/out.png");
  link("secret", "top/models/outfolder");
  link("top/models/sub/b.png", "top/models/in.png");
  // Lowercased because the reader lowercases names, and the skip line quotes the lowercased
  // argument.
  const QString secret = dir.file("secret").toLower();
  const struct {
    QString line;
    const char* image;  // the diffuse texture's name in the document; null: none
  } cases[] = {
      {"map_kd a.png", "a.png"},
      {"map_kd sub/b.png", "sub/b.png"},
      {"map_kd ../textures/t.png", "../textures/t.png"},
      {"map_kd ..\\Textures\\T.png", "t.png"},
      {"map_kd in.png", "in.png"},
      {"map_kd missing.png", "missing.png"},
      {"map_kd ../x.png", nullptr},
      {"map_kd ../../y.png", nullptr},
      {"map_kd ../textures/../../y.png", nullptr},
      {"map_kd " + secret + "/s.png", nullptr},
      {"map_kd out.png", nullptr},
      {"map_kd outfolder/s.png", nullptr},
      {"map_kd ../../secret/s.bmp", nullptr},
      {"map_ka ../x.png", nullptr},
      {"map_ks ../../secret/s.bmp", nullptr},
  };
  for (const auto& c : cases) {
    const std::string name = c.line.toStdString();
    status = {};
    dir.write("top/models/lib.mtl", "newmtl t\n" + c.line.toUtf8() + "\n");
    ASSERT_TRUE(Translate(TranslateObj, "top/models/m.obj", "mtllib lib.mtl\n" + kTriangle)) << name;
    const std::string image = LineAfter(Document("top/models/m.obj"), "<image id");
    const auto skipped = std::find_if(status.lines.begin(), status.lines.end(), [&](const StatusLine& line) {
      return line.text == "Texture Skipped, Outside the Model's Folders: " + c.line.section(' ', 1).toLower();
    });
    if (c.image) {
      EXPECT_EQ(image, "<init_from>" + std::string(c.image) + "</init_from>") << name;
      EXPECT_EQ(skipped, status.lines.end()) << name;
    } else {
      EXPECT_EQ(image, "") << name;
      ASSERT_NE(skipped, status.lines.end()) << name;
      EXPECT_TRUE(skipped->bold) << name;
    }
  }
  // The out-of-folder bitmap is never converted.
  EXPECT_FALSE(QFile::exists(dir.file("secret/s.jpg")));
  EXPECT_FALSE(status.LineTexts().join('\n').contains("JPEG"));
}

// Each key is taken from the first line at or after its material's newmtl, even across later
// materials. Values stay strings, and a missing fourth value is empty.
TEST(ReadMaterialLibrary, TakesEachKeyFromTheFirstLineAtOrAfterItsMaterial) {
  TempDir dir;
  dir.write("lib.mtl",
            "# header\nnewmtl First\nKa 0.1 0.2 0.3 0.4\nd 0.5\nnewmtl second\nka 1 1 1\nkd 0.7 0.8 0.9\nTr 0.25\n"
            "Ns 12\nillum 2\nmap_Ks Shine.PNG\n");
  std::vector<Material> materials;
  RecordingStatusChannels status;
  // The library name is looked up beside the given model path.
  ReadMaterialLibrary(dir.file("model.obj"), "lib.mtl", materials, status);
  ASSERT_EQ(materials.size(), 2u);
  const Material& first = materials[0];
  EXPECT_EQ(first.name, "first");
  EXPECT_EQ(first.libraryName, "lib.mtl");
  // The newmtl line comes right after the header line, so with the header counted as 0 it is 1.
  EXPECT_EQ(first.definitionLine, 1u);
  EXPECT_EQ(first.ambient, (std::array<std::string, 4>{"0.1", "0.2", "0.3", "0.4"}));
  EXPECT_EQ(first.diffuse, (std::array<std::string, 4>{"0.7", "0.8", "0.9", ""}));  // from the second material
  EXPECT_EQ(first.dissolve, "0.5");
  EXPECT_EQ(first.transparency, "0.25");
  EXPECT_EQ(first.shininess, "12");
  EXPECT_EQ(first.illumination, "2");
  EXPECT_EQ(first.specularTexture, "shine.png");
  EXPECT_TRUE(first.ambientTexture.empty());
  // No map_Ka line exists, so that key is never marked seen.
  EXPECT_FALSE(first.seen[kMapKa]);
  const Material& second = materials[1];
  EXPECT_EQ(second.ambient, (std::array<std::string, 4>{"1", "1", "1", ""}));
  EXPECT_TRUE(second.dissolve.empty());
  EXPECT_EQ(status.LineTexts(), QStringList{"Material File (.mtl) Found"});
}
