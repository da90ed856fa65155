/*
 * End-to-end tests of the command-line import. Each test builds a workspace with MakeWorkspace,
 * runs the staged command through Cli, and checks the exit code, the lines on standard output and
 * error, and the files left behind. The expectations show exit code 0 for a converted import, 1
 * for a refused or failed one, and 2 for a usage or workspace error. The cases cover ASCII and
 * binary STL, .dae and .obj models, converter switches, a damaged document, textures outside the
 * model's folders, refused packages, and a package name that is not UTF-8.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <fstream>

#include "PackageFixtures.h"
#include "StagedCli.h"
#include "TempDir.h"

using zorb3d::testing::ChangedCube;
using zorb3d::testing::Cli;
using zorb3d::testing::CliRun;
using zorb3d::testing::TempDir;

namespace {

// A fresh workspace copied from the staged one.
QString MakeWorkspace(const TempDir& dir) {
  // Creates the asset, shader, script, data and settings folders and copies data/o3dbl from the
  // staged workspace.
  const QString ws = dir.path() + "ws/";
  for (const char* folder : {"o3d/assets", "o3d/shaders", "o3d/o3djs", "data", "settings"}) QDir().mkpath(ws + folder);
  QFile::copy(QString(ZORB3D_STAGE_DIR) + "/ZORB3D/data/o3dbl", ws + "data/o3dbl");
  return ws;
}

}  // namespace

TEST(CliImport, AsciiStlBecomesPackageAndPage) {
  TempDir dir;
  const QString ws = MakeWorkspace(dir);
  const QString model = dir.path() + "Spider_ascii.stl";
  ASSERT_TRUE(QFile::copy(QString(ZORB3D_CORPUS_DIR) + "/models/stl/Spider_ascii.stl", model));
  const CliRun run = Cli(dir, {"import", model, "--workspace", ws});
  ASSERT_EQ(run.exitCode, 0) << run.out.join('\n').toStdString() << run.err.toStdString();
  EXPECT_EQ(run.out.first(), "Importing Data " + model);
  // The first and last output lines frame the import, with the packaging line somewhere between
  // them.
  EXPECT_TRUE(run.out.contains("Packaging Data. Please Stand By... "));
  EXPECT_EQ(run.out.last(), "Data Succesfully Converted");
  EXPECT_TRUE(TempDir::read(ws + "o3d/assets/Spider_ascii.o3dtgz").startsWith("\x1f\x8b"));  // gzip
  // The page names the package by a quoted path relative to o3d, and no _temp.dae copy remains
  // beside the model afterwards.
  EXPECT_TRUE(TempDir::read(ws + "o3d/temp.html").contains("'assets/Spider_ascii.o3dtgz'"));
  EXPECT_FALSE(QFile::exists(dir.path() + "Spider_ascii_temp.dae"));
}

TEST(CliImport, RefusalsAndOptions) {
  TempDir dir;
  const QString ws = MakeWorkspace(dir);
  const CliRun binary =
      Cli(dir, {"import", QString(ZORB3D_CORPUS_DIR) + "/models/stl/Spider_binary.stl", "--workspace", ws});
  EXPECT_EQ(binary.exitCode, 1);
  // A binary STL is refused with one output line and exit 1.
  EXPECT_EQ(binary.out, QStringList{"Only ASCII Type STL Files Currently Supported"});

  const QString dae = dir.path() + "cube.dae";
  ASSERT_TRUE(QFile::copy(QString(ZORB3D_CORPUS_DIR) + "/models/dae/cube_triangulate.dae", dae));
  // --no-base-scene leaves out temp.html, and --auto-export writes cube.o3dtgz beside the model.
  const CliRun noPage = Cli(dir, {"import", dae, "--workspace", ws, "--no-base-scene", "--auto-export"});
  EXPECT_EQ(noPage.exitCode, 0) << noPage.out.join('\n').toStdString();
  EXPECT_FALSE(QFile::exists(ws + "o3d/temp.html"));
  EXPECT_TRUE(QFile::exists(dir.path() + "cube.o3dtgz"));

  // A switch the converter does not know makes the import fail with exit 1 instead of reporting
  // success.
  const CliRun badConverter = Cli(dir, {"import", dae, "--workspace", ws, "--switches", "-no-such-switch "});
  EXPECT_EQ(badConverter.exitCode, 1);
  EXPECT_NE(badConverter.out.last(), "Data Succesfully Converted");

  // A workspace folder that does not exist is a usage-level error, exit 2.
  EXPECT_EQ(Cli(dir, {"import", dae, "--workspace", dir.path() + "nowhere"}).exitCode, 2);
}

// A document that crashes the reading library: the converter's own line, not a crash report.
TEST(CliImport, DamagedDocumentShowsTheConvertersLine) {
  TempDir dir;
  const QString ws = MakeWorkspace(dir);
  const QString dae = dir.path() + "damaged.dae";
  ASSERT_TRUE(QFile::copy(QString(ZORB3D_SOURCE_DIR) + "/tests/converter/fixtures/damaged_empty_float_array.dae", dae));
  const CliRun run = Cli(dir, {"import", dae, "--workspace", ws});
  // Output lines and standard error are joined, so the counts below cover both streams.
  const QString all = run.out.join('\n') + '\n' + run.err;
  EXPECT_EQ(run.exitCode, 1) << all.toStdString();
  EXPECT_TRUE(run.err.contains("o3dConverter: " + dir.path() +
                               "damaged_temp.dae: the document is damaged and could not be read"))
      << all.toStdString();
  // The converter's name appears exactly once in both streams together, so its own line is the
  // only report, with no second crash message.
  EXPECT_EQ(all.count("o3dConverter"), 1) << all.toStdString();
  EXPECT_FALSE(all.contains("terminated abnormally")) << all.toStdString();
  EXPECT_FALSE(QFile::exists(ws + "o3d/assets/damaged.o3dtgz"));
  EXPECT_FALSE(QFile::exists(dir.path() + "damaged_temp.dae"));
}

// A picture directly above the model's folder is left out of the package, and the import says so.
TEST(CliImport, PicturesOutsideTheModelsFoldersAreNamed) {
  TempDir dir;
  const QString ws = MakeWorkspace(dir);
  dir.write("secret.png", TempDir::read(QString(ZORB3D_SOURCE_DIR) + "/tests/converter/fixtures/checker.png"));
  QByteArray document = TempDir::read(QString(ZORB3D_SOURCE_DIR) + "/tests/converter/fixtures/cube_obj_textured.dae");
  ASSERT_TRUE(document.contains("<init_from>checker.png</init_from>"));
  // Points the texture one folder above the model, where secret.png was written.
  document.replace("<init_from>checker.png</init_from>", "<init_from>../secret.png</init_from>");
  const QString skipped = "Texture Skipped, Outside the Model's Folders: ../secret.png";
  const struct {
    QString name;
    QByteArray content;
    QString line;
  } cases[] = {
      {"cube.dae", document, "o3dConverter: warning: " + dir.path() + "models/cube_temp.dae: " + skipped},
      {"box.obj", "mtllib box.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nf 1/1 2/2 3/3\n", skipped},
  };
  // box.obj names box.mtl, whose diffuse map points at the same picture outside the models folder.
  dir.write("models/box.mtl", "newmtl box\nmap_Kd ../secret.png\n");
  for (const auto& c : cases) {
    const CliRun run = Cli(dir, {"import", dir.write("models/" + c.name, c.content), "--workspace", ws});
    const QString all = run.out.join('\n') + '\n' + run.err;
    EXPECT_EQ(run.exitCode, 0) << all.toStdString();
    EXPECT_TRUE(run.out.contains(c.line)) << all.toStdString();
    // Leaving the picture out does not stop the import; it still ends with success.
    EXPECT_EQ(run.out.last(), "Data Succesfully Converted") << all.toStdString();
  }
}

TEST(CliImport, ConverterSwitchesAreOptions) {
  TempDir dir;
  const QString ws = MakeWorkspace(dir);
  const QString dae = dir.path() + "cube.dae";
  ASSERT_TRUE(QFile::copy(QString(ZORB3D_CORPUS_DIR) + "/models/dae/cube_triangulate.dae", dae));
  const struct {
    QStringList options;
    QByteArray packageStart;
  } cases[] = {
      {{}, "\x1f\x8b"},                               // gzip archive of an indented scene
      {{"--json-only"}, "{\n"},                       // the scene alone, indented
      {{"--json-only", "--no-pretty-print"}, "{\""},  // the scene alone, on one line
  };
  for (const auto& c : cases) {
    // Every case reuses the same workspace and overwrites cube.o3dtgz, and the package's first
    // bytes show its form.
    const CliRun run = Cli(dir, QStringList{"import", dae, "--workspace", ws} + c.options);
    ASSERT_EQ(run.exitCode, 0) << run.out.join('\n').toStdString() << run.err.toStdString();
    EXPECT_TRUE(TempDir::read(ws + "o3d/assets/cube.o3dtgz").startsWith(c.packageStart))
        << c.options.join(' ').toStdString();
  }
  // Import with no model prints usage to standard error with exit 2, and the usage lists each
  // converter option.
  const CliRun usage = Cli(dir, {"import"});
  EXPECT_EQ(usage.exitCode, 2);
  for (const char* option : {"[--no-condition]", "[--json-only]", "[--no-pretty-print]", "[--keep-materials]",
                             "[--keep-filters]", "[--no-binary]"})
    EXPECT_TRUE(usage.err.contains(option)) << usage.err.toStdString();
  EXPECT_EQ(Cli(dir, {"import", dae, "--workspace", ws, "--pretty-print"}).exitCode, 2);  // on already
}

// A file that is no package the runtime shows: exit 1, why and "Import Failed" on standard error,
// nothing in the workspace.
TEST(CliImport, RefusedPackageExitsOneWithTheReasonOnStandardError) {
  TempDir dir;
  const QString ws = MakeWorkspace(dir);
  const struct {
    QString name;
    QByteArray bytes;  // written when not null
    QString refusal;
  } cases[] = {
      {"missing.o3dtgz", {}, "The package %1 does not exist"},
      {"random.o3dtgz", QByteArray::fromHex("5a17e300"), "Not a Scene Package: the file is not a scene package"},
      {"damaged.o3dtgz", ChangedCube("accessors/0/count", "1000"),
       "Not a Scene Package: the package scene is damaged: accessor 0 is beyond its buffer"},
  };
  for (const auto& c : cases) {
    // A null QByteArray leaves missing.o3dtgz unwritten, which gives the does-not-exist refusal.
    if (!c.bytes.isNull()) dir.write(c.name, c.bytes);
    const CliRun run = Cli(dir, {"import", dir.file(c.name), "--workspace", ws});
    EXPECT_EQ(run.exitCode, 1) << c.name.toStdString();
    // %1 in each refusal takes the package path, and standard error holds exactly that refusal
    // followed by Import Failed.
    EXPECT_EQ(run.err, c.refusal.arg(dir.file(c.name)) + "\nImport Failed\n") << c.name.toStdString();
    // Output stops after the inspection line, and the workspace gets neither a package nor a page.
    EXPECT_EQ(run.out, QStringList({"Importing Data " + dir.file(c.name), "Inspecting Data... "}));
    EXPECT_EQ(QDir(ws + "o3d/assets").entryList(QDir::Files), QStringList()) << c.name.toStdString();
    EXPECT_FALSE(QFile::exists(ws + "o3d/temp.html"));
  }
}

// A name that is not UTF-8, given as its bytes, opens; the workspace's copy takes the name as it reads.
TEST(CliImport, PackageNamedWithBytesThatAreNotUtf8IsImported) {
  TempDir dir;
  const QString ws = MakeWorkspace(dir);
  // A valid gzip tar package built from the cube fixture entries.
  const QByteArray package = zorb3d::testing::GzipTar(zorb3d::testing::CubeEntries());
  // The folder's bytes come from encodeName and the name's bytes are appended raw, so the file on
  // disk is named with bytes that are not UTF-8.
  std::ofstream(QFile::encodeName(dir.path()).toStdString() + "chair\xe9.o3dtgz", std::ios::binary)
      << package.toStdString();
  // The command runs through /bin/sh so the name reaches the program as raw bytes: printf writes
  // the name's byte from its octal escape, $0 is the staged command, $1 the folder and $2 the
  // workspace.
  const CliRun run = Cli(dir,
                         {"-c", R"sh(exec "$0" import "$1$(printf 'chair\351.o3dtgz')" --workspace "$2")sh",
                          zorb3d::testing::kStagedCli, dir.path(), ws},
                         "/bin/sh");
  ASSERT_EQ(run.exitCode, 0) << run.out.join('\n').toStdString() << run.err.toStdString();
  EXPECT_EQ(run.out.last(), "Data Succesfully Converted");
  // The workspace copy is named with U+FFFD where the byte could not be read, holds the package
  // unchanged, and the page refers to it with that character percent-encoded.
  EXPECT_EQ(TempDir::read(ws + "o3d/assets/chair\uFFFD.o3dtgz"), package);
  EXPECT_TRUE(TempDir::read(ws + "o3d/temp.html").contains("'assets/chair%EF%BF%BD.o3dtgz'"));
}
