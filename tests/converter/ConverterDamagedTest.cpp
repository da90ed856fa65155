// Documents that crash the COLLADA reading library: the converter still ends with its own one line,
// exit code 1 and no output file.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <iterator>

#include "ConverterRun.h"
#include "TempDir.h"

using namespace converter_testing;
using zorb3d::testing::TempDir;

namespace {

constexpr char kDamaged[] = "the document is damaged and could not be read";

struct DamagedDocument {
  const char* fixture;  // under fixtures/
  const char* problem;  // the end of the converter's line
};

void PrintTo(const DamagedDocument& damaged, std::ostream* out) { *out << damaged.fixture; }

const DamagedDocument kDamagedDocuments[] = {
    {"damaged_empty_float_array.dae", kDamaged},         // positions read from an array of no numbers
    {"damaged_count_attribute.dae", kDamaged},           // one byte of "count" damaged: the array is empty
    {"damaged_accessor_offset.dae", kDamaged},           // positions read far past their array
    {"damaged_polylist_without_vcount.dae", kDamaged},   // polygon sizes missing
    {"damaged_polylist_without_indices.dae", kDamaged},  // a count but no <p> (an abort)
    {"damaged_node_instances_itself.dae", kDamaged},     // endless recursion through <instance_node>
    {"damaged_joint_index.dae", kDamaged},               // a skin weight names a joint that is not there
    {"damaged_weight_index.dae", kDamaged},              // a skin weight index past the weights (an abort)
};

struct Conversion {
  RunResult run;
  QString input;
  QStringList leftovers;  // files in the folder besides the input
};

Conversion convert(const QByteArray& document) {
  TempDir dir;
  Conversion conversion;
  conversion.input = dir.write(QStringLiteral("input.dae"), document);
  conversion.run = runConverter({conversion.input, dir.file(QStringLiteral("out.o3dtgz"))});
  conversion.leftovers = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  conversion.leftovers.removeAll(QStringLiteral("input.dae"));
  return conversion;
}

class DamagedDocuments : public ::testing::TestWithParam<DamagedDocument> {};

TEST_P(DamagedDocuments, EndWithTheConvertersOwnLine) {
  const QByteArray document = TempDir::read(fixture(QString::fromUtf8(GetParam().fixture)));
  ASSERT_FALSE(document.isEmpty());
  const Conversion conversion = convert(document);
  EXPECT_EQ(conversion.run.exitCode, 1) << conversion.run.standardError.toStdString();
  EXPECT_EQ(conversion.run.standardError.toStdString(),
            "o3dConverter: " + conversion.input.toStdString() + ": " + GetParam().problem + "\n");
  EXPECT_TRUE(conversion.leftovers.isEmpty()) << conversion.leftovers.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedDocuments, ::testing::ValuesIn(kDamagedDocuments), [](const auto& info) {
  return QString::fromUtf8(info.param.fixture).chopped(4).toStdString();
});

TEST(DamagedDocuments, EveryFixtureIsInTheTable) {
  const QStringList names = QDir(fixture(QString())).entryList({QStringLiteral("damaged_*.dae")}, QDir::Files);
  EXPECT_EQ(names.size(), static_cast<qsizetype>(std::size(kDamagedDocuments)));
  for (const QString& name : names) {
    EXPECT_TRUE(std::any_of(std::begin(kDamagedDocuments), std::end(kDamagedDocuments),
                            [&](const DamagedDocument& damaged) { return name == QString::fromUtf8(damaged.fixture); }))
        << name.toStdString();
  }
}

// A real document whose normals array claims to hold no numbers (one edit of the shared corpus's
// sphere; the corpus stays outside the repository).
TEST(DamagedDocuments, CorpusSphereWithAnEmptyNormalsArray) {
  QByteArray sphere = TempDir::read(QStringLiteral(ZORB3D_CORPUS_DIR "/models/dae/sphere.dae"));
  const QByteArray normals = R"(id="pSphereShape1-lib-normals-array" count="1146")";
  ASSERT_EQ(sphere.count(normals), 1);
  sphere.replace(normals, R"(id="pSphereShape1-lib-normals-array" count="0")");
  const Conversion conversion = convert(sphere);
  EXPECT_EQ(conversion.run.exitCode, 1) << conversion.run.standardError.toStdString();
  EXPECT_EQ(conversion.run.standardError.toStdString(),
            "o3dConverter: " + conversion.input.toStdString() + ": " + kDamaged + "\n");
  EXPECT_TRUE(conversion.leftovers.isEmpty()) << conversion.leftovers.join(u' ').toStdString();
}

}  // namespace
