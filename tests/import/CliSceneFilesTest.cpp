/*
 * Runs the command-line tool's publish and export commands against a workspace made by a real
 * import of a corpus model, then checks exit codes, printed lines and the files written. Each test
 * calls ImportedWorkspace first to build that workspace. FolderFiles and ZipFiles turn a published
 * folder and its zip into maps keyed the same way, with the folder's own name as the first path
 * part, so the two can be compared with one equality. Refused runs are also checked to leave their
 * target folders uncreated and, in the table-driven test, the workspace's o3d tree unchanged.
 */
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QMap>
#include <QProcess>

#include "StagedCli.h"
#include "TempDir.h"

using zorb3d::testing::Cli;
using zorb3d::testing::CliRun;
using zorb3d::testing::TempDir;

namespace {

// A workspace with shader and script files, after a real import of a corpus model.
QString ImportedWorkspace(const TempDir& dir) {
  // The trailing slash lets every later path be built by plain concatenation, as in ws +
  // "o3d/shaders".
  const QString ws = dir.path() + "ws/";
  // The folders the import and the publish commands read from and write to.
  for (const char* folder : {"o3d/assets", "o3d/shaders", "o3d/o3djs/io", "data", "settings"})
    QDir().mkpath(ws + folder);
  // The import rewrites this staged page into o3d/temp.html, which the publish test compares with
  // the published page.
  QFile::copy(QString(ZORB3D_STAGE_DIR) + "/ZORB3D/data/o3dbl", ws + "data/o3dbl");
  // One shader and two scripts, so the publish summary reads "Shader Files: 1, Script Files: 2";
  // the picture in assets is not published, as the expected folder keys show.
  dir.write("ws/o3d/shaders/phong.shader", "shader");
  dir.write("ws/o3d/o3djs/base.js", "base");
  dir.write("ws/o3d/o3djs/io/archive.js", "archive");
  dir.write("ws/o3d/assets/zorbtex.jpg", "texture");
  // The model is copied into the temporary folder so the import reads a copy, not the corpus file.
  const QString dae = dir.path() + "cube.dae";
  QFile::copy(QString(ZORB3D_CORPUS_DIR) + "/models/dae/cube_triangulate.dae", dae);
  const CliRun run = Cli(dir, {"import", dae, "--workspace", ws});
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return void and cannot be used in a
  // function that returns a value.
  EXPECT_EQ(run.exitCode, 0) << run.out.join('\n').toStdString() << run.err.toStdString();
  return ws;
}

// Every file below a folder with its bytes, named from the folder's own name.
QMap<QString, QByteArray> FolderFiles(const QString& folder) {
  QMap<QString, QByteArray> files;
  const QDir root(folder);
  // absolutePath drops any trailing slash, so fileName yields the last folder name: ".../out/demo"
  // gives "demo".
  const QString name = QFileInfo(root.absolutePath()).fileName();
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files.insert(name + '/' + root.relativeFilePath(path), TempDir::read(path));
  }
  return files;
}

// Reads every regular-file entry of a zip into a map from entry path to bytes. Directory entries
// are skipped, and a zip that cannot be opened yields an empty map, so the comparison with the
// folder then fails.
QMap<QString, QByteArray> ZipFiles(const QString& zipPath) {
  QMap<QString, QByteArray> files;
  archive* zip = archive_read_new();
  archive_read_support_format_zip(zip);
  // 65536 is the block size libarchive reads with.
  if (archive_read_open_filename(zip, zipPath.toLocal8Bit().constData(), 65536) != ARCHIVE_OK) {
    archive_read_free(zip);
    return files;
  }
  archive_entry* entry = nullptr;
  while (archive_read_next_header(zip, &entry) == ARCHIVE_OK) {
    if (archive_entry_filetype(entry) != AE_IFREG) continue;
    // The buffer is sized from the entry header, and an entry of zero bytes skips the read.
    QByteArray bytes(archive_entry_size(entry), '\0');
    if (!bytes.isEmpty()) archive_read_data(zip, bytes.data(), size_t(bytes.size()));
    files.insert(QString::fromUtf8(archive_entry_pathname(entry)), bytes);
  }
  archive_read_free(zip);
  return files;
}

}  // namespace

// A publish writes the folder and a zip with the same names and bytes. A second publish into the
// now existing folder fails and leaves it untouched.
TEST(CliSceneFiles, PublishWritesTheFolderAndTheSameZip) {
  TempDir dir;
  const QString ws = ImportedWorkspace(dir);
  // The output folder's name becomes the page name, demo.html. Only its parent is created
  // beforehand.
  const QString folder = dir.path() + "out/demo";
  QDir().mkpath(dir.path() + "out");
  const CliRun run = Cli(dir, {"publish", "--workspace", ws, "--out", folder, "--zip", dir.path() + "demo.zip"});
  ASSERT_EQ(run.exitCode, 0) << run.out.join('\n').toStdString() << run.err.toStdString();
  // run.out holds one string per printed line, so contains matches a whole line.
  EXPECT_TRUE(run.out.contains("Package Saved To " + folder)) << run.out.join('\n').toStdString();
  EXPECT_TRUE(run.out.contains(
      "Folder Holds: demo.html, assets/cube.o3dtgz, assets/cube.o3dtgz.js, Shader Files: 1, Script Files: 2"))
      << run.out.join('\n').toStdString();

  const QMap<QString, QByteArray> files = FolderFiles(folder);
  EXPECT_EQ(files.keys(), (QStringList{"demo/assets/cube.o3dtgz", "demo/assets/cube.o3dtgz.js", "demo/demo.html",
                                       "demo/o3djs/base.js", "demo/o3djs/io/archive.js", "demo/shaders/phong.shader"}));
  // The published page is byte for byte the workspace's scene page, and it loads the package by a
  // path relative to the folder.
  EXPECT_EQ(files["demo/demo.html"], TempDir::read(ws + "o3d/temp.html"));
  EXPECT_TRUE(files["demo/demo.html"].contains("'assets/cube.o3dtgz'"));
  EXPECT_EQ(files["demo/assets/cube.o3dtgz"], TempDir::read(ws + "o3d/assets/cube.o3dtgz"));
  // Both maps are keyed "demo/...", so equality means the zip holds exactly the folder's files.
  EXPECT_EQ(ZipFiles(dir.path() + "demo.zip"), files);
  // No demo.zip.part file is left beside the finished zip.
  EXPECT_FALSE(QFile::exists(dir.path() + "demo.zip.part"));

  // The second run omits --zip, so only the existing folder is in play.
  const CliRun again = Cli(dir, {"publish", "--workspace", ws, "--out", folder});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_EQ(again.err.trimmed(), "Failed To Create Package Directory\nCannot write " + folder + ": File exists");
  // The failed run changed no file of the first publish.
  EXPECT_EQ(FolderFiles(folder), files);
}

// Export copies the package and its .js companion to the given name, fails with exit 1 when the
// parent folder is absent, and refuses a target without the package extension before writing it.
TEST(CliSceneFiles, ExportCopiesPackageAndCompanion) {
  TempDir dir;
  const QString ws = ImportedWorkspace(dir);
  // The upper-case extension is accepted by the export.
  const QString target = dir.path() + "Cube.O3DTGZ";
  const CliRun run = Cli(dir, {"export", "--workspace", ws, "--out", target});
  ASSERT_EQ(run.exitCode, 0) << run.out.join('\n').toStdString() << run.err.toStdString();
  EXPECT_EQ(TempDir::read(target), TempDir::read(ws + "o3d/assets/cube.o3dtgz"));
  EXPECT_EQ(TempDir::read(target + ".js"), TempDir::read(ws + "o3d/assets/cube.o3dtgz.js"));
  EXPECT_EQ(run.out, QStringList{"Package Exported To " + target + ", " + target + ".js"});

  // The "missing" parent is never created, so the write fails. The error goes to err only.
  const QString nowhere = dir.path() + "missing/cube.o3dtgz";
  const CliRun failed = Cli(dir, {"export", "--workspace", ws, "--out", nowhere});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_TRUE(failed.out.isEmpty()) << failed.out.join('\n').toStdString();
  EXPECT_EQ(failed.err.trimmed(), "Export Failed: Cannot write " + nowhere + ": No such file or directory");

  // With a .zip target the refusal is printed on out, not err, and exits with 1.
  const CliRun wrong = Cli(dir, {"export", "--workspace", ws, "--out", dir.path() + "cube.zip"});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_EQ(wrong.out, QStringList{"File Extension Not Recognized"});
  EXPECT_FALSE(QFile::exists(dir.path() + "cube.zip"));
}

// Two packages in assets make --package required. A named package is published alone, and one the
// page does not load is refused. An unknown name, no --out, a zip inside the output folder and an
// export without --workspace each exit with 2, and an empty assets folder exits with 1.
TEST(CliSceneFiles, PackageChoiceAndRefusals) {
  TempDir dir;
  const QString ws = ImportedWorkspace(dir);
  // The copy makes the choice of package ambiguous.
  QFile::copy(ws + "o3d/assets/cube.o3dtgz", ws + "o3d/assets/second.o3dtgz");
  const CliRun several = Cli(dir, {"publish", "--workspace", ws, "--out", dir.path() + "p"});
  EXPECT_EQ(several.exitCode, 2);
  EXPECT_TRUE(several.err.contains("--package")) << several.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "p"));

  // With the name given, only that package goes into the published assets.
  const CliRun named = Cli(dir, {"publish", "--workspace", ws, "--out", dir.path() + "p", "--package", "cube.o3dtgz"});
  EXPECT_EQ(named.exitCode, 0) << named.out.join('\n').toStdString() << named.err.toStdString();
  EXPECT_TRUE(QFile::exists(dir.path() + "p/assets/cube.o3dtgz"));
  EXPECT_FALSE(QFile::exists(dir.path() + "p/assets/second.o3dtgz"));
  // The page loads cube.o3dtgz: publishing it with another package would be a broken scene.
  const CliRun other =
      Cli(dir, {"publish", "--workspace", ws, "--out", dir.path() + "p2", "--package", "second.o3dtgz"});
  EXPECT_EQ(other.exitCode, 2);
  EXPECT_TRUE(other.err.contains("loads cube.o3dtgz")) << other.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "p2"));

  EXPECT_EQ(Cli(dir, {"publish", "--workspace", ws, "--out", dir.path() + "q", "--package", "none.o3dtgz"}).exitCode,
            2);
  // No --out at all.
  EXPECT_EQ(Cli(dir, {"publish", "--workspace", ws}).exitCode, 2);
  // The zip would land inside the folder being published.
  const CliRun zipInside = Cli(dir, {"publish", "--workspace", ws, "--out", dir.path() + "z", "--package",
                                     "cube.o3dtgz", "--zip", dir.path() + "z/z.zip"});
  EXPECT_EQ(zipInside.exitCode, 2);
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "z"));
  // Export without --workspace.
  EXPECT_EQ(Cli(dir, {"export", "--out", dir.path() + "x.o3dtgz"}).exitCode, 2);

  // With both packages gone there is nothing to publish.
  QFile::remove(ws + "o3d/assets/cube.o3dtgz");
  QFile::remove(ws + "o3d/assets/second.o3dtgz");
  const CliRun nothing = Cli(dir, {"publish", "--workspace", ws, "--out", dir.path() + "r"});
  EXPECT_EQ(nothing.exitCode, 1);
  EXPECT_EQ(nothing.out, QStringList{"Nothing to Publish. No 3D Model Data Imported"});
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "r"));
}

// Names and targets that would reach outside the workspace, into its own folders, or fail after
// the folder was written are refused before anything is written.
TEST(CliSceneFiles, HostilePackageNamesAndTargetsWriteNothing) {
  TempDir dir;
  const QString ws = ImportedWorkspace(dir);
  // A file outside the workspace, reached from the assets folder through a link, so the
  // "link.o3dtgz" case must not export it.
  dir.write("secret.o3dtgz", "not the workspace's");
  QFile::link(dir.path() + "secret.o3dtgz", ws + "o3d/assets/link.o3dtgz");
  // A folder whose name ends in .zip, so --zip points at a directory.
  QDir().mkpath(dir.path() + "a folder.zip");
  // Each case holds placeholders that are replaced per run: {out} with dir/out, {ws} with the
  // workspace and {dir} with the temporary folder.
  const struct {
    const char* name;
    QStringList arguments;
    int exitCode;
  } cases[] = {
      {"package up the tree", {"publish", "--out", "{out}", "--package", "../../data/zb"}, 2},
      {"package path", {"publish", "--out", "{out}", "--package", "../assets/cube.o3dtgz"}, 2},
      {"package absolute", {"export", "--out", "{out}.o3dtgz", "--package", "/etc/hostname"}, 2},
      {"package not a package", {"export", "--out", "{out}.o3dtgz", "--package", "zorbtex.jpg"}, 2},
      {"package link out", {"export", "--out", "{out}.o3dtgz", "--package", "link.o3dtgz"}, 2},
      {"out in the shaders", {"publish", "--out", "{ws}o3d/shaders/x", "--package", "cube.o3dtgz"}, 1},
      {"out in the scene folder", {"publish", "--out", "{ws}o3d/x", "--package", "cube.o3dtgz"}, 1},
      {"zip is a folder", {"publish", "--out", "{out}", "--package", "cube.o3dtgz", "--zip", "{dir}a folder.zip"}, 2},
      {"zip folder missing",
       {"publish", "--out", "{out}", "--package", "cube.o3dtgz", "--zip", "{dir}nowhere/x.zip"},
       2},
  };
  // Lists every entry under o3d, folders and hidden ones included, sorted, so any file or folder a
  // case creates shows up as a difference.
  const auto workspaceFiles = [&ws] {
    QStringList files;
    QDirIterator it(ws + "o3d", QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    return files;
  };
  const QStringList before = workspaceFiles();
  for (const auto& c : cases) {
    QStringList arguments = c.arguments;
    // The workspace option is appended after each case's own arguments.
    arguments << "--workspace" << ws;
    for (QString& argument : arguments)
      argument.replace("{out}", dir.path() + "out").replace("{ws}", ws).replace("{dir}", dir.path());
    const CliRun run = Cli(dir, arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err.toStdString();
    // Each refusal explains itself on err.
    EXPECT_FALSE(run.err.isEmpty()) << c.name;
    // Neither the publish target nor the export target exists afterwards.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "out")) << c.name;
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "out.o3dtgz")) << c.name;
    EXPECT_EQ(workspaceFiles(), before) << c.name;
  }
}

// A link in the runtime folders is neither followed nor copied, even one that loops.
TEST(CliSceneFiles, LinksInTheRuntimeFoldersAreSkipped) {
  TempDir dir;
  const QString ws = ImportedWorkspace(dir);
  // io/loop points back at o3djs, so following links would recurse without end.
  ASSERT_TRUE(QFile::link(ws + "o3d/o3djs", ws + "o3d/o3djs/io/loop"));
  dir.write("private/key.txt", "secret");
  // A link from the shaders folder to a folder outside the workspace holding private/key.txt.
  ASSERT_TRUE(QFile::link(dir.path() + "private", ws + "o3d/shaders/outside"));
  // The folder name "site" makes the page site.html.
  const QString folder = dir.path() + "site";
  const CliRun run = Cli(dir, {"publish", "--workspace", ws, "--out", folder});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Each skipped link is reported with its workspace path.
  EXPECT_TRUE(run.out.contains("Link Not Copied: " + ws + "o3d/o3djs/io/loop")) << run.out.join('\n').toStdString();
  EXPECT_TRUE(run.out.contains("Link Not Copied: " + ws + "o3d/shaders/outside"));
  // Neither link nor anything behind it appears in the published folder.
  EXPECT_EQ(FolderFiles(folder).keys(),
            (QStringList{"site/assets/cube.o3dtgz", "site/assets/cube.o3dtgz.js", "site/o3djs/base.js",
                         "site/o3djs/io/archive.js", "site/shaders/phong.shader", "site/site.html"}));
}
