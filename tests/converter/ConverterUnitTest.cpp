// The converter's parts: command line, text decoding, names, texture lookup, base64, images.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "Base64.h"
#include "CommandLine.h"
#include "ConversionError.h"
#include "DocumentReader.h"
#include "GltfMaterials.h"
#include "TextureImages.h"

using namespace o3dconverter;

namespace {

// Every switch is given once, and the last two plain arguments become the input and output paths;
// -up-axis takes three comma-separated numbers.
TEST(CommandLine, SwitchesSetTheirOptions) {
  const CommandLine line = parseCommandLine({"-no-condition", "-json-only", "-pretty-print", "-keep-materials",
                                             "-keep-filters", "-no-binary", "-up-axis=0,0,1", "in.dae", "out.o3dtgz"});
  const ConversionOptions& o = line.options;
  EXPECT_TRUE(o.noCondition && o.jsonOnly && o.prettyPrint && o.keepMaterials && o.keepFilters && o.noBinary);
  ASSERT_TRUE(o.upAxis);
  EXPECT_EQ(*o.upAxis, (std::array<double, 3>{0, 0, 1}));
  EXPECT_EQ(line.inputPath, "in.dae");
  EXPECT_EQ(line.outputPath, "out.o3dtgz");
}

// A path may contain spaces because each argument is one path; with no switch every flag is off
// and there is no up axis.
TEST(CommandLine, DefaultsAreAllOff) {
  const ConversionOptions o = parseCommandLine({"a b.dae", "c d.o3dtgz"}).options;
  EXPECT_FALSE(o.noCondition || o.jsonOnly || o.prettyPrint || o.keepMaterials || o.keepFilters || o.noBinary);
  EXPECT_FALSE(o.upAxis);
}

// After "--" an argument that starts with a dash is taken as a path, not as a switch.
TEST(CommandLine, PathsMayFollowADoubleDash) {
  const CommandLine line = parseCommandLine({"-pretty-print", "--", "-in.dae", "-out.o3dtgz"});
  EXPECT_EQ(line.inputPath, "-in.dae");
  EXPECT_EQ(line.outputPath, "-out.o3dtgz");
}

// Each line must throw UsageError: no paths, one path, three paths, an unknown switch, an up axis
// with two numbers, one with a trailing comma, one of all zeros or of non-numbers, and an empty
// input path.
TEST(CommandLine, RefusesWrongLines) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"in.dae"},
      {"a", "b", "c"},
      {"-nobinary", "a", "b"},
      {"-up-axis=1,0", "a", "b"},
      {"-up-axis=1,0,0,", "a", "b"},
      {"-up-axis=0,0,0", "a", "b"},
      {"-up-axis=x,y,z", "a", "b"},
      {"", "b"},
  };
  for (const auto& arguments : cases) EXPECT_THROW(parseCommandLine(arguments), UsageError) << arguments.size();
}

// The same text is built as UTF-16 in both byte orders, each starting with its byte order mark,
// and must come back as UTF-8 with the declaration's encoding changed to UTF-8.
TEST(DocumentText, Utf16BecomesUtf8WithItsDeclarationRelabelled) {
  const std::string utf8 = "<?xml version=\"1.0\" encoding=\"utf-16\"?><a>\xC3\xA9</a>";
  const std::u16string text = u"<?xml version=\"1.0\" encoding=\"utf-16\"?><a>\u00E9</a>";
  // Each 16-bit unit is split into its low and high byte; little-endian puts the low byte first,
  // big-endian the high one.
  std::string little = "\xFF\xFE", big = "\xFE\xFF";
  for (char16_t unit : text) {
    little += static_cast<char>(unit & 0xFF);
    little += static_cast<char>(unit >> 8);
    big += static_cast<char>(unit >> 8);
    big += static_cast<char>(unit & 0xFF);
  }
  const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xC3\xA9</a>";
  EXPECT_EQ(toUtf8Document(little), expected);
  EXPECT_EQ(toUtf8Document(big), expected);
  // The little-endian bytes are still recognised without their mark, and a document already in
  // UTF-8 comes back unchanged.
  EXPECT_EQ(toUtf8Document(little.substr(2)), expected);
  EXPECT_EQ(toUtf8Document(utf8), utf8);
}

// Spaces around a filter name are ignored, and minfilter and magfilter are each read into their
// own field.
TEST(DocumentText, SamplerFiltersAreRead) {
  const SamplerFilters filters = documentSamplerFilters(
      "<sampler2D><minfilter> NEAREST_MIPMAP_LINEAR </minfilter><magfilter>LINEAR_MIPMAP_LINEAR"
      "</magfilter></sampler2D>");
  EXPECT_EQ(filters.minFilter, 9986);
  EXPECT_EQ(filters.magFilter, 9729);
  // NONE, and a missing magfilter, leave both fields without a value.
  const SamplerFilters none = documentSamplerFilters("<minfilter>NONE</minfilter>");
  EXPECT_FALSE(none.minFilter);
  EXPECT_FALSE(none.magFilter);
}

// A byte that does not begin valid UTF-8 is read as a Latin-1 character and re-encoded as two
// bytes; valid UTF-8 passes unchanged and a control character is dropped.
TEST(Names, InvalidUtf8IsReadAsLatin1) {
  EXPECT_EQ(validUtf8("caf\xE9"), "caf\xC3\xA9");
  EXPECT_EQ(validUtf8("caf\xC3\xA9"), "caf\xC3\xA9");
  // The literal is split so that \x01 is not read together with the following b as one hex escape.
  EXPECT_EQ(validUtf8("a\x01"
                      "b"),
            "ab");
}

// Each pair is checked both ways: encoding pads to a multiple of four characters with '=', and
// decoding returns the original bytes.
TEST(Base64, KnownVectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xFF\xFE", "//4="},
  };
  for (const auto& [plain, encoded] : cases) {
    const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
    EXPECT_EQ(encodeBase64(bytes), encoded);
    EXPECT_EQ(decodeBase64(encoded), bytes) << encoded;
  }
  // A line break inside the text is skipped, and the missing final padding is accepted.
  EXPECT_EQ(decodeBase64("Zm9v\nYmE"), (std::vector<std::uint8_t>{'f', 'o', 'o', 'b', 'a'}));
  // A character outside the alphabet, and padding followed by more data, both make decoding give
  // no value.
  EXPECT_FALSE(decodeBase64("Zm9v!"));
  EXPECT_FALSE(decodeBase64("Zg==Zg=="));
}

// textureCandidates lists the paths to try, in order: the reference joined to the model folder,
// then its file name alone in that folder.
TEST(TextureLookup, CandidatesFollowTheReference) {
  const std::filesystem::path folder = "/models";
  struct Case {
    std::string reference;
    std::vector<std::filesystem::path> expected;
  };
  // Backslashes become separators and %20 a space; a Windows drive path yields only the file name,
  // a file URL gives its own absolute path first, and an empty reference gives nothing. The same
  // path may appear twice.
  const Case cases[] = {
      {"tex.jpg", {"/models/tex.jpg", "/models/tex.jpg"}},
      {".\\Spider Tex.jpg", {"/models/./Spider Tex.jpg", "/models/Spider Tex.jpg"}},
      {"maps/a%20b.png", {"/models/maps/a b.png", "/models/a b.png"}},
      {"C:\\Users\\me\\tex.bmp", {"/models/tex.bmp"}},
      {"file:///abs/tex.tga", {"/abs/tex.tga", "/models/tex.tga"}},
      {"../X/top.tga", {"/models/../X/top.tga", "/models/top.tga"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(textureCandidates(c.reference, folder), c.expected) << c.reference;
}

// A folder under the system's temporary folder, removed with everything in it.
struct TemporaryFolder {
  std::filesystem::path path;
  // mkdtemp replaces the XXXXXX in place; if it fails the path stays empty, which each test checks
  // before use.
  TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "converter-test-XXXXXX").string();
    // canonical resolves symbolic links in the new folder's own path, so the paths built from it
    // contain none.
    if (mkdtemp(name.data())) path = std::filesystem::canonical(name);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~TemporaryFolder() {
    std::error_code error;
    if (!path.empty()) std::filesystem::remove_all(path, error);
  }
  // Creates any missing parent folders and writes the file's own relative name as its content.
  std::filesystem::path write(const std::string& name) const {
    const std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << name;
    return file;
  }
};

// The model folder is top/models; besides it and its subfolders, only folders beside it such as
// top/textures may be read, never top itself, its parent, or anything a symbolic link leads out
// to.
TEST(TextureLookup, OnlyTheModelsFoldersAreRead) {
  // top/models holds the model; top/textures is beside it; top and its parent hold pictures too.
  const TemporaryFolder tree;
  ASSERT_FALSE(tree.path.empty());
  const std::filesystem::path top = tree.path / "top", models = top / "models";
  for (const char* name :
       {"top/models/a.png", "top/models/sub/b.png", "top/textures/t.png", "top/x.png", "y.png", "secret/s.png"})
    tree.write(name);
  // Two links inside the model folder lead outside, one to a file and one to a folder; the third
  // leads to a file inside.
  std::filesystem::create_symlink(tree.path / "secret/s.png", models / "out.png");
  std::filesystem::create_symlink(tree.path / "secret", models / "outfolder");
  std::filesystem::create_symlink(models / "sub/b.png", models / "in.png");
  const std::string inside = models.string(), outside = tree.path.string();
  struct Case {
    std::string reference;
    std::string expected;  // the file read, relative to the tree; empty: none
    bool outside;
  };
  // Each case gives the file found first, or none, and whether the reference was judged to lead
  // outside. Percent-encoded dots, slashes and backslashes are decoded before the check,
  // backslashes count as separators, names match regardless of case, and links are judged by where
  // they lead. A missing file yields nothing but is not outside.
  const Case cases[] = {
      {"a.png", "top/models/a.png", false},
      {"sub/b.png", "top/models/sub/b.png", false},
      {"./sub/../a.png", "top/models/a.png", false},
      {"../textures/t.png", "top/textures/t.png", false},
      {"../models/a.png", "top/models/a.png", false},
      {"../x.png", "", true},
      {"../../y.png", "", true},
      {"../textures/../../y.png", "", true},
      {"../../secret/s.png", "", true},
      {inside + "/sub/b.png", "top/models/sub/b.png", false},
      {outside + "/secret/s.png", "", true},
      {"file://" + inside + "/a.png", "top/models/a.png", false},
      {"FILE:" + outside + "/y.png", "", true},
      {"file:///" + outside + "/secret/s.png", "", true},
      {"..%2Fx.png", "", true},
      {"..%2fx.png", "", true},
      {"%2e%2e/x.png", "", true},
      {"%2E%2E%2F%2E%2E%2Fy.png", "", true},
      {"..%5C..%5Cy.png", "", true},
      {"..\\textures\\T.PNG", "top/textures/t.png", false},
      {"%2e%2e%2ftextures%2Ft.png", "top/textures/t.png", false},
      {"out.png", "", true},
      {"outfolder/s.png", "", true},
      {"in.png", "top/models/sub/b.png", false},
      {"missing.png", "", false},
  };
  // Only the first file found is compared; others may follow it.
  for (const Case& c : cases) {
    const TextureFiles found = textureFiles(c.reference, models);
    EXPECT_EQ(found.outside, c.outside) << c.reference;
    if (c.expected.empty()) {
      EXPECT_TRUE(found.files.empty()) << c.reference;
    } else {
      ASSERT_FALSE(found.files.empty()) << c.reference;
      EXPECT_EQ(found.files.front(), tree.path / c.expected) << c.reference;
    }
  }
}

// A model folder directly under the root gets no folders beside it, so a picture elsewhere counts
// as outside even though the model folder does not exist.
TEST(TextureLookup, ARootFolderHasNoFoldersBesideIt) {
  const TemporaryFolder tree;
  ASSERT_FALSE(tree.path.empty());
  const std::filesystem::path picture = tree.write("p.png");
  // From a folder just below the root the rule would reach every folder of the disk.
  EXPECT_TRUE(textureFiles(picture.string(), "/nonexistent-model-folder").outside);
}

// Reads a whole file as bytes; a file that cannot be opened gives an empty vector, which callers
// check.
std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG bytes come back unchanged, BMP bytes are converted to PNG, and the data/zbt file is
// recognised as JPEG.
TEST(WebImages, JpegAndPngKeptOthersBecomePng) {
  const auto png = readBytes(CONVERTER_FIXTURES_DIR "/checker.png");
  const auto bmp = readBytes(CONVERTER_FIXTURES_DIR "/checker.bmp");
  ASSERT_FALSE(png.empty());
  ASSERT_FALSE(bmp.empty());
  const auto keptPng = toWebImage(png);
  ASSERT_TRUE(keptPng);
  EXPECT_EQ(keptPng->bytes, png);
  const auto convertedBmp = toWebImage(bmp);
  ASSERT_TRUE(convertedBmp);
  EXPECT_EQ(convertedBmp->mimeType, "image/png");
  // The second byte of a PNG signature is 'P'.
  EXPECT_EQ(convertedBmp->bytes[1], 'P');
  const auto zbt = readBytes(ZORB3D_SOURCE_DIR "/data/zbt");
  const auto jpeg = toWebImage(zbt);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->mimeType, "image/jpeg");
  // Text with no image signature, and four bytes that begin like a JPEG but hold no image, both
  // give no value.
  EXPECT_FALSE(toWebImage({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}));
  EXPECT_FALSE(toWebImage({0xFF, 0xD8, 0xFF, 0x00}));
}

}  // namespace
