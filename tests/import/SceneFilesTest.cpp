/*
 * Tests the scene file operations (exporting the imported package, publishing a scene folder,
 * opening and saving a scene page, and the save prompts) against a real temporary workspace. The
 * `Scenes` fixture lays out the files an import would leave and wires a `SceneFilesHost` to fake
 * viewer, editor and status channels. Each test calls an operation through that host, then checks
 * the files on disk, the status lines and status bar, the runtime flags and the viewer calls.
 * `FileSizeLimit` makes writes fail like a full disk while it is in scope, and `BusyGuard` stands
 * in for another operation that is still running.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "FakeWorkbench.h"
#include "FileSizeLimit.h"
#include "RecordingStatusChannels.h"
#include "SceneFiles.h"
#include "TempDir.h"

using namespace zorb3d;
using namespace zorb3d::testing;

// The test files that must fail are 4096 bytes and the ones that must succeed are a few bytes, so
// the tests expect "File too large" only for the large ones.
constexpr rlim_t kFullDisk = 1024;  // writes past this many bytes fail, as on a full disk

namespace {

// A workspace after an import of demo: package with companion, page in the editor, shaders and
// o3djs folders with nested files.
struct Scenes {
  // Each test gets its own temporary tree, so no file carries over from one case to the next.
  TempDir dir;
  PublisherState state;
  RecordingStatusChannels status;
  FakeViewer viewer;
  FakeEditor editor;
  QString caption;
  int structureUpdates = 0;
  // `host` is declared after every member it refers to, so those members are built before it.
  // Moving it higher would hand it references to members that are not yet built. Its two callbacks
  // record the window caption and count structure updates.
  SceneFilesHost host{
      state, status, viewer, editor, [this](const QString& text) { caption = text; }, [this] { ++structureUpdates; }};

  // `AppDir` ends in '/', so `Ws` can simply append a relative name. The workspace also holds
  // `other.o3dtgz` and `zorbtex.jpg` in assets; publishing is expected to leave both out and copy
  // only the package named by `PackageFileName` and its companion.
  Scenes() {
    state.paths.AppDir = dir.path() + "ws/";
    dir.write("ws/o3d/assets/demo.o3dtgz", "package");
    dir.write("ws/o3d/assets/demo.o3dtgz.js", "companion");
    dir.write("ws/o3d/assets/other.o3dtgz", "left behind");
    dir.write("ws/o3d/assets/zorbtex.jpg", "texture");
    dir.write("ws/o3d/shaders/phong.shader", "shader");
    dir.write("ws/o3d/shaders/more/flat.shader", "flat");
    dir.write("ws/o3d/o3djs/base.js", "base");
    dir.write("ws/o3d/o3djs/io.js", "io");
    dir.write("ws/o3d/o3djs/lib/util.js", "util");
    state.runtime.ModelImported = true;
    state.runtime.SceneModified = true;
    state.runtime.PackageFileName = "demo.o3dtgz";
    // The editor holds the page that publishing writes out; its lines carry no line endings.
    editor.lines = {"<html>", "<script>load('assets/demo.o3dtgz');</script>", "</html>"};
  }
  QString Ws(const QString& name) const { return state.paths.AppDir + name; }
};

// Lists the files under `folder` recursively, hidden ones included, as paths relative to it joined
// with '/'. Each level is sorted by name. Directories add only their contents, so an empty
// directory adds nothing.
QStringList FilesBelow(const QString& folder, const QString& prefix = {}) {
  QStringList files;
  for (const QFileInfo& entry :
       QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
    if (entry.isDir())
      files << FilesBelow(entry.filePath(), prefix + entry.fileName() + '/');
    else
      files << prefix + entry.fileName();
  }
  return files;
}

}  // namespace

// Only a final ".o3dtgz" is accepted, in any letter case. "a.o3dtgz.txt" and a bare "o3dtgz" with
// no dot are rejected.
TEST(ExportPackage, ExtensionRule) {
  const struct {
    const char* name;
    bool accepted;
  } cases[] = {{"a.o3dtgz", true}, {"A.O3DTGZ", true},      {"dir/x.O3dTgz", true},
               {"a.tgz", false},   {"a.o3dtgz.txt", false}, {"o3dtgz", false}};
  for (const auto& c : cases) EXPECT_EQ(ExportExtensionAccepted(c.name), c.accepted) << c.name;
}

// A successful export writes the package to the target and the companion to the target plus ".js",
// and reports both paths on one status line.
TEST(ExportPackage, CopiesPackageAndCompanion) {
  Scenes s;
  const QString target = s.dir.path() + "out/Exported.O3DTGZ";
  QDir().mkpath(s.dir.path() + "out");
  EXPECT_TRUE(ExportModel(s.host, target));
  EXPECT_EQ(TempDir::read(target), "package");
  EXPECT_EQ(TempDir::read(target + ".js"), "companion");
  EXPECT_EQ(s.status.LineTexts(), QStringList{"Package Exported To " + target + ", " + target + ".js"});

  // With a wrong extension, or with `ModelImported` false, the export stops before copying,
  // reports on the status bar and creates nothing.
  const QString wrong = s.dir.path() + "out/Exported.zip";
  EXPECT_FALSE(ExportModel(s.host, wrong));
  EXPECT_EQ(s.status.statusBar, "File Extension Not Recognized");
  EXPECT_FALSE(QFile::exists(wrong));

  s.state.runtime.ModelImported = false;
  EXPECT_FALSE(ExportModel(s.host, s.dir.path() + "out/again.o3dtgz"));
  EXPECT_EQ(s.status.statusBar, "Nothing to Export. No 3D Model File was Imported");
  EXPECT_FALSE(QFile::exists(s.dir.path() + "out/again.o3dtgz"));
}

// `ExportPackage` with its source package deleted reports one status line and writes nothing to
// the target.
TEST(ExportPackage, MissingPackageIsReported) {
  Scenes s;
  QFile::remove(s.Ws("o3d/assets/demo.o3dtgz"));
  EXPECT_FALSE(ExportPackage(s.host, s.dir.path() + "x.o3dtgz"));
  EXPECT_EQ(s.status.LineTexts(), QStringList{"Export Failed. Source File Does Not Exists"});
  EXPECT_FALSE(QFile::exists(s.dir.path() + "x.o3dtgz"));
}

// A failed copy of the package or of its companion leaves both files at the target as they were.
TEST(ExportPackage, AFailedCopyLeavesTheTargetAndSaysWhy) {
  // Each case makes exactly one of the two copies larger than `kFullDisk`, so either the package
  // copy or the companion copy is the one that fails.
  const struct {
    const char* name;
    qsizetype package, companion;
  } cases[] = {{"package too large", 4096, 10}, {"companion too large", 10, 4096}};
  for (const auto& c : cases) {
    Scenes s;
    s.dir.write("ws/o3d/assets/demo.o3dtgz", QByteArray(c.package, 'p'));
    s.dir.write("ws/o3d/assets/demo.o3dtgz.js", QByteArray(c.companion, 'c'));
    // Files already at the target must come through the failed export unchanged.
    const QString target = s.dir.write("out/model.o3dtgz", "user's package");
    s.dir.write("out/model.o3dtgz.js", "user's companion");
    {
      // The limit is scoped so that the checks below can read files with no limit in force.
      const FileSizeLimit limit(kFullDisk);
      EXPECT_FALSE(ExportModel(s.host, target)) << c.name;
    }
    EXPECT_EQ(TempDir::read(target), "user's package") << c.name;
    EXPECT_EQ(TempDir::read(target + ".js"), "user's companion") << c.name;
    // Only the two original files remain, so the failed export leaves no partial or temporary file
    // in the folder.
    EXPECT_EQ(FilesBelow(s.dir.path() + "out"), (QStringList{"model.o3dtgz", "model.o3dtgz.js"})) << c.name;
    ASSERT_EQ(s.status.lines.size(), 1u) << c.name;
    EXPECT_EQ(s.status.lines[0].colour, kRed);
    // The path that fails to write is the one whose source is too large. For 4096 against 10 that
    // is the package target; for 10 against 4096 it is the companion at target + ".js".
    const QString failed = c.package > c.companion ? target : target + ".js";
    EXPECT_EQ(s.status.lines[0].text, "Export Failed: Cannot write " + failed + ": File too large") << c.name;
  }
  // When the target's folder does not exist, the message carries the system reason "No such file
  // or directory".
  Scenes s;
  EXPECT_FALSE(ExportModel(s.host, s.dir.path() + "nowhere/model.o3dtgz"));
  EXPECT_EQ(s.status.LineTexts(), QStringList{"Export Failed: Cannot write " + s.dir.path() +
                                              "nowhere/model.o3dtgz: No such file or directory"});
}

// The copy includes hidden files and recreates empty directories.
TEST(CopyFolder, CopiesEverythingOrReportsFailure) {
  TempDir dir;
  dir.write("src/a.txt", "a");
  dir.write("src/sub/b.txt", "b");
  dir.write("src/.hidden", "h");
  QDir().mkpath(dir.path() + "src/empty");
  EXPECT_TRUE(CopyFolder(dir.path() + "src", dir.path() + "dst"));
  EXPECT_EQ(FilesBelow(dir.path() + "dst"), (QStringList{".hidden", "a.txt", "sub/b.txt"}));
  EXPECT_TRUE(QDir(dir.path() + "dst/empty").exists());
  EXPECT_EQ(TempDir::read(dir.path() + "dst/sub/b.txt"), "b");

  // Each kind of failure returns false: a missing source (which leaves no destination behind), a
  // missing parent, a destination inside the source, and a file in the destination's place.
  EXPECT_FALSE(CopyFolder(dir.path() + "missing", dir.path() + "dst2"));
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "dst2"));
  EXPECT_FALSE(CopyFolder(dir.path() + "src", dir.path() + "no/parent/dst"));
  EXPECT_FALSE(CopyFolder(dir.path() + "src", dir.path() + "src/sub/inside"));
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "src/sub/inside"));
  dir.write("file", "x");
  EXPECT_FALSE(CopyFolder(dir.path() + "src", dir.path() + "file"));  // a file is in the way
}

// The chosen "F/demo.o3d" becomes the folder "F/demo" with the page "demo.html". That folder holds
// the package, its companion and the whole shader and o3djs trees, and nothing else from assets.
TEST(PublishScene, ChosenNameBecomesFolder) {
  Scenes s;
  QDir().mkpath(s.dir.path() + "F");
  ASSERT_TRUE(PublishScene(s.host, s.dir.path() + "F/demo.o3d"));
  const QString folder = s.dir.path() + "F/demo";
  EXPECT_EQ(FilesBelow(folder),
            (QStringList{"assets/demo.o3dtgz", "assets/demo.o3dtgz.js", "demo.html", "o3djs/base.js", "o3djs/io.js",
                         "o3djs/lib/util.js", "shaders/more/flat.shader", "shaders/phong.shader"}));
  // The page is the editor's lines, each ended by CRLF, including the last one.
  EXPECT_EQ(TempDir::read(folder + "/demo.html"),
            "<html>\r\n<script>load('assets/demo.o3dtgz');</script>\r\n</html>\r\n");
  EXPECT_EQ(TempDir::read(folder + "/assets/demo.o3dtgz"), "package");
  // The shader count is 2 (`phong` plus `more/flat`) and the script count is 3, so nested files
  // are counted.
  EXPECT_EQ(s.status.LineTexts(),
            (QStringList{"Package Saved To " + folder,
                         "Folder Holds: demo.html, assets/demo.o3dtgz, assets/demo.o3dtgz.js, Shader Files: 2, "
                         "Script Files: 3"}));
  EXPECT_TRUE(s.status.lines[0].bold);
  EXPECT_EQ(s.status.lines[0].colour, kBlue);
  // A successful publish clears `SceneModified`, drives the viewer through stop, navigate to an
  // empty page and stop, and releases the busy state.
  EXPECT_FALSE(s.state.runtime.SceneModified);
  EXPECT_EQ(s.viewer.calls, (QStringList{"stop", "navigate ", "stop"}));
  EXPECT_FALSE(s.state.busy.Busy());
}

// Publishing to a folder that already exists is refused with "File exists". The page from the
// first publish stays, and the modified flag set after it stays true.
TEST(PublishScene, SecondPublishIsRefused) {
  Scenes s;
  ASSERT_TRUE(PublishScene(s.host, s.dir.path() + "demo.o3d"));
  s.state.runtime.SceneModified = true;
  s.editor.lines = {"changed"};
  s.status.lines.clear();
  EXPECT_FALSE(PublishScene(s.host, s.dir.path() + "demo.o3d"));
  ASSERT_EQ(s.status.LineTexts(),
            (QStringList{"Failed To Create Package Directory", "Cannot write " + s.dir.path() + "demo: File exists"}));
  EXPECT_TRUE(s.status.lines[0].bold);
  EXPECT_EQ(s.status.lines[0].colour, kRed);
  EXPECT_TRUE(s.state.runtime.SceneModified);
  EXPECT_TRUE(TempDir::read(s.dir.path() + "demo/demo.html").startsWith("<html>"));
}

// Publishing goes package, then page, then shaders, then o3djs. Each case lists what is left when
// a later step fails, so an earlier step's files are kept and nothing after the failure is
// written.
TEST(PublishScene, EachFailingStepIsNamedAndKeepsWhatWasMade) {
  const struct {
    const char* name;
    std::function<void(Scenes&)> breakIt;
    const char* line;
    QStringList left;
  } cases[] = {
      {"missing parent", [](Scenes&) {}, "Failed To Create Package Directory", {}},
      {"no shaders",
       [](Scenes& s) { QDir(s.Ws("o3d/shaders")).removeRecursively(); },
       "Failed To Create Shaders Directory",
       {"assets/demo.o3dtgz", "assets/demo.o3dtgz.js", "page.html"}},
      {"no o3djs",
       [](Scenes& s) { QDir(s.Ws("o3d/o3djs")).removeRecursively(); },
       "Failed To Create o3djs Directory",
       {"assets/demo.o3dtgz", "assets/demo.o3dtgz.js", "page.html", "shaders/more/flat.shader",
        "shaders/phong.shader"}},
  };
  for (const auto& c : cases) {
    Scenes s;
    c.breakIt(s);
    // Only the "missing parent" case publishes into a folder that does not exist. It has no output
    // folder to list, so its `left` list is never compared.
    const bool missingParent = QString(c.name) == "missing parent";
    const QString chosen = s.dir.path() + (missingParent ? "nowhere/page.o3d" : "page.o3d");
    EXPECT_FALSE(PublishScene(s.host, chosen)) << c.name;
    EXPECT_EQ(s.status.LineTexts().value(0), c.line) << c.name;
    // The second line carries the system reason for whichever path failed.
    EXPECT_TRUE(s.status.LineTexts().value(1).endsWith(": No such file or directory")) << c.name;
    EXPECT_TRUE(s.state.runtime.SceneModified) << c.name;
    if (!missingParent) {
      EXPECT_EQ(FilesBelow(s.dir.path() + "page"), c.left) << c.name;
    }
  }
}

// The failure line names the source it could not read, and the scene stays marked modified.
TEST(PublishScene, MissingPackageFailsThePublish) {
  Scenes s;
  QFile::remove(s.Ws("o3d/assets/demo.o3dtgz"));
  QFile::remove(s.Ws("o3d/assets/demo.o3dtgz.js"));
  EXPECT_FALSE(PublishScene(s.host, s.dir.path() + "demo.o3d"));
  EXPECT_EQ(s.status.LineTexts(),
            (QStringList{"Failed To Copy Package",
                         "Cannot read " + s.Ws("o3d/assets/demo.o3dtgz") + ": No such file or directory"}));
  EXPECT_TRUE(s.state.runtime.SceneModified);
}

// The oversized file is either a workspace file or, for the page case, one 4096-character editor
// line. The failure is reported with the output path that could not be written, and the scene
// stays modified.
TEST(PublishScene, AFullDiskIsReportedWithThePathNeverAsSaved) {
  const struct {
    const char* name;
    const char* large;  // the workspace file that does not fit
    const char* line;
    const char* failedPath;  // below the published folder
  } cases[] = {
      {"page", nullptr, "Failed To Write Scene Page", "page.html"},
      {"package", "ws/o3d/assets/demo.o3dtgz", "Failed To Copy Package", "assets/demo.o3dtgz"},
      {"shader", "ws/o3d/shaders/more/flat.shader", "Failed To Create Shaders Directory", "shaders/more/flat.shader"},
  };
  // Each case starts from a fresh workspace, so only one file exceeds the limit.
  for (const auto& c : cases) {
    Scenes s;
    if (c.large) {
      s.dir.write(c.large, QByteArray(4096, 'x'));
    } else {
      s.editor.lines = {QString(4096, u'x')};
    }
    {
      const FileSizeLimit limit(kFullDisk);
      EXPECT_FALSE(PublishScene(s.host, s.dir.path() + "page.o3d")) << c.name;
    }
    EXPECT_EQ(s.status.LineTexts(),
              (QStringList{c.line, "Cannot write " + s.dir.path() + "page/" + c.failedPath + ": File too large"}))
        << c.name;
    EXPECT_TRUE(s.state.runtime.SceneModified) << c.name;
  }
}

// While another operation runs (its window waits in a nested event loop), none of these starts:
// each says what it waits for and changes nothing.
TEST(SceneFiles, NoOperationStartsWhileAnotherRuns) {
  // Each operation is started while a `BusyGuard` from another operation is held.
  const struct {
    const char* name;
    std::function<bool(Scenes&)> start;
  } operations[] = {
      {"export", [](Scenes& s) { return ExportModel(s.host, s.dir.path() + "out.o3dtgz"); }},
      {"publish", [](Scenes& s) { return PublishScene(s.host, s.dir.path() + "demo.o3d"); }},
      {"open", [](Scenes& s) { return OpenScene(s.host, s.dir.write("page.html", "page")); }},
      {"save",
       [](Scenes& s) {
         s.state.runtime.SceneOpen = true;
         s.state.runtime.OpenScenePath = s.dir.write("page.html", "page");
         s.state.runtime.SceneWorkPath = s.dir.write("page_temp.html", "page");
         return SaveScene(s.host);
       }},
  };
  for (const auto& operation : operations) {
    Scenes s;
    // The guard lives for the whole iteration, so the busy message is what every operation must
    // show.
    const BusyGuard other(s.state.busy, "Please wait until the import has finished");
    const QStringList before = FilesBelow(s.dir.path());
    EXPECT_FALSE(operation.start(s)) << operation.name;
    EXPECT_EQ(s.status.statusBar, "Please wait until the import has finished") << operation.name;
    EXPECT_TRUE(s.status.lines.empty()) << operation.name;
    EXPECT_TRUE(s.viewer.calls.isEmpty()) << operation.name;
    const QStringList after = FilesBelow(s.dir.path());
    // The "open" and "save" lambdas write their own page files before calling the operation, so
    // for them the file tree differs anyway and only the other checks apply.
    EXPECT_TRUE(after == before || operation.name == std::string("open") || operation.name == std::string("save"))
        << operation.name;
    EXPECT_FALSE(QFileInfo::exists(s.dir.path() + "out.o3dtgz")) << operation.name;
    EXPECT_FALSE(QFileInfo::exists(s.dir.path() + "demo")) << operation.name;
    // For "open", a working copy beside `page.html` would mean the refused open still did some of
    // its work.
    EXPECT_FALSE(QFileInfo::exists(s.dir.path() + "page_temp.html") && operation.name == std::string("open"))
        << operation.name;
  }
}

// Opening a page copies it byte for byte to a working copy beside it, named with "_temp" and
// ".html". The viewer then shows that copy, the editor gets the lines split on CRLF, and the flags
// switch from imported to open and unmodified.
TEST(OpenScene, WorkingCopyBesideTheFile) {
  Scenes s;
  const QString first = s.dir.write("pages/scene.html", "<html>\r\nfirst\r\n</html>\r\n");
  const QString second = s.dir.write("pages/other.htm", "second\n");
  // The old status line and `canUndo` are set beforehand so the test can see that opening clears
  // both.
  s.status.ReportStatus("old line", false, false, kBlack);
  s.editor.canUndo = true;

  ASSERT_TRUE(OpenScene(s.host, first));
  const QString work = s.dir.path() + "pages/scene_temp.html";
  EXPECT_EQ(TempDir::read(work), TempDir::read(first));
  EXPECT_TRUE(s.status.lines.empty());
  EXPECT_EQ(s.state.runtime.OpenScenePath, first);
  EXPECT_EQ(s.state.runtime.SceneWorkPath, work);
  EXPECT_EQ(s.viewer.calls, (QStringList{"stop", "navigate ", "stop", "navigate " + work}));
  EXPECT_EQ(s.editor.lines, (QStringList{"<html>", "first", "</html>"}));
  EXPECT_FALSE(s.editor.canUndo);
  EXPECT_EQ(s.structureUpdates, 1);
  EXPECT_FALSE(s.state.runtime.ModelImported);
  EXPECT_TRUE(s.state.runtime.SceneOpen);
  EXPECT_FALSE(s.state.runtime.SceneModified);
  EXPECT_EQ(s.viewer.page, kScenePage);
  EXPECT_EQ(s.viewer.sourceCaption, "scene.html");
  EXPECT_TRUE(s.viewer.sourceVisible);
  EXPECT_EQ(s.status.statusBar, "Scene Opened: " + first);
  EXPECT_EQ(s.caption, "ZORB 3D BETA Release  [ scene.html ]");

  // Opening a second page deletes the previous working copy but never the original. A ".htm" page
  // still gets an ".html" working copy and source caption, while the window caption keeps the
  // file's own name.
  ASSERT_TRUE(OpenScene(s.host, second));
  EXPECT_FALSE(QFile::exists(work));
  EXPECT_TRUE(QFile::exists(first));
  EXPECT_TRUE(QFile::exists(s.dir.path() + "pages/other_temp.html"));
  EXPECT_EQ(s.viewer.sourceCaption, "other.html");
  EXPECT_EQ(s.caption, "ZORB 3D BETA Release  [ other.htm ]");
  EXPECT_EQ(s.editor.lines, QStringList{"second"});
}

// Opening the working copy itself treats it as a user file: it is kept, and a new copy named
// "scene_temp_temp.html" is made.
TEST(OpenScene, OpeningTheWorkingCopyKeepsIt) {
  Scenes s;
  const QString file = s.dir.write("scene.html", "scene\r\n");
  ASSERT_TRUE(OpenScene(s.host, file));
  const QString work = s.state.runtime.SceneWorkPath;
  ASSERT_TRUE(OpenScene(s.host, work));
  EXPECT_EQ(TempDir::read(work), "scene\r\n");
  EXPECT_EQ(s.state.runtime.SceneWorkPath, s.dir.path() + "scene_temp_temp.html");
  EXPECT_EQ(s.editor.lines, QStringList{"scene"});
}

// A file of the user's that has the working copy's name is neither written over nor deleted.
TEST(OpenScene, TheWorkingCopyTakesAFreeName) {
  Scenes s;
  const QString scene = s.dir.write("pages/page.html", "page\r\n");
  const QString users = s.dir.write("pages/page_temp.html", "the user's own page\r\n");
  const QString other = s.dir.write("pages/other.html", "other\r\n");
  ASSERT_TRUE(OpenScene(s.host, scene));
  EXPECT_EQ(s.state.runtime.SceneWorkPath, s.dir.path() + "pages/page2_temp.html");
  EXPECT_EQ(s.editor.lines, QStringList{"page"});
  // Opening another page removes only the working copy this code made.
  ASSERT_TRUE(OpenScene(s.host, other));
  EXPECT_FALSE(QFile::exists(s.dir.path() + "pages/page2_temp.html"));
  EXPECT_EQ(TempDir::read(users), "the user's own page\r\n");
  EXPECT_EQ(TempDir::read(scene), "page\r\n");
}

// A page that cannot be read reports one nonzero system error code and changes no flag. The busy
// state is released on this failure path as well.
TEST(OpenScene, MissingFileShowsSystemError) {
  Scenes s;
  EXPECT_FALSE(OpenScene(s.host, s.dir.path() + "gone.html"));
  ASSERT_EQ(s.status.systemErrors.size(), 1u);
  EXPECT_NE(s.status.systemErrors[0], 0);
  EXPECT_TRUE(s.state.runtime.ModelImported);  // flags keep their values
  EXPECT_FALSE(s.state.runtime.SceneOpen);
  EXPECT_FALSE(s.state.busy.Busy());
}

// Saving trims trailing spaces from each line and ends every line with CRLF. It writes the working
// copy and then the user's file with the same bytes, and leaves no other file in the folder.
TEST(SaveScene, WritesWorkingCopyThenTheFile) {
  Scenes s;
  const QString file = s.dir.write("scene.html", "old\r\n");
  ASSERT_TRUE(OpenScene(s.host, file));
  s.editor.lines = {"new", "text  "};
  s.state.runtime.SceneModified = true;
  s.viewer.calls.clear();
  ASSERT_TRUE(SaveScene(s.host));
  EXPECT_EQ(TempDir::read(file), "new\r\ntext\r\n");
  EXPECT_EQ(TempDir::read(s.state.runtime.SceneWorkPath), "new\r\ntext\r\n");
  EXPECT_EQ(s.status.statusBar, "Scene Saved: " + file);
  EXPECT_FALSE(s.state.runtime.SceneModified);
  EXPECT_EQ(s.viewer.calls, (QStringList{"stop", "navigate ", "stop"}));
  EXPECT_EQ(QDir(s.dir.path()).entryList(QDir::Files), (QStringList{"scene.html", "scene_temp.html"}));
}

// When the working copy is gone, saving reports it and neither writes the user's file nor clears
// the modified flag.
TEST(SaveScene, DeletedWorkingCopyLeavesTheFile) {
  Scenes s;
  const QString file = s.dir.write("scene.html", "old\r\n");
  ASSERT_TRUE(OpenScene(s.host, file));
  QFile::remove(s.state.runtime.SceneWorkPath);
  s.editor.lines = {"new"};
  s.state.runtime.SceneModified = true;
  EXPECT_FALSE(SaveScene(s.host));
  EXPECT_EQ(s.status.LineTexts(), QStringList{"Save Scene Failed. Source File Does Not Exists"});
  EXPECT_EQ(TempDir::read(file), "old\r\n");
  EXPECT_TRUE(s.state.runtime.SceneModified);
}

// The user's file is replaced by a folder so that the final replacement step fails. The status bar
// shows an error code, and the folder and its contents survive.
TEST(SaveScene, FailedReplacementReportsTheCodeAndKeepsTheFile) {
  Scenes s;
  const QString file = s.dir.write("scene.html", "old\r\n");
  ASSERT_TRUE(OpenScene(s.host, file));
  // The user's file became a folder: it cannot be replaced by a file.
  QFile::remove(file);
  QDir().mkpath(file);
  s.dir.write("scene.html/inside", "kept");
  s.editor.lines = {"new"};
  s.state.runtime.SceneModified = true;
  EXPECT_FALSE(SaveScene(s.host));
  EXPECT_TRUE(s.status.statusBar.startsWith("Save Scene Failed: Error Code=")) << s.status.statusBar.toStdString();
  EXPECT_EQ(TempDir::read(file + "/inside"), "kept");
  EXPECT_TRUE(s.state.runtime.SceneModified);
}

// The working copy is written first and fails at the limit, so neither it nor the user's file
// changes. The status bar shows the code `EFBIG`, and the status line names the working copy.
TEST(SaveScene, AFullDiskKeepsTheUsersFileAndSaysWhy) {
  Scenes s;
  const QString file = s.dir.write("scene.html", "the user's page\r\n");
  ASSERT_TRUE(OpenScene(s.host, file));
  s.editor.lines = {QString(4096, u'x')};
  s.state.runtime.SceneModified = true;
  {
    const FileSizeLimit limit(kFullDisk);
    EXPECT_FALSE(SaveScene(s.host));
  }
  EXPECT_EQ(TempDir::read(file), "the user's page\r\n");
  EXPECT_EQ(TempDir::read(s.state.runtime.SceneWorkPath), "the user's page\r\n");
  EXPECT_EQ(s.status.statusBar, "Save Scene Failed: Error Code=" + QString::number(EFBIG));
  EXPECT_EQ(s.status.LineTexts(), QStringList{"Cannot write " + s.state.runtime.SceneWorkPath + ": File too large"});
  EXPECT_TRUE(s.state.runtime.SceneModified);
}

// With nothing open, the command only reports and asks nothing.
TEST(SaveSceneCommand, AsksUntilTheBoxIsTicked) {
  Scenes s;
  EXPECT_FALSE(SaveSceneCommand(s.host));
  EXPECT_EQ(s.status.statusBar, "Nothing to Save. No Scene Opened or Created");
  EXPECT_TRUE(s.status.questions.empty());

  const QString file = s.dir.write("scene.html", "old\r\n");
  ASSERT_TRUE(OpenScene(s.host, file));
  s.editor.lines = {"first"};
  // Answering the second choice without ticking the box saves nothing.
  s.status.answers = {{Choice::Second, false}};
  EXPECT_FALSE(SaveSceneCommand(s.host));
  ASSERT_EQ(s.status.questions.size(), 1u);
  EXPECT_EQ(s.status.questions[0].title, "Confirm Save Scene");
  EXPECT_EQ(s.status.questions[0].instruction, "Save Scene?");
  EXPECT_EQ(s.status.questions[0].content, "This will overwrite original file");
  EXPECT_EQ(s.status.questions[0].verification, "Do not show this dialog again");
  EXPECT_EQ(TempDir::read(file), "old\r\n");

  // Ticking the box sets `SaveWithoutAsking`, but this call still does not save.
  s.status.answers = {{Choice::Second, true}};  // ticked, whichever button
  EXPECT_FALSE(SaveSceneCommand(s.host));
  EXPECT_TRUE(s.state.settings.SaveWithoutAsking);
  EXPECT_EQ(TempDir::read(file), "old\r\n");

  // Once the setting is on, the command saves without asking, so the question count stays at 2.
  EXPECT_TRUE(SaveSceneCommand(s.host));
  EXPECT_EQ(s.status.questions.size(), 2u);
  EXPECT_EQ(TempDir::read(file), "first\r\n");
}

// A question is asked only when the scene is modified and is either open or imported. The first
// answer saves an opened scene to its file, or calls the publish callback for an imported one. In
// the "imported, save" case the modified flag ends false even though this callback changes
// nothing.
TEST(ConfirmSaveBeforeOpen, AsksOnlyForUnsavedChanges) {
  const struct {
    const char* name;
    bool imported, open, modified;
    Choice answer;
    int questions, publishes;
    bool saved, modifiedAfter;
  } cases[] = {
      {"unchanged", false, true, false, Choice::First, 0, 0, false, false},
      {"nothing shown", false, false, true, Choice::First, 0, 0, false, true},
      {"opened, save", false, true, true, Choice::First, 1, 0, true, false},
      {"opened, do not save", false, true, true, Choice::Second, 1, 0, false, true},
      {"imported, save", true, false, true, Choice::First, 1, 1, false, false},
      {"imported, do not save", true, false, true, Choice::Second, 1, 0, false, true},
  };
  for (const auto& c : cases) {
    Scenes s;
    const QString file = s.dir.write("scene.html", "old\r\n");
    if (c.open) {
      ASSERT_TRUE(OpenScene(s.host, file)) << c.name;
    }
    // These are set after `OpenScene`, because opening changes the same flags.
    s.state.runtime.ModelImported = c.imported;
    s.state.runtime.SceneOpen = c.open;
    s.state.runtime.SceneModified = c.modified;
    s.editor.lines = {"changed"};
    s.status.answers = {{c.answer, false}};
    int publishes = 0;
    ConfirmSaveBeforeOpen(s.host, [&] { ++publishes; });
    EXPECT_EQ(int(s.status.questions.size()), c.questions) << c.name;
    if (c.questions) {
      EXPECT_EQ(s.status.questions[0].instruction, "Save Scene Changes?") << c.name;
    }
    EXPECT_EQ(publishes, c.publishes) << c.name;
    EXPECT_EQ(TempDir::read(file) == "changed\r\n", c.saved) << c.name;
    EXPECT_EQ(s.state.runtime.SceneModified, c.modifiedAfter) << c.name;
  }
}

// The result says whether the caller may go on. It is false only when a save was chosen and did
// not happen: the publish callback returned false, or the working copy was missing. Here the
// question has no tickbox, so its verification text is empty.
TEST(OfferToSaveChanges, GoesOnUnlessASaveThatWasChosenDidNotHappen) {
  const struct {
    const char* name;
    bool imported, open, modified;
    Choice answer;
    bool published;       // what the Publish Scene dialog does
    bool workCopyExists;  // an opened scene can be saved
    int questions;
    bool goOn, saved, modifiedAfter;
  } cases[] = {
      {"nothing unsaved", true, false, false, Choice::First, true, true, 0, true, false, false},
      {"imported, published", true, false, true, Choice::First, true, true, 1, true, false, false},
      {"imported, dialog cancelled", true, false, true, Choice::First, false, true, 1, false, false, true},
      {"imported, do not save", true, false, true, Choice::Second, false, true, 1, true, false, true},
      {"opened, saved", false, true, true, Choice::First, false, true, 1, true, true, false},
      {"opened, save failed", false, true, true, Choice::First, false, false, 1, false, false, true},
      {"opened, do not save", false, true, true, Choice::Second, false, true, 1, true, false, true},
  };
  for (const auto& c : cases) {
    Scenes s;
    const QString file = s.dir.write("scene.html", "old\r\n");
    if (c.open) {
      ASSERT_TRUE(OpenScene(s.host, file)) << c.name;
      // Removing the working copy is how the "save failed" case makes the save fail.
      if (!c.workCopyExists) QFile::remove(s.state.runtime.SceneWorkPath);
    }
    s.state.runtime.ModelImported = c.imported;
    s.state.runtime.SceneOpen = c.open;
    s.state.runtime.SceneModified = c.modified;
    s.editor.lines = {"changed"};
    s.status.answers = {{c.answer, false}};
    int publishes = 0;
    // The callback stands in for the Publish Scene dialog. It clears the modified flag itself when
    // it reports a publish.
    const bool goOn = OfferToSaveChanges(s.host, [&] {
      ++publishes;
      if (c.published) s.state.runtime.SceneModified = false;
      return c.published;
    });
    EXPECT_EQ(goOn, c.goOn) << c.name;
    EXPECT_EQ(int(s.status.questions.size()), c.questions) << c.name;
    if (c.questions) {
      EXPECT_EQ(s.status.questions[0].instruction, "Save Scene Changes?") << c.name;
      EXPECT_EQ(s.status.questions[0].verification, "") << c.name;
    }
    // The callback runs only when an imported, modified scene is answered with the first choice.
    // Of the cases, only "imported, published" and "imported, dialog cancelled" give 1.
    EXPECT_EQ(publishes, c.imported && c.modified && c.answer == Choice::First ? 1 : 0) << c.name;
    EXPECT_EQ(TempDir::read(file) == "changed\r\n", c.saved) << c.name;
    EXPECT_EQ(s.state.runtime.SceneModified, c.modifiedAfter) << c.name;
  }
}
