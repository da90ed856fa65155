/*
 * Drives the import pipeline through DispatchImport with an ImportHost whose viewer, editor,
 * status channels and pauses are fakes, and checks converter arguments, workspace files, the scene
 * page, captions and status lines. Importer builds a workspace with a base page and, unless given
 * an empty script, a shell-script converter that records its arguments in tools/arguments.txt and
 * writes its last argument as the package plus a .js companion. Package builds a valid cube
 * package for imports that need no converter. All host parts share one PublisherState, so tests
 * read results from its runner, runtime and options after an import. TemporaryDocument and
 * ModelTypeForPath are also tested directly.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>
#include <fstream>

#include "ConverterOptions.h"
#include "FakeWorkbench.h"
#include "FileNames.h"
#include "ImportPipeline.h"
#include "PackageCheck.h"
#include "PackageFixtures.h"
#include "Pauses.h"
#include "RecordingStatusChannels.h"
#include "TempDir.h"
#include "TemporaryDocument.h"
#include "gwsResourceManagerZ3D.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

// A one-facet ASCII STL.
const QByteArray kFacet =
    "solid part\n facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n   vertex 1 0 0\n   vertex 0 1 0\n"
    "  endloop\n endfacet\nendsolid part\n";

// A converter that logs its arguments beside itself and writes its last argument.
const QByteArray kConverter =
    "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments.txt\"\n"
    "for a; do last=$a; done\nprintf 'package' > \"$last\"\nprintf 'companion' > \"$last.js\"\n";
// Prints one line on stdout and one on stderr, then exits with 1. The test expects both lines in a
// single red entry.
const QByteArray kFailingConverter = "#!/bin/sh\necho 'Error: first line'\necho 'second line' >&2\nexit 1\n";
// A converter that succeeds with warnings.
const QByteArray kWarningConverter =
    "#!/bin/sh\nfor a; do last=$a; done\nprintf 'package' > \"$last\"\n"
    "echo 'o3dConverter: warning: m.dae: Texture Skipped, Outside the Model'\\''s Folders: ../x.png' >&2\n"
    "echo ' second warning '\n";

// A workspace, a converter and a pipeline host with fakes.
struct Importer {
  TempDir dir;
  // Shared by every part of the host. Tests set its options before an import and read runner and
  // runtime after it.
  PublisherState state;
  // Records status lines, messages, progress calls and the status-bar text, and can run afterLine
  // after each line.
  RecordingStatusChannels status;
  FakeViewer viewer;
  FakeEditor editor;
  ScenePageGenerator pages;
  NoPauses pauses;
  QString caption;
  // The switch text is produced by a call that reads state.options. The caption callback stores
  // the window caption for the tests to read.
  ImportHost host{state,
                  status,
                  viewer,
                  editor,
                  pages,
                  [this] { return ConverterSwitchText(state.options); },
                  [this](const QString& text) { caption = text; },
                  pauses};

  // An empty script writes no converter, for package imports that must not run one.
  explicit Importer(const QByteArray& converter = kConverter) {
    WorkspacePaths& p = state.paths;
    p.AppDir = dir.path() + "ws/";
    p.ScenePagePath = p.AppDir + "o3d/temp.html";
    p.ConverterPath = dir.path() + "tools/o3dConverter";
    // The placeholder package name in this page is replaced with the imported package's name when
    // the scene page is written.
    dir.write("ws/data/o3dbl", "<script>load('assets/importexternal3d.o3dtgz');</script>\n");
    QDir().mkpath(p.AppDir + "o3d/assets");
    if (!converter.isEmpty()) {
      dir.write("tools/o3dConverter", converter);
      // Owner execute permission lets the script run as the converter.
      QFile::setPermissions(p.ConverterPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Defaults give "-pretty-print " as the switch text.
    ResetConverterOptions(state.options);
  }
  QString Asset(const QString& name) const { return state.paths.AppDir + "o3d/assets/" + name; }
  // One argument per line as the script printed them; SkipEmptyParts drops the empty part after
  // the last newline.
  QStringList ConverterArguments() const {
    return QString::fromUtf8(TempDir::read(dir.path() + "tools/arguments.txt")).split('\n', Qt::SkipEmptyParts);
  }
};

// A package the runtime shows: the converter's textured cube.
QByteArray Package() { return GzipTar(CubeEntries()); }

}  // namespace

TEST(ImportPipeline, ExtensionTableIgnoresLetterCase) {
  const std::pair<const char*, int> cases[] = {
      {"/m/a.dae", kCollada}, {"/m/a.Dae", kCollada}, {"/m/x.O3DTGZ", kPackage}, {"/m/Part.STL", kStl},
      {"/m/a.obj", kObj},     {"/m/a.PlY", kPly},     {"/m/model.gsd", kGsd},    {"/m/a.GXS", kGsx},
      {"/m/a.txt", -1},       {"/m/noext", -1},       {"/m.d/noext", -1},
  };
  // Letter case of the extension is ignored, and a dot in a folder name is not taken as an
  // extension: "/m.d/noext" gives -1.
  for (const auto& [path, type] : cases) EXPECT_EQ(ModelTypeForPath(path), type) << path;
}

// An STL model is converted through a temporary COLLADA document beside it, which is removed
// afterwards. The package lands in assets, the page loads it, and captions, editor lines and
// status lines follow.
TEST(ImportPipeline, StlModelBecomesPackagePageAndCaptions) {
  Importer im;
  const QString model = im.dir.write("m/Part.STL", kFacet);
  ASSERT_TRUE(DispatchImport(im.host, model));

  // Arguments are the switch text, the temporary document and the package in assets.
  EXPECT_EQ(im.ConverterArguments(),
            QStringList({"-pretty-print", im.dir.path() + "m/Part_temp.dae", im.Asset("Part.o3dtgz")}));
  // The recorded command quotes both paths.
  EXPECT_EQ(im.state.runner.ConverterCommand, im.state.paths.ConverterPath + " -pretty-print \"" + im.dir.path() +
                                                  "m/Part_temp.dae\" \"" + im.Asset("Part.o3dtgz") + "\"");
  EXPECT_EQ(TempDir::read(im.Asset("Part.o3dtgz")), "package");
  EXPECT_FALSE(QFile::exists(im.dir.path() + "m/Part_temp.dae"));
  EXPECT_EQ(im.caption, "ZORB 3D BETA Release  [Part.STL]");
  EXPECT_EQ(im.viewer.sourceCaption, "Part.html");
  EXPECT_TRUE(im.viewer.sourceVisible);
  EXPECT_EQ(im.viewer.page, kScenePage);
  // The viewer is first blanked, then pointed at the scene page.
  EXPECT_EQ(im.viewer.navigations, QStringList({"", im.state.paths.ScenePagePath}));
  // The page is written with CR LF line ends, though the base page has LF. The editor gets the
  // line without an ending.
  EXPECT_EQ(TempDir::read(im.state.paths.ScenePagePath), "<script>load('assets/Part.o3dtgz');</script>\r\n");
  EXPECT_EQ(im.editor.lines, QStringList{"<script>load('assets/Part.o3dtgz');</script>"});
  EXPECT_TRUE(im.state.runtime.ModelImported);
  EXPECT_EQ(im.state.runtime.ImportedFolders, QStringList{im.dir.path() + "m"});

  const QStringList lines = im.status.LineTexts();
  EXPECT_EQ(lines.first(), "Importing Data " + model);
  EXPECT_EQ(lines[1], "Inspecting Data... ");
  EXPECT_TRUE(lines.contains("Packaging Data. Please Stand By... "));
  EXPECT_EQ(lines.last(), "Data Succesfully Converted");
  EXPECT_TRUE(im.status.lines.back().bold);
  EXPECT_EQ(im.status.lines.back().colour, kBlue);
  // Progress runs as a marquee during the work and ends as a normal bar at 100 of 100.
  EXPECT_EQ(im.status.progress.front(), (ProgressCall{0, 100, kProgressMarquee}));
  EXPECT_EQ(im.status.progress.back(), (ProgressCall{100, 100, kProgressNormal}));
}

TEST(ImportPipeline, OptionsChangedWhileItRunsApplyToTheNextImport) {
  Importer im;
  const QString model = im.dir.write("m/Part.stl", kFacet);
  // The Converter tab rebuilds the options when focus leaves it, which may happen while the
  // import shows its progress.
  im.status.afterLine = [&] {
    im.state.options.JsonOnly = true;
    im.state.options.NormalizeData = false;
    im.state.options.AutoExportPackage = true;
  };
  ASSERT_TRUE(DispatchImport(im.host, model));
  EXPECT_EQ(im.ConverterArguments(),
            QStringList({"-pretty-print", im.dir.path() + "m/Part_temp.dae", im.Asset("Part.o3dtgz")}));
  // AutoExportPackage also had no effect on this run.
  EXPECT_FALSE(QFile::exists(im.dir.path() + "m/Part.o3dtgz"));

  im.status.afterLine = nullptr;
  ASSERT_TRUE(DispatchImport(im.host, model));
  // In the next import -json-only comes first, ahead of -pretty-print, in the flag order.
  EXPECT_EQ(im.ConverterArguments().first(), "-json-only");
  // Auto export now copies the package beside the model.
  EXPECT_TRUE(QFile::exists(im.dir.path() + "m/Part.o3dtgz"));
}

TEST(ImportPipeline, OneOperationAtATime) {
  Importer im;
  const QString model = im.dir.write("m/Part.stl", kFacet);
  {
    // While another operation holds the busy guard, both entry points refuse, show that
    // operation's message in the status bar and touch nothing.
    const BusyGuard other(im.state.busy, "Please wait until the scene is saved");
    EXPECT_FALSE(DispatchImport(im.host, model));
    EXPECT_FALSE(ImportModel(im.host, model, kStl));
    EXPECT_EQ(im.status.statusBar, "Please wait until the scene is saved");
    EXPECT_TRUE(im.status.lines.empty());
    EXPECT_TRUE(im.viewer.navigations.isEmpty());
  }
  bool busyDuringImport = false;
  // The import holds the guard itself while it runs.
  im.status.afterLine = [&] { busyDuringImport = busyDuringImport || im.state.busy.Busy(); };
  ASSERT_TRUE(DispatchImport(im.host, model));
  EXPECT_TRUE(busyDuringImport);
  EXPECT_FALSE(im.state.busy.Busy());

  // A failure ends the operation too.
  ASSERT_FALSE(DispatchImport(im.host, im.dir.write("m/bad.stl", "solid\nfacet normal 0 0 1\nvertex 1 2 x\n")));
  EXPECT_FALSE(im.state.busy.Busy());
}

// When the model's folder already holds a file with the temporary document's name, the next name,
// ending in "_temp2", is used and the user's file is left unchanged.
TEST(ImportPipeline, AUsersFileNamedLikeTheTemporaryDocumentIsLeftAlone) {
  Importer im;
  const QString model = im.dir.write("m/Part.stl", kFacet);
  im.dir.write("m/Part_temp.dae", "mine");
  ASSERT_TRUE(DispatchImport(im.host, model));
  EXPECT_EQ(im.ConverterArguments().at(1), im.dir.path() + "m/Part_temp2.dae");
  EXPECT_EQ(TempDir::read(im.dir.path() + "m/Part_temp.dae"), "mine");
  EXPECT_FALSE(QFile::exists(im.dir.path() + "m/Part_temp2.dae"));

  const QString dae = im.dir.write("m/car.dae", "<COLLADA/>");
  im.dir.write("m/car_temp.dae", "mine too");
  ASSERT_TRUE(DispatchImport(im.host, dae));
  EXPECT_EQ(im.ConverterArguments().at(1), im.dir.path() + "m/car_temp2.dae");
  EXPECT_EQ(TempDir::read(im.dir.path() + "m/car_temp.dae"), "mine too");
  // The folder holds Part.stl, Part_temp.dae, car.dae and car_temp.dae; neither _temp2 document is
  // left.
  EXPECT_EQ(QDir(im.dir.path() + "m").entryList(QDir::Files).size(), 4);
}

// Names near the longest a folder takes: the temporary document fits beside the model (the
// writer's own temporary names stay short), and a document longer than any name is read in place.
TEST(ImportPipeline, LongModelNamesImport) {
  Importer im;
  const QString stem = QString(245, u'n');  // "<stem>_temp.dae" and "<stem>.o3dtgz.js" take 254 and 255 bytes
  const QString model = im.dir.write("m/" + stem + ".stl", kFacet);
  ASSERT_TRUE(DispatchImport(im.host, model)) << im.status.LineTexts().join(" ").toStdString();
  EXPECT_EQ(im.ConverterArguments().at(1), im.dir.path() + "m/" + stem + "_temp.dae");
  // Only the model remains, with no hidden temporary file.
  EXPECT_EQ(QDir(im.dir.path() + "m").entryList(QDir::Files | QDir::Hidden), QStringList{stem + ".stl"});

  const QString dae = im.dir.write("m/" + stem + ".dae", "<COLLADA/>");
  ASSERT_TRUE(DispatchImport(im.host, dae));
  // The COLLADA model itself is left unchanged.
  EXPECT_EQ(TempDir::read(dae), "<COLLADA/>");
}

// Importing a package with no .js beside it removes an older companion of the same name from
// assets.
TEST(ImportPipeline, AnImportedPackageWithoutCompanionRemovesAStaleOne) {
  Importer im(/*converter=*/"");
  im.dir.write("ws/o3d/assets/x.o3dtgz.js", "the companion of an older x.o3dtgz");
  ASSERT_TRUE(DispatchImport(im.host, im.dir.write("m/x.o3dtgz", Package())));
  EXPECT_EQ(TempDir::read(im.Asset("x.o3dtgz")), Package());
  EXPECT_FALSE(QFile::exists(im.Asset("x.o3dtgz.js")));
}

// A package import copies the package and its companion into assets and records no converter
// command. Its caption has no brackets, unlike a converted model's.
TEST(ImportPipeline, PackageImportRunsNoConverterAndKeepsItsOwnFile) {
  Importer im(/*converter=*/"");
  const QString package = im.dir.write("m/x.o3dtgz", Package());
  im.dir.write("m/x.o3dtgz.js", "companion");
  ASSERT_TRUE(DispatchImport(im.host, package));
  EXPECT_EQ(TempDir::read(im.Asset("x.o3dtgz")), Package());
  EXPECT_EQ(TempDir::read(im.Asset("x.o3dtgz.js")), "companion");
  EXPECT_EQ(im.caption, "ZORB 3D BETA Release x.o3dtgz");
  const QStringList lines = im.status.LineTexts();
  // The first two lines are "Importing Data ..." and "Inspecting Data... ".
  EXPECT_EQ(lines.mid(2), QStringList({"Data Imported", "Data Succesfully Converted"}));
  EXPECT_TRUE(im.state.runner.ConverterCommand.isEmpty());

  // The package the previous import put in the assets folder, imported again.
  ASSERT_TRUE(DispatchImport(im.host, im.Asset("x.o3dtgz")));
  EXPECT_EQ(TempDir::read(im.Asset("x.o3dtgz")), Package());
}

// A package the user keeps in the assets folder is used in place and outlives the next import.
TEST(ImportPipeline, APackageInTheAssetsFolderIsTheUsers) {
  // A package already in assets is used in place and not marked as made. A later converted import
  // does not delete it, and the package that import made is deleted when the next import starts.
  Importer im;
  const QString mine = im.dir.write("ws/o3d/assets/mine.o3dtgz", Package());
  const QString companion = im.dir.write("ws/o3d/assets/mine.o3dtgz.js", "the user's companion");
  ASSERT_TRUE(DispatchImport(im.host, mine));
  EXPECT_EQ(im.state.runtime.PackageFileName, "mine.o3dtgz");
  EXPECT_FALSE(im.state.runtime.PackageMade);
  ASSERT_TRUE(DispatchImport(im.host, im.dir.write("m/a.dae", "<COLLADA/>")));
  EXPECT_TRUE(im.state.runtime.PackageMade);
  EXPECT_EQ(TempDir::read(mine), Package());
  EXPECT_EQ(TempDir::read(companion), "the user's companion");
  // The package that import made goes when the next one starts.
  ASSERT_TRUE(DispatchImport(im.host, mine));
  EXPECT_FALSE(QFile::exists(im.Asset("a.o3dtgz")));
  EXPECT_TRUE(QFile::exists(mine));
}

// A package the runtime cannot show: a red line saying why, "Import Failed", nothing copied into
// the workspace and no page.
TEST(ImportPipeline, APackageTheRuntimeCannotShowIsRefused) {
  // bytes left null means no file is written, as for "missing" and "folder". "empty" writes a file
  // of zero bytes.
  const struct {
    const char* name;
    QByteArray bytes;  // written when not null
    const char* refusal;
  } cases[] = {
      {"missing", {}, "The package %1 does not exist"},
      {"folder", {}, "The package %1 is a folder"},
      {"empty", "", "Not a Scene Package: the file is not a scene package"},
      {"random", QByteArray::fromHex("9c0e4f1a77d2"), "Not a Scene Package: the file is not a scene package"},
      {"gzip_of_no_tar", Gzip("scene"), "Not a Scene Package: the package scene is damaged: no scene.gltf"},
      {"no_scene", GzipTar({{"scene.bin", "bytes"}}),
       "Not a Scene Package: the package scene is damaged: no scene.gltf"},
      {"not_gltf_2", ChangedCube("asset/version", "\"1.0\""), "Not a Scene Package: the package scene is not glTF 2.0"},
      {"truncated", Package().left(300), "Not a Scene Package: the package is not a valid gzip archive"},
      {"damaged_accessor", ChangedCube("accessors/0/count", "1000"),
       "Not a Scene Package: the package scene is damaged: accessor 0 is beyond its buffer"},
  };
  for (const auto& c : cases) {
    Importer im;
    const QString path = im.dir.file(QStringLiteral("m/%1.o3dtgz").arg(c.name));
    // A folder in place of the package file.
    if (QByteArray(c.name) == "folder") QDir().mkpath(path);
    if (!c.bytes.isNull()) im.dir.write(QStringLiteral("m/%1.o3dtgz").arg(c.name), c.bytes);
    // A companion is present in every case, yet nothing may be copied.
    im.dir.write(QStringLiteral("m/%1.o3dtgz.js").arg(c.name), "companion");
    EXPECT_FALSE(DispatchImport(im.host, path)) << c.name;
    const QStringList lines = im.status.LineTexts();
    // %1 becomes the package path. Refusals without %1 are unchanged by arg.
    EXPECT_EQ(lines.mid(2), QStringList({QString(c.refusal).arg(path), "Import Failed"})) << c.name;
    EXPECT_EQ(im.status.lines.back().colour, kRed) << c.name;
    EXPECT_TRUE(im.status.lines[2].bold) << c.name;
    EXPECT_EQ(im.status.lines[2].colour, kRed) << c.name;
    // The assets folder stays empty: neither the package nor its companion was copied.
    EXPECT_EQ(QDir(im.Asset("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList()) << c.name;
    EXPECT_FALSE(QFile::exists(im.state.paths.ScenePagePath)) << c.name;
    // Only the first blanking navigation happened.
    EXPECT_EQ(im.viewer.navigations, QStringList{""}) << c.name;
    EXPECT_TRUE(im.caption.isEmpty()) << c.name;
    EXPECT_FALSE(im.state.runtime.ModelImported) << c.name;
    // Progress is reset to an empty normal bar after a refusal.
    EXPECT_EQ(im.status.progress.back(), (ProgressCall{0, 100, kProgressNormal})) << c.name;
  }
}

TEST(ImportPipeline, PackagesTheConverterWritesAreImported) {
  // Packages from the real converter with no switch, with -json-only and with -no-binary each pass
  // the import.
  for (const QStringList& switches : {QStringList(), QStringList{"-json-only"}, QStringList{"-no-binary"}}) {
    Importer im;
    const QByteArray package = ConvertedPackage("models/dae/duck.dae", switches);
    ASSERT_FALSE(package.isEmpty());
    ASSERT_TRUE(DispatchImport(im.host, im.dir.write("m/duck.o3dtgz", package))) << switches.join(' ').toStdString();
    EXPECT_EQ(TempDir::read(im.Asset("duck.o3dtgz")), package);
    EXPECT_EQ(im.status.LineTexts().mid(2), QStringList({"Data Imported", "Data Succesfully Converted"}));
    EXPECT_TRUE(QFile::exists(im.state.paths.ScenePagePath));
  }
}

// File names are bytes: one that is not UTF-8 opens as it is, and the workspace's copy and the
// page take the name as it reads.
TEST(ImportPipeline, APackageWhoseNameIsNotUtf8IsFound) {
  Importer im;
  // 0xff and 0xfe are not valid UTF-8, so the name can only be built as raw bytes.
  const QByteArray raw = QFile::encodeName(im.dir.path()) + "m/bad\xff\xfename.o3dtgz";
  QDir().mkpath(im.dir.file("m"));
  // std::ofstream takes the raw byte path, which a QString path cannot carry.
  std::ofstream(raw.constData(), std::ios::binary) << Package().toStdString();
  ASSERT_TRUE(DispatchImport(im.host, DecodeFileName(raw))) << im.status.LineTexts().join('\n').toStdString();
  // Each invalid byte reads as one U+FFFD, and the assets copy and PackageFileName use that
  // decoded name.
  const QString readable = QStringLiteral("bad\uFFFD\uFFFDname.o3dtgz");
  EXPECT_EQ(TempDir::read(im.Asset(readable)), Package());
  EXPECT_EQ(im.state.runtime.PackageFileName, readable);
  // The page refers to the package by the UTF-8 of U+FFFD, percent-encoded.
  EXPECT_TRUE(TempDir::read(im.state.paths.ScenePagePath).contains("assets/bad%EF%BF%BD%EF%BF%BDname.o3dtgz"));

  // A missing file with such a name is reported with its decoded path.
  const QString missing = DecodeFileName(QFile::encodeName(im.dir.path()) + "m/gone\xff.o3dtgz");
  EXPECT_FALSE(DispatchImport(im.host, missing));
  EXPECT_EQ(im.status.LineTexts().mid(2, 1),
            QStringList{"The package " + im.dir.path() + "m/gone\uFFFD.o3dtgz does not exist"});
}

// The packages the real converter makes of every model format pass the check.
TEST(ImportPipeline, EveryFormatsPackagePassesTheCheck) {
  Importer im;
  // The staged converter replaces the script, so real packages are made.
  im.state.paths.ConverterPath = QStringLiteral(ZORB3D_STAGE_DIR "/norvane/ZORB3D/converter/o3dConverter");
  for (const char* model : {"stl/Spider_ascii.stl", "obj/spider.obj", "obj/box.obj", "ply/cube.ply", "dae/duck.dae"}) {
    const QString path = QStringLiteral(ZORB3D_CORPUS_DIR "/models/") + model;
    const QString copy = im.dir.file(QFileInfo(path).fileName());
    QFile::copy(path, copy);
    // Side files the models refer to are copied beside each copy. Names absent from a model's
    // folder fail to copy, and the return value is not checked.
    for (const char* beside : {"spider.mtl", "SpiderTex.jpg", "drkwood2.jpg", "duckCM.tga"})
      QFile::copy(QFileInfo(path).absolutePath() + '/' + beside, im.dir.file(beside));
    ASSERT_TRUE(DispatchImport(im.host, copy)) << model << im.status.LineTexts().join('\n').toStdString();
    // An empty refusal means the package passed the check.
    EXPECT_EQ(PackageRefusal(im.Asset(im.state.runtime.PackageFileName)), "") << model;
  }
}

// With NoBaseScene the model is converted, but no page is written or shown, ModelImported stays
// false and the temporary document is still removed.
TEST(ImportPipeline, NoBaseSceneConvertsWithoutAPage) {
  Importer im;
  im.state.options.NoBaseScene = true;
  ASSERT_TRUE(DispatchImport(im.host, im.dir.write("m/a.dae", "<COLLADA/>")));
  EXPECT_EQ(im.status.LineTexts().last(), "Data Succesfully Converted");
  EXPECT_EQ(im.viewer.navigations, QStringList{""});
  EXPECT_FALSE(im.state.runtime.ModelImported);
  EXPECT_FALSE(QFile::exists(im.state.paths.ScenePagePath));
  EXPECT_FALSE(QFile::exists(im.dir.path() + "m/a_temp.dae"));
}

// With AutoExportPackage the package and its companion are also written beside the model.
TEST(ImportPipeline, AutoExportPutsThePackageBesideTheModel) {
  Importer im;
  im.state.options.AutoExportPackage = true;
  ASSERT_TRUE(DispatchImport(im.host, im.dir.write("m/car.dae", "<COLLADA/>")));
  EXPECT_EQ(TempDir::read(im.dir.path() + "m/car.o3dtgz"), "package");
  EXPECT_EQ(TempDir::read(im.dir.path() + "m/car.o3dtgz.js"), "companion");
}

// A failing converter yields one bold red line holding its stdout and stderr. The package the
// previous import made is deleted anyway, along with its companion, and ModelImported stays false.
TEST(ImportPipeline, ConverterFailureIsOneRedEntryWithAllItsOutput) {
  Importer im(kFailingConverter);
  im.dir.write("ws/o3d/assets/old.o3dtgz", "previous");
  im.dir.write("ws/o3d/assets/old.o3dtgz.js", "previous companion");
  // Marks old.o3dtgz as made by an import, which is why the next import deletes it.
  im.state.runtime.PackageFileName = "old.o3dtgz";
  im.state.runtime.PackageMade = true;
  EXPECT_FALSE(DispatchImport(im.host, im.dir.write("m/a.dae", "<COLLADA/>")));
  const StatusLine& last = im.status.lines.back();
  EXPECT_EQ(last.text, "Error: first line\nsecond line");
  EXPECT_TRUE(last.bold);
  EXPECT_EQ(last.colour, kRed);
  EXPECT_FALSE(im.status.LineTexts().contains("Data Succesfully Converted"));
  EXPECT_FALSE(QFile::exists(im.dir.path() + "m/a_temp.dae"));
  EXPECT_FALSE(QFile::exists(im.Asset("old.o3dtgz")));  // the previous package is gone
  EXPECT_FALSE(QFile::exists(im.Asset("old.o3dtgz.js")));
  EXPECT_FALSE(im.state.runtime.ModelImported);
}

// Converter output from a successful run, stdout and stderr alike, appears trimmed as plain black
// lines after the packaging line.
TEST(ImportPipeline, ConverterWarningsArePlainLinesOfASuccess) {
  Importer im(kWarningConverter);
  ASSERT_TRUE(DispatchImport(im.host, im.dir.write("m/a.dae", "<COLLADA/>")));
  const QStringList lines = im.status.LineTexts();
  const qsizetype warning =
      lines.indexOf("o3dConverter: warning: m.dae: Texture Skipped, Outside the Model's Folders: ../x.png");
  ASSERT_GE(warning, 0) << lines.join('\n').toStdString();
  EXPECT_EQ(lines.indexOf("second warning"), warning + 1) << lines.join('\n').toStdString();
  EXPECT_GT(warning, lines.indexOf("Packaging Data. Please Stand By... "));
  EXPECT_EQ(lines.last(), "Data Succesfully Converted");
  for (const qsizetype i : {warning, warning + 1}) {
    EXPECT_FALSE(im.status.lines[std::size_t(i)].bold);
    EXPECT_EQ(im.status.lines[std::size_t(i)].colour, kBlack);
  }
}

// A model name of 247 bytes leaves no room for "_temp.dae" beside it, so the document goes into a
// private folder as model_temp.dae. Only pictures inside the model's folders are copied into it: a
// link pointing outside is refused, a link to a picture inside is copied as that picture's bytes,
// and ".." and an absent name are skipped.
TEST(TemporaryDocument, CopiesOnlyPicturesOfTheModelsFolders) {
  TempDir dir;
  const QString model = dir.write("top/m/" + QString(247, u'n') + ".obj", "");  // no room for "_temp.dae"
  dir.write("top/m/own.png", "own");
  dir.write("top/m/sub/kept.png", "kept");
  dir.write("secret.png", "secret");
  std::filesystem::create_symlink(dir.file("secret.png").toStdString(), dir.file("top/m/out.png").toStdString());
  std::filesystem::create_symlink(dir.file("top/m/sub/kept.png").toStdString(), dir.file("top/m/in.png").toStdString());
  const TemporaryDocument document(model);
  ASSERT_FALSE(document.BesideTheModel());
  QByteArray images;
  for (const char* name : {"own.png", "out.png", "in.png", "..", "none.png"})
    images += "<image id=\"i\">\n<init_from>" + QByteArray(name) + "</init_from>\n</image>\n";
  {
    QFile out(document.Path());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(images);
  }
  document.CopyPictures();
  const QString folder = QFileInfo(document.Path()).path() + '/';
  EXPECT_EQ(TempDir::read(folder + "own.png"), "own");
  EXPECT_EQ(TempDir::read(folder + "in.png"), "kept");
  EXPECT_FALSE(QFileInfo::exists(folder + "out.png"));
  // Exactly the two accepted pictures and the document.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"in.png", "model_temp.dae", "own.png"}));
  // Only the document's folder is in the private folder: nothing lies beside it.
  EXPECT_EQ(QDir(folder + "..").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
}

// A binary STL is refused by a message before any status line. An unknown extension adds neither a
// message nor a line. GSD and GSX start the status lines, then end with a message and an empty
// progress bar.
TEST(ImportPipeline, RefusalsAndTypesWithoutImport) {
  Importer im;
  const QString binary = QString(ZORB3D_CORPUS_DIR) + "/models/stl/Spider_binary.stl";
  EXPECT_FALSE(DispatchImport(im.host, binary));
  EXPECT_EQ(im.status.messages, QStringList{"Only ASCII Type STL Files Currently Supported"});
  EXPECT_TRUE(im.status.lines.empty());

  EXPECT_FALSE(DispatchImport(im.host, im.dir.write("m/notes.txt", "text")));
  // The .txt file added no message.
  EXPECT_EQ(im.status.messages.size(), 1);

  const QString gsd = im.dir.write("m/model.gsd", "x");
  EXPECT_FALSE(DispatchImport(im.host, gsd));
  EXPECT_EQ(im.status.messages.last(), "GSD Import Not yet Implemented");
  EXPECT_EQ(im.status.LineTexts(), QStringList({"Importing Data " + gsd, "Inspecting Data... "}));
  EXPECT_FALSE(DispatchImport(im.host, im.dir.write("m/model.gxs", "x")));
  EXPECT_EQ(im.status.messages.last(), "GSX Import Not yet Implemented");
  EXPECT_EQ(im.status.progress.back(), (ProgressCall{0, 100, kProgressNormal}));
}

// An empty PLY passes the text check and fails in the PLY reader, before any converter command is
// built.
TEST(ImportPipeline, EmptyPlyReachesThePlyReader) {
  Importer im;
  const QString empty = im.dir.write("m/empty.ply", "");
  EXPECT_FALSE(DispatchImport(im.host, empty));
  EXPECT_TRUE(im.status.messages.isEmpty());  // passed the text test
  EXPECT_EQ(im.status.LineTexts().mid(0, 2), QStringList({"Importing Data " + empty, "Inspecting Data... "}));
  EXPECT_TRUE(im.state.runner.ConverterCommand.isEmpty());
}

// A model name holding quotes, semicolons, $() and backticks is passed to the converter as one
// argument. The package takes the name unchanged, and no HACKED file appears in the temporary
// folder, the model folder, the root or the current folder.
TEST(ImportPipeline, HostileModelPathRunsNothingElse) {
  Importer im;
  const QString model = im.dir.write("m/a\"; touch HACKED; \" $(touch HACKED) `touch HACKED`.stl", kFacet);
  ASSERT_TRUE(DispatchImport(im.host, model));
  EXPECT_EQ(TempDir::read(im.Asset("a\"; touch HACKED; \" $(touch HACKED) `touch HACKED`.o3dtgz")), "package");
  for (const QString& folder : {im.dir.path(), im.dir.path() + "m/", QString("/"), QDir::currentPath() + "/"})
    EXPECT_FALSE(QFile::exists(folder + "HACKED")) << folder.toStdString();
}
