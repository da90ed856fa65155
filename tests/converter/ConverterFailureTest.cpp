// Bad input and bad output give one line on standard error, a nonzero exit code and no files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <map>

#include "ConverterRun.h"
#include "FileSizeLimit.h"
#include "TempDir.h"

using namespace converter_testing;
using zorb3d::testing::FileSizeLimit;
using zorb3d::testing::TempDir;

namespace {

// This is a well-formed document whose one mesh holds only a <lines> primitive joining two points.
// The converter finds geometry but nothing to triangulate, and the table expects "no triangle
// geometry".
constexpr char kLinesOnly[] = R"(<?xml version="1.0"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
<library_geometries><geometry id="g"><mesh>
<source id="p"><float_array id="pa" count="6">0 0 0 1 1 1</float_array>
<technique_common><accessor source="#pa" count="2" stride="3">
<param name="X" type="float"/><param name="Y" type="float"/><param name="Z" type="float"/></accessor></technique_common></source>
<vertices id="v"><input semantic="POSITION" source="#p"/></vertices>
<lines count="1"><input semantic="VERTEX" source="#v" offset="0"/><p>0 1</p></lines>
</mesh></geometry></library_geometries>
<library_visual_scenes><visual_scene id="s"><node id="n"><instance_geometry url="#g"/></node></visual_scene></library_visual_scenes>
<scene><instance_visual_scene url="#s"/></scene></COLLADA>
)";

// A letter among the indices: the reader would loop and allocate without end.
constexpr char kLetterAmongIndices[] = R"(<?xml version="1.0"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
<library_geometries><geometry id="g"><mesh>
<source id="p"><float_array id="pa" count="9">0 0 0 1 0 0 1 1 0</float_array>
<technique_common><accessor source="#pa" count="3" stride="3">
<param name="X" type="float"/><param name="Y" type="float"/><param name="Z" type="float"/></accessor></technique_common></source>
<vertices id="v"><input semantic="POSITION" source="#p"/></vertices>
<triangles count="1"><input semantic="VERTEX" source="#v" offset="0"/><p>0 1 x</p></triangles>
</mesh></geometry></library_geometries>
<library_visual_scenes><visual_scene id="s"><node id="n"><instance_geometry url="#g"/></node></visual_scene></library_visual_scenes>
<scene><instance_visual_scene url="#s"/></scene></COLLADA>
)";

// The content field is a function that is called inside each test, so every case builds its bytes
// afresh. A null function means the input path is passed but never written. The problem field is
// matched as a substring of the one error line.
struct BadInput {
  const char* name;
  QByteArray (*content)();  // nullptr: the input file does not exist
  const char* problem;      // part of the message
};

void PrintTo(const BadInput& bad, std::ostream* out) { *out << bad.name; }

// Keeps the first half of the fixture's bytes (size / 2 rounds down for odd sizes), so the XML
// stops partway and its elements are never closed.
QByteArray truncatedCube() {
  const QByteArray whole = TempDir::read(fixture(QStringLiteral("cube_plain.dae")));
  return whole.left(whole.size() / 2);
}
// The fixed seed 42 makes the 4096 bytes identical on every run, so a failure repeats;
// bounded(256) yields 0 to 255, which covers every byte value.
QByteArray randomBytes() {
  QByteArray bytes(4096, '\0');
  QRandomGenerator generator(42);
  for (char& byte : bytes) byte = static_cast<char>(generator.bounded(256));
  return bytes;
}

// Problems are matched with contains, so "not a valid COLLADA" also matches a longer message. The
// cameras_only document comes from the corpus and holds no triangle geometry.
const BadInput kBadInputs[] = {
    {"missing", nullptr, "cannot open"},
    {"empty", [] { return QByteArray(); }, "empty"},
    {"random_bytes", randomBytes, "not a valid COLLADA document"},
    {"truncated", truncatedCube, "not a valid COLLADA document"},
    {"other_xml", [] { return QByteArray("<?xml version=\"1.0\"?><html><body/></html>"); }, "not a valid COLLADA"},
    {"lines_only", [] { return QByteArray(kLinesOnly); }, "no triangle geometry"},
    {"letter_among_indices", [] { return QByteArray(kLetterAmongIndices); }, "a damaged number or list?"},
    {"cameras_only", [] { return TempDir::read(QStringLiteral(ZORB3D_CORPUS_DIR "/models/dae/cameras.dae")); },
     "no triangle geometry"},
};

// No file besides the input is left in the folder.
QStringList leftovers(const TempDir& dir) {
  // Only files are listed, and input.dae is dropped because the test itself wrote it; any other
  // name means the converter left something behind.
  QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
  names.removeAll(QStringLiteral("input.dae"));
  return names;
}

class RefusesBadInput : public ::testing::TestWithParam<BadInput> {};

// Every bad input must give exit code 1, exactly one line after trimming, a prefix of the program
// name and the input path, the expected problem text, and no files besides the input. The
// -pretty-print switch must not change any of this.
TEST_P(RefusesBadInput, WithOneLineAndNoOutput) {
  const BadInput& bad = GetParam();
  TempDir dir;
  const QString input = dir.file(QStringLiteral("input.dae"));
  // For the "missing" row nothing is written, but the same path is still passed, so the converter
  // is given a file that does not exist.
  if (bad.content) dir.write(QStringLiteral("input.dae"), bad.content());
  const RunResult run = runConverter({QStringLiteral("-pretty-print"), input, dir.file(QStringLiteral("out.o3dtgz"))});
  EXPECT_EQ(run.exitCode, 1) << run.standardError.toStdString();
  // trimmed removes the final newline, so a single-line message contains no '\n' at all.
  const QString message = run.standardError.trimmed();
  EXPECT_FALSE(message.contains(u'\n')) << message.toStdString();
  EXPECT_TRUE(message.startsWith(QStringLiteral("o3dConverter: ") + input + QStringLiteral(": ")))
      << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromUtf8(bad.problem))) << message.toStdString();
  EXPECT_TRUE(leftovers(dir).isEmpty()) << leftovers(dir).join(u' ').toStdString();
}

// Case names are taken verbatim from the name field, so each must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, RefusesBadInput, ::testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// Two outputs cannot be written: one inside a folder that does not exist, and one that is an
// existing folder. Each must fail with code 1 and a single line that names the output path.
TEST(ConverterOutput, UnwritableOutputFailsWithoutLeftovers) {
  TempDir dir;
  QDir().mkpath(dir.file(QStringLiteral("a folder")));
  const QString cases[] = {dir.file(QStringLiteral("missing/out.o3dtgz")), dir.file(QStringLiteral("a folder"))};
  for (const QString& output : cases) {
    const RunResult run = runConverter({fixture(QStringLiteral("cube_plain.dae")), output});
    EXPECT_EQ(run.exitCode, 1) << output.toStdString();
    EXPECT_TRUE(run.standardError.contains(output)) << run.standardError.toStdString();
    EXPECT_EQ(run.standardError.trimmed().count(u'\n'), 0);
  }
  // AllEntries includes folders, so this also fails if the converter created the "missing" folder
  // or any temporary file next to "a folder".
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("a folder")});
  EXPECT_TRUE(QDir(dir.file(QStringLiteral("a folder"))).isEmpty());
}

// Documents with bytes overwritten, dropped or repeated: converted or refused, never a crash.
TEST(ConverterRobustness, DamagedDocumentsNeverCrash) {
  // Forty rounds each damage a copy of the textured cube. Round r makes 1 + r % 5 edits, so round
  // 0 makes 1 edit, round 4 makes 5, and round 5 makes 1 again.
  const QByteArray whole = TempDir::read(fixture(QStringLiteral("cube_obj_textured.dae")));
  ASSERT_FALSE(whole.isEmpty());
  // The fixed seed 7 makes every round's damage the same on each run, so a crashing document can
  // be reproduced.
  QRandomGenerator generator(7);
  for (int round = 0; round < 40; ++round) {
    QByteArray damaged = whole;
    for (int edit = 0; edit < 1 + round % 5; ++edit) {
      const qsizetype at = generator.bounded(damaged.size());
      // There are three kinds of edit: overwrite one byte with any value, remove 1 to 39 bytes
      // (bounded's upper bound is exclusive), or repeat 1 to 39 bytes in place.
      switch (generator.bounded(3)) {
        case 0:
          damaged[at] = static_cast<char>(generator.bounded(256));
          break;
        case 1:
          damaged.remove(at, generator.bounded(1, 40));
          break;
        default:
          // mid copies the run before the insert happens, so the bytes that follow the position
          // appear twice in a row.
          damaged.insert(at, damaged.mid(at, generator.bounded(1, 40)));
          break;
      }
    }
    TempDir dir;
    const QString input = dir.write(QStringLiteral("input.dae"), damaged);
    // The picture is copied beside the input, so a texture reference that survives the damage can
    // still be read and the converter's image path is exercised as well.
    dir.write(QStringLiteral("checker.png"), TempDir::read(fixture(QStringLiteral("checker.png"))));
    const QString output = dir.file(QStringLiteral("out.o3dtgz"));
    const RunResult run = runConverter({input, output});
    // runConverter reports -2 for a crash and -1 for a timeout, so this assertion rejects both;
    // only success (0) or a refusal (1) may happen.
    ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 1) << "round " << round << ": " << run.exitCode;
    // An output file must exist exactly when the run succeeded, so a refusal must not leave a
    // partial package behind.
    EXPECT_EQ(QFile::exists(output), run.exitCode == 0) << "round " << round;
  }
}

// A folder given as the input must be refused with code 1 and a message saying it is a folder. The
// folder must stay empty afterwards, so no output is created in it.
TEST(ConverterInput, AFolderIsRefused) {
  TempDir dir;
  const RunResult run = runConverter({dir.path(), dir.file(QStringLiteral("out.o3dtgz"))});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.standardError.contains(u"a folder, not a file")) << run.standardError.toStdString();
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A disk that fills up while the package or its companion is written: the one line names the file
// and the reason, an earlier package and companion stay as they were, no temporary file is left.
TEST(ConverterOutput, AFullDiskLeavesTheEarlierFilesAndNoOthers) {
  // A first run with no limit measures the package and its companion .js. The limits below are
  // chosen from these two sizes, and they hold only if the companion is the larger file.
  const QString input = fixture(QStringLiteral("cube_plain.dae"));
  TempDir sizes;
  const QString probe = sizes.file(QStringLiteral("probe.o3dtgz"));
  ASSERT_EQ(runConverter({input, probe}).exitCode, 0);
  const qint64 packageSize = QFileInfo(probe).size();
  const qint64 scriptSize = QFileInfo(probe + QStringLiteral(".js")).size();
  // With the script larger than the package, (package + script) / 2 is at least the package size,
  // so the package fits and only the companion fails. For example, with 1000 and 1400 bytes the
  // limits are 500 (the package fails) and 1200 (the companion fails).
  ASSERT_GT(scriptSize, packageSize);

  struct Case {
    qint64 limit;
    bool earlierFiles;
    const char* failing;  // the file named in the message
  };
  // Each limit runs twice, once over earlier files and once in an empty folder. The failing field
  // names the file the message must mention.
  const Case cases[] = {
      {packageSize / 2, true, "model.o3dtgz"},
      {packageSize / 2, false, "model.o3dtgz"},
      {(packageSize + scriptSize) / 2, true, "model.o3dtgz.js"},
      {(packageSize + scriptSize) / 2, false, "model.o3dtgz.js"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.failing) + (c.earlierFiles ? " over earlier files" : " in an empty folder"));
    TempDir dir;
    const QString output = dir.file(QStringLiteral("model.o3dtgz"));
    // earlier is exactly what the folder must hold afterwards: the two earlier files byte for
    // byte, or nothing in the empty-folder cases.
    std::map<QString, QByteArray> earlier;
    if (c.earlierFiles) {
      earlier[QStringLiteral("model.o3dtgz")] = "the earlier package";
      earlier[QStringLiteral("model.o3dtgz.js")] = "o3djs.io.packageArrived(\"model.o3dtgz\", \"earlier\");\n";
      for (const auto& [name, bytes] : earlier) dir.write(name, bytes);
    }
    RunResult run;
    {
      // The limit lives only inside this block around the one run, so the test's own reads and
      // writes afterwards are not held to it.
      const FileSizeLimit limit(static_cast<rlim_t>(c.limit));
      run = runConverter({input, output});
    }
    EXPECT_EQ(run.exitCode, 1);
    // The line must read "cannot write", then the failing path, then the C library's text for
    // EFBIG. strerror supplies that text, so the comparison does not depend on one platform's
    // wording.
    EXPECT_EQ(run.standardError.trimmed(), QStringLiteral("o3dConverter: cannot write ") + dir.file(c.failing) +
                                               QStringLiteral(": ") + QString::fromUtf8(std::strerror(EFBIG)));
    std::map<QString, QByteArray> after;
    // Hidden and System widen the listing, so a leftover dot-file or temporary file is seen.
    // Comparing the maps checks both the names and the contents.
    const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) after[name] = TempDir::read(dir.file(name));
    EXPECT_TRUE(after == earlier) << "the folder holds: " << names.join(u' ').toStdString();
  }
}

// The earlier file holds three bytes that are not an archive, and unpack returns an empty map for
// anything it cannot read, so finding scene.gltf proves the new package replaced it.
TEST(ConverterOutput, ReplacesAnEarlierPackage) {
  TempDir dir;
  const QString out = dir.write(QStringLiteral("out.o3dtgz"), "old");
  ASSERT_EQ(runConverter({fixture(QStringLiteral("cube_plain.dae")), out}).exitCode, 0);
  EXPECT_TRUE(unpack(out).count("scene.gltf"));
}

// Usage errors exit with 2, apart from the 1 used for bad files. The cases are no arguments, one
// path, three paths, an unknown switch, an up axis with two numbers, an all-zero axis, and a
// non-numeric axis.
TEST(ConverterCommandLine, WrongCommandLinesExitWithTwo) {
  const QString in = fixture(QStringLiteral("cube_plain.dae"));
  TempDir dir;
  const QString out = dir.file(QStringLiteral("out.o3dtgz"));
  const QStringList cases[] = {
      {},
      {in},
      {in, out, out},
      {QStringLiteral("-fast"), in, out},
      {QStringLiteral("-up-axis=0,0"), in, out},
      {QStringLiteral("-up-axis=0,0,0"), in, out},
      {QStringLiteral("-up-axis=a,b,c"), in, out},
  };
  for (const QStringList& arguments : cases) {
    const RunResult run = runConverter(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
    EXPECT_TRUE(run.standardError.startsWith(u"o3dConverter: ")) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.contains(u"usage: o3dConverter"));
    EXPECT_EQ(run.standardError.trimmed().count(u'\n'), 0);
  }
  // Checked once after all cases: no command line that was refused created the output file.
  EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
