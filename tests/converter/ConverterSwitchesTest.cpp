// Each converter switch changes the package the way it should, and only with the switch.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <filesystem>

#include "ConverterRun.h"
#include "TempDir.h"

using namespace converter_testing;
using zorb3d::testing::TempDir;

namespace {

// Converts a fixture; returns the glTF JSON text and the archive entries (none with -json-only).
struct Converted {
  // The glTF JSON text: the scene.gltf entry, or with -json-only the whole output file.
  QByteArray gltf;
  // The archive entries by name; empty with -json-only, since that output is not an archive.
  std::map<std::string, QByteArray> entries;
  // The raw bytes of the output file, which the companion script must carry in base64.
  QByteArray packageBytes;
  // The .js file written beside the output; it is empty if none was found.
  QByteArray companion;
};

// switches is taken by value, so the input and output paths can be appended after it; the
// -json-only check must run first. A nonzero exit is an EXPECT, so the test goes on with empty
// reads and fails later on missing keys.
Converted convert(const QString& fixtureName, QStringList switches, const TempDir& dir) {
  const bool jsonOnly = switches.contains(QStringLiteral("-json-only"));
  const QString out = dir.file(QStringLiteral("out.o3dtgz"));
  switches << fixture(fixtureName) << out;
  const RunResult run = runConverter(switches);
  EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
  Converted converted;
  converted.packageBytes = TempDir::read(out);
  converted.companion = TempDir::read(out + QStringLiteral(".js"));
  if (jsonOnly) {
    converted.gltf = converted.packageBytes;
  } else {
    converted.entries = unpack(out);
    converted.gltf = converted.entries["scene.gltf"];
  }
  return converted;
}

// Reads the index-th material from the JSON; a missing one gives an empty object, so checks on it
// fail instead of crashing.
QJsonObject material(const Converted& converted, int index = 0) {
  return parseJson(converted.gltf)["materials"][index].toObject();
}

// A material counts as unlit only when its extensions object has a KHR_materials_unlit key.
bool isUnlit(const QJsonObject& material) {
  return material["extensions"].toObject().contains(QStringLiteral("KHR_materials_unlit"));
}

// Compact output holds no newline at all, while -pretty-print puts top-level keys such as
// "accessors" on their own line, indented by two spaces.
TEST(ConverterSwitches, PrettyPrintIndentsTheJson) {
  TempDir plain, pretty;
  EXPECT_FALSE(convert(QStringLiteral("cube_plain.dae"), {}, plain).gltf.contains('\n'));
  EXPECT_TRUE(convert(QStringLiteral("cube_plain.dae"), {QStringLiteral("-pretty-print")}, pretty)
                  .gltf.contains("\n  \"accessors\""));
}

// By default the buffer points to a scene.bin entry. With -no-binary that entry is gone and the
// buffer becomes a base64 data URI, but images stay separate files, and the extracted result must
// still validate without errors.
TEST(ConverterSwitches, NoBinaryEmbedsTheBufferInTheJson) {
  TempDir withBinary, noBinary;
  const Converted binary = convert(QStringLiteral("cube_obj_textured.dae"), {}, withBinary);
  EXPECT_EQ(parseJson(binary.gltf)["buffers"][0]["uri"].toString(), QStringLiteral("scene.bin"));
  EXPECT_TRUE(binary.entries.count("scene.bin"));

  const Converted embedded = convert(QStringLiteral("cube_obj_textured.dae"), {QStringLiteral("-no-binary")}, noBinary);
  EXPECT_FALSE(embedded.entries.count("scene.bin"));
  EXPECT_TRUE(
      parseJson(embedded.gltf)["buffers"][0]["uri"].toString().startsWith(u"data:application/octet-stream;base64,"));
  EXPECT_TRUE(embedded.entries.count("textures/texture0.png"));  // images stay files
  ASSERT_TRUE(extractInto(embedded.entries, noBinary.file(QStringLiteral("x"))));
  EXPECT_EQ(validateGltf(noBinary.file(QStringLiteral("x/scene.gltf"))).errors, 0);
}

// With -json-only the output is one JSON object with the buffer and the picture both inlined as
// data URIs. The validator reads it straight from out.o3dtgz despite the name and must count the
// cube's 12 triangles.
TEST(ConverterSwitches, JsonOnlyWritesOneSelfContainedGltfFile) {
  TempDir dir;
  const Converted converted = convert(QStringLiteral("cube_obj_textured.dae"), {QStringLiteral("-json-only")}, dir);
  ASSERT_TRUE(converted.packageBytes.startsWith('{'));
  const QJsonObject gltf = parseJson(converted.gltf);
  EXPECT_TRUE(gltf["buffers"][0]["uri"].toString().startsWith(u"data:"));
  EXPECT_TRUE(gltf["images"][0]["uri"].toString().startsWith(u"data:image/png;base64,"));
  const Validation validation = validateGltf(dir.file(QStringLiteral("out.o3dtgz")));
  EXPECT_EQ(validation.errors, 0) << validation.messages.toStdString();
  EXPECT_EQ(validation.triangles, 12);
}

// The default run marks the material of a mesh without normals as unlit, and -keep-materials
// leaves it lit. The cube with normals stays lit by default, so the unlit choice depends on the
// missing normals.
TEST(ConverterSwitches, KeepMaterialsKeepsMeshesWithoutNormalsLit) {
  TempDir conditioned, kept, withNormals;
  EXPECT_TRUE(isUnlit(material(convert(QStringLiteral("cube_no_normals.dae"), {}, conditioned))));
  EXPECT_FALSE(
      isUnlit(material(convert(QStringLiteral("cube_no_normals.dae"), {QStringLiteral("-keep-materials")}, kept))));
  EXPECT_FALSE(isUnlit(material(convert(QStringLiteral("cube_plain.dae"), {}, withNormals))));
}

// These are the glTF sampler codes for LINEAR and LINEAR_MIPMAP_LINEAR. By default the converter
// forces trilinear minification; -keep-filters keeps the LINEAR the document names for both
// filters.
TEST(ConverterSwitches, KeepFiltersKeepsTheDocumentsFilters) {
  constexpr int kLinear = 9729, kTrilinear = 9987;
  TempDir forced, kept;
  const QJsonObject forcedSampler =
      parseJson(convert(QStringLiteral("cube_obj_textured.dae"), {}, forced).gltf)["samplers"][0].toObject();
  EXPECT_EQ(forcedSampler["minFilter"].toInt(), kTrilinear);
  EXPECT_EQ(forcedSampler["magFilter"].toInt(), kLinear);
  const QJsonObject keptSampler =
      parseJson(
          convert(QStringLiteral("cube_obj_textured.dae"), {QStringLiteral("-keep-filters")}, kept).gltf)["samplers"][0]
          .toObject();
  EXPECT_EQ(keptSampler["minFilter"].toInt(), kLinear);  // the document says LINEAR
  EXPECT_EQ(keptSampler["magFilter"].toInt(), kLinear);
}

// By default the material becomes double-sided and opaque, with no alphaMode and an alpha of 1.
// -no-condition passes the document's own values through, which leaves it single-sided, blended
// and fully transparent.
TEST(ConverterSwitches, NoConditionPassesTheDocumentsMaterialThrough) {
  TempDir conditionedDir, rawDir;
  const QJsonObject conditioned = material(convert(QStringLiteral("cube_plain.dae"), {}, conditionedDir));
  EXPECT_TRUE(conditioned["doubleSided"].toBool());
  EXPECT_FALSE(conditioned.contains(QStringLiteral("alphaMode")));
  EXPECT_EQ(conditioned["pbrMetallicRoughness"]["baseColorFactor"][3].toDouble(), 1.0);

  // Our plain form says <transparent>1 1 1 0</transparent> with transparency 0: opacity 0.
  const QJsonObject raw =
      material(convert(QStringLiteral("cube_plain.dae"), {QStringLiteral("-no-condition")}, rawDir));
  EXPECT_FALSE(raw["doubleSided"].toBool());
  EXPECT_EQ(raw["alphaMode"].toString(), QStringLiteral("BLEND"));
  EXPECT_EQ(raw["pbrMetallicRoughness"]["baseColorFactor"][3].toDouble(), 0.0);
}

// Rotations are glTF quaternions in x, y, z, w order, read from the root node, which is the first
// node of the first scene. h = sqrt(0.5) ≈ 0.7071 is sin and cos of 45°, so a quarter turn about
// an axis has that axis component and w both equal to ±h. The half turn about X is (1, 0, 0, 0).
TEST(ConverterSwitches, UpAxisTurnsThatAxisUp) {
  struct AxisCase {
    const char* sw;
    double x, y, z, w;  // expected rotation of the scene's root node; w = 1 means none
  };
  const double h = std::sqrt(0.5);
  const AxisCase cases[] = {
      {"-up-axis=0,1,0", 0, 0, 0, 1},
      {"-up-axis=0,0,1", -h, 0, 0, h},  // +Z turns to +Y: a quarter turn about -X
      {"-up-axis=1,0,0", 0, 0, h, h},   // +X turns to +Y: a quarter turn about +Z
      {"-up-axis=0,-1,0", 1, 0, 0, 0},  // upside down: a half turn
  };
  for (const AxisCase& c : cases) {
    TempDir dir;
    const QJsonObject gltf = parseJson(convert(QStringLiteral("cube_plain.dae"), {QString::fromUtf8(c.sw)}, dir).gltf);
    const int root = gltf["scenes"][0]["nodes"][0].toInt();
    const QJsonArray rotation = gltf["nodes"][root]["rotation"].toArray();
    // A w of 1 marks the no-rotation case. A missing "rotation" key gives an empty array from
    // toArray, which is what this expects.
    if (c.w == 1) {
      EXPECT_TRUE(rotation.isEmpty()) << c.sw;
      continue;
    }
    ASSERT_EQ(rotation.size(), 4) << c.sw;
    EXPECT_NEAR(rotation[0].toDouble(), c.x, 1e-9) << c.sw;
    EXPECT_NEAR(rotation[1].toDouble(), c.y, 1e-9) << c.sw;
    EXPECT_NEAR(rotation[2].toDouble(), c.z, 1e-9) << c.sw;
    EXPECT_NEAR(rotation[3].toDouble(), c.w, 1e-9) << c.sw;
  }
  // Without the switch the root node must carry no rotation key at all, not merely an identity
  // rotation.
  TempDir none;
  const QJsonObject plain = parseJson(convert(QStringLiteral("cube_plain.dae"), {}, none).gltf);
  EXPECT_FALSE(plain["nodes"][plain["scenes"][0]["nodes"][0].toInt()].toObject().contains(QStringLiteral("rotation")));
}

// For both the package and the -json-only output, the companion holds the output file name and its
// bytes in base64. The text between the prefix and the next '"' must decode to exactly the output;
// base64 never contains '"', so that quote ends the data.
TEST(ConverterSwitches, CompanionScriptCarriesThePackageBytes) {
  for (const QStringList& switches : {QStringList{}, QStringList{QStringLiteral("-json-only")}}) {
    TempDir dir;
    const Converted converted = convert(QStringLiteral("cube_plain.dae"), switches, dir);
    const QByteArray prefix = "o3djs.io.packageArrived(\"out.o3dtgz\", \"";
    const qsizetype start = converted.companion.indexOf(prefix);
    ASSERT_GE(start, 0);
    const qsizetype end = converted.companion.indexOf('"', start + prefix.size());
    ASSERT_GT(end, start);
    const QByteArray base64 = converted.companion.mid(start + prefix.size(), end - start - prefix.size());
    EXPECT_EQ(QByteArray::fromBase64(base64), converted.packageBytes);
  }
}

// The reference is rewritten with backslashes, a "%20" escape and different letter case
// (CHECKER.bmp against checker.bmp in "Sub Folder"). The converter must still find the BMP, print
// nothing, and store it as a PNG, checked by its signature.
TEST(ConverterTextures, BmpWithWindowsPathAndEscapesIsFoundAndBecomesPng) {
  TempDir dir;
  QByteArray document = TempDir::read(fixture(QStringLiteral("cube_obj_textured.dae")));
  document.replace("<init_from>checker.png</init_from>", "<init_from>.\\Sub%20Folder\\CHECKER.bmp</init_from>");
  const QString source = dir.write(QStringLiteral("model.dae"), document);
  dir.write(QStringLiteral("Sub Folder/checker.bmp"), TempDir::read(fixture(QStringLiteral("checker.bmp"))));
  const QString out = dir.file(QStringLiteral("model.o3dtgz"));
  const RunResult run = runConverter({source, out});
  ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
  EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();
  const auto entries = unpack(out);
  ASSERT_TRUE(entries.count("textures/texture0.png"));
  EXPECT_TRUE(entries.at("textures/texture0.png").startsWith("\x89PNG"));
}

// Only the document is copied, not checker.png, so its reference cannot be found. The run still
// succeeds, with a warning naming the picture and no "images" key in the glTF.
TEST(ConverterTextures, MissingTextureConvertsUntexturedWithAWarning) {
  TempDir dir;
  const QString source =
      dir.write(QStringLiteral("model.dae"), TempDir::read(fixture(QStringLiteral("cube_obj_textured.dae"))));
  const QString out = dir.file(QStringLiteral("model.o3dtgz"));
  const RunResult run = runConverter({source, out});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.standardError.startsWith(u"o3dConverter: warning: ")) << run.standardError.toStdString();
  EXPECT_TRUE(run.standardError.contains(u"checker.png"));
  const auto entries = unpack(out);
  ASSERT_TRUE(entries.count("scene.gltf"));
  EXPECT_FALSE(parseJson(entries.at("scene.gltf")).contains(QStringLiteral("images")));
}

// The textured cube in top/models of a folder tree, its picture named by `reference`.
QString texturedModel(const TempDir& dir, const QString& reference) {
  QByteArray document = TempDir::read(fixture(QStringLiteral("cube_obj_textured.dae")));
  document.replace("<init_from>checker.png</init_from>", "<init_from>" + reference.toUtf8() + "</init_from>");
  return dir.write(QStringLiteral("top/models/model.dae"), document);
}

// Each reference reaches a picture outside top/models by going up, by an absolute path, by a file
// URL, by percent-encoded dots and slashes, or by a symlink inside models. Each must convert with
// exactly one warning, no images, and the picture's bytes absent both raw and in base64.
TEST(ConverterTextures, PicturesOutsideTheModelsFoldersAreNotRead) {
  const QByteArray secret = TempDir::read(fixture(QStringLiteral("checker.png")));
  ASSERT_FALSE(secret.isEmpty());
  struct Case {
    QString reference;
    QString named;  // as the warning names it, after the reading library's decoding
  };
  TempDir dir;
  const QString secretPath = dir.write(QStringLiteral("secret/checker.png"), secret);
  dir.write(QStringLiteral("top/checker.png"), secret);
  std::filesystem::create_directories(dir.file(QStringLiteral("top/models")).toStdString());
  std::filesystem::create_symlink(secretPath.toStdString(),
                                  dir.file(QStringLiteral("top/models/link.png")).toStdString());
  // An empty named means the warning repeats the reference as written. For a file URL it shows
  // just the path, and for percent-encoded forms the decoded "../../secret/checker.png".
  const Case cases[] = {
      {QStringLiteral("../../secret/checker.png"), {}},
      {QStringLiteral("../checker.png"), {}},
      {secretPath, {}},
      {QStringLiteral("file://") + secretPath, secretPath},
      {QStringLiteral("..%2F..%2Fsecret%2Fchecker.png"), QStringLiteral("../../secret/checker.png")},
      {QStringLiteral("%2E%2e/%2e%2E/secret/checker.png"), QStringLiteral("../../secret/checker.png")},
      {QStringLiteral("link.png"), {}},
  };
  for (const Case& c : cases) {
    const QString source = texturedModel(dir, c.reference);
    const QString out = dir.file(QStringLiteral("model.o3dtgz"));
    const RunResult run = runConverter({source, out});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QString named = c.named.isEmpty() ? c.reference : c.named;
    EXPECT_EQ(run.standardError, QStringLiteral("o3dConverter: warning: ") + source +
                                     QStringLiteral(": Texture Skipped, Outside the Model's Folders: ") + named +
                                     u'\n');
    const auto entries = unpack(out);
    ASSERT_TRUE(entries.count("scene.gltf")) << c.reference.toStdString();
    EXPECT_FALSE(parseJson(entries.at("scene.gltf")).contains(QStringLiteral("images"))) << c.reference.toStdString();
    // Every entry is searched, including scene.gltf and scene.bin, so the picture cannot slip in
    // through an inlined data URI either.
    for (const auto& [name, content] : entries) {
      EXPECT_FALSE(content.contains(secret)) << name << " " << c.reference.toStdString();
      EXPECT_FALSE(content.contains(secret.toBase64())) << name << " " << c.reference.toStdString();
    }
  }
}

// A textures folder beside models, reached by "../textures/", and a base64 data URI are both
// allowed. Each must convert silently and store the picture unchanged as textures/texture0.png.
TEST(ConverterTextures, PicturesBesideTheModelsFolderAndDataUrisAreEmbedded) {
  const QByteArray picture = TempDir::read(fixture(QStringLiteral("checker.png")));
  TempDir dir;
  dir.write(QStringLiteral("top/textures/checker.png"), picture);
  for (const QString& reference :
       {QStringLiteral("../textures/checker.png"), QStringLiteral("data:image/png;base64,") + picture.toBase64()}) {
    const QString source = texturedModel(dir, reference);
    const QString out = dir.file(QStringLiteral("model.o3dtgz"));
    const RunResult run = runConverter({source, out});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();
    const auto entries = unpack(out);
    // left(40) keeps the long data-URI reference short in a failure message.
    ASSERT_TRUE(entries.count("textures/texture0.png")) << reference.left(40).toStdString();
    EXPECT_EQ(entries.at("textures/texture0.png"), picture);
  }
}

}  // namespace
