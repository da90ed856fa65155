// Real-world COLLADA files and our own document forms convert into packages that validate.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include "ConverterRun.h"
#include "TempDir.h"

using namespace converter_testing;
using zorb3d::testing::TempDir;

namespace {

// One row of the parameterized corpus table: where the source lives, the triangle count the
// validator must report for the package, and whether the package must hold at least one textures/
// entry.
struct ModelCase {
  const char* path;  // corpus-relative ("models/dae/...") or a fixture name
  int triangles;     // triangle count of the source (as assimp's own tool reports it)
  bool textured;     // the package holds an image
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it to name the parameter in
// failure output, so a failing row shows only its path and not the whole struct.
void PrintTo(const ModelCase& model, std::ostream* out) { *out << model.path; }

// Only a path that begins with "models/" is joined to the corpus directory compiled in as
// ZORB3D_CORPUS_DIR; every other path is a fixture name, so "cube_plain.dae" resolves through
// fixture() and "models/dae/duck.dae" becomes ZORB3D_CORPUS_DIR/models/dae/duck.dae.
QString sourcePath(const ModelCase& model) {
  const QString path = QString::fromUtf8(model.path);
  return path.startsWith(u"models/") ? QStringLiteral(ZORB3D_CORPUS_DIR "/") + path : fixture(path);
}

class ConvertsAndValidates : public ::testing::TestWithParam<ModelCase> {};

// The chain runs convert, unpack, extract, validate. Each step's ASSERT stops the case, so a
// missing package never reaches the validator. Warnings on standard error are allowed, but any
// other output is not.
TEST_P(ConvertsAndValidates, PackageHoldsAValidGltfScene) {
  const ModelCase& model = GetParam();
  TempDir dir;
  const QString package = dir.file(QStringLiteral("model.o3dtgz"));
  const RunResult run = runConverter({sourcePath(model), package});
  ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
  // SkipEmptyParts means a silent run, or the newline that ends the last line, yields no lines, so
  // a run with no output passes this loop.
  for (const QString& line : run.standardError.split(u'\n', Qt::SkipEmptyParts)) {
    EXPECT_TRUE(line.startsWith(u"o3dConverter: warning: ")) << line.toStdString();
  }

  const auto entries = unpack(package);
  ASSERT_TRUE(entries.count("scene.gltf"));
  ASSERT_TRUE(entries.count("scene.bin"));
  bool hasImage = false;
  // Any entry whose name starts with "textures/" counts as an image; |= keeps the flag true once
  // one is seen.
  for (const auto& [name, content] : entries) hasImage |= name.starts_with("textures/");
  EXPECT_EQ(hasImage, model.textured);

  const QString unpacked = dir.file(QStringLiteral("unpacked"));
  // The validator reads scene.bin and any images from beside scene.gltf, so the entries must be
  // written out as files before validation.
  ASSERT_TRUE(extractInto(entries, unpacked));
  const Validation validation = validateGltf(unpacked + QStringLiteral("/scene.gltf"));
  EXPECT_EQ(validation.errors, 0) << validation.messages.toStdString();
  EXPECT_EQ(validation.warnings, 0) << validation.messages.toStdString();
  // The count is compared exactly, so a row's triangle number must match what the validator
  // reports for the converted scene.
  EXPECT_EQ(validation.triangles, model.triangles);
}

// Each row becomes one test case; a textured flag of true demands a textures/ entry, and false
// forbids one.
const ModelCase kModels[] = {
    {"cube_plain.dae", 12, false},
    {"cube_obj_colour.dae", 12, false},
    {"cube_obj_textured.dae", 12, true},
    {"cube_no_normals.dae", 12, false},
    {"models/dae/ConcavePolygon.dae", 64, false},
    {"models/dae/cube_UTF16LE.dae", 12, false},
    {"models/dae/cube_UTF8BOM.dae", 12, false},
    {"models/dae/cube_emptyTags.dae", 12, false},
    {"models/dae/cube_triangulate.dae", 12, false},
    {"models/dae/cube_tristrips.dae", 12, false},
    {"models/dae/cube_with_2UVs.DAE", 12, false},
    {"models/dae/cube_xmlspecialchars.dae", 12, false},
    {"models/dae/duck.dae", 4212, true},
    {"models/dae/kwxport_test_vcolors.dae", 12, false},
    {"models/dae/regr01.dae", 172, false},
    {"models/dae/sphere.dae", 760, false},
    {"models/dae/teapot_instancenodes.DAE", 1024, false},
};

// GoogleTest accepts only letters, digits and underscores in parameter names, and each name must
// be unique. completeBaseName drops the directory and the last suffix, so
// "models/dae/cube_with_2UVs.DAE" becomes "cube_with_2UVs", and any other character turns into
// '_'.
std::string caseName(const ::testing::TestParamInfo<ModelCase>& info) {
  std::string name = QFileInfo(QString::fromUtf8(info.param.path)).completeBaseName().toStdString();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Models, ConvertsAndValidates, ::testing::ValuesIn(kModels), caseName);

// With -json-only the output path holds the glTF JSON itself. The test reads the first material's
// baseColorFactor and expects the RGB values within 1e-6 and an alpha of exactly 1.
TEST(ConverterColours, ModelColourBecomesTheBaseColour) {
  struct ColourCase {
    const char* fixture;
    double red, green, blue;
  };
  for (const ColourCase& c :
       {ColourCase{"cube_plain.dae", 0, 1, 0}, ColourCase{"cube_obj_colour.dae", 0.8, 0.2, 0.2}}) {
    TempDir dir;
    const QString out = dir.file(QStringLiteral("scene.gltf"));
    ASSERT_EQ(runConverter({QStringLiteral("-json-only"), fixture(QString::fromUtf8(c.fixture)), out}).exitCode, 0);
    const QJsonArray factor =
        parseJson(TempDir::read(out))["materials"][0]["pbrMetallicRoughness"]["baseColorFactor"].toArray();
    ASSERT_EQ(factor.size(), 4) << c.fixture;
    EXPECT_NEAR(factor[0].toDouble(), c.red, 1e-6) << c.fixture;
    EXPECT_NEAR(factor[1].toDouble(), c.green, 1e-6) << c.fixture;
    EXPECT_NEAR(factor[2].toDouble(), c.blue, 1e-6) << c.fixture;
    EXPECT_EQ(factor[3].toDouble(), 1.0) << c.fixture;
  }
}

}  // namespace
