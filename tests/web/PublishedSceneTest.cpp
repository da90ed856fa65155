// Scenes taken the whole way: a model imported with the staged zorb3d-cli, its working page edited,
// the scene published with `zorb3d-cli publish --zip`, then the published page drawn from disk by
// headless Chromium and Firefox and over loopback HTTP by Chromium; the archive holds the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "ConverterRun.h"
#include "CubeStl.h"
#include "LoopbackServer.h"
#include "SceneWorkspace.h"
#include "Screenshot.h"

using namespace web_testing;
using zorb3d::testing::TempDir;

namespace {

// One published scene: either a corpus model read in place or a generated cube, plus the names of
// the model file and the published folder.
struct PublishCase {
  const char* test;
  const char* corpusModel;  // below the corpus folder; nullptr: the cube of cubeStl() named `model`
  const char* model;        // the model's file name
  const char* folder;       // the published folder's name
};

void PrintTo(const PublishCase& c, std::ostream* out) { *out << c.test; }

// The second case keeps the model's apostrophe and hash in the folder name too, so the published
// page, its assets and the archive entries all carry them.
const PublishCase kScenes[] = {
    {"corpus_ply", "models/ply/cube.ply", "cube.ply", "site"},
    {"apostrophe_and_hash", nullptr, "Bob's #1 part.stl", "Bob's #1 part"},
};

// The edit made to the working page before publishing: a blue view and a title of its own.
const QByteArray kTemplateBackground = "g_client.background = [0.96, 0.97, 0.98];";
const QByteArray kEditedBackground = "g_client.background = [0.1, 0.2, 0.9];";
const QByteArray kTemplateTitle = "<title>ZORB 3D Scene</title>";
// The title is compared as it stands, entity included, with the title in the DOM the browser
// reports, so the text must pass through publishing unchanged.
const QByteArray kEditedTitle = "<title>Published &amp; edited</title>";

// Each template string must occur exactly once, so a changed template fails here instead of going
// unedited; a short write also returns false.
bool editPage(const QString& page) {
  QByteArray text = TempDir::read(page);
  if (text.count(kTemplateBackground) != 1 || text.count(kTemplateTitle) != 1) return false;
  text.replace(kTemplateBackground, kEditedBackground).replace(kTemplateTitle, kEditedTitle);
  QFile out(page);
  return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
}

// The files below a folder by their path relative to its parent, with their bytes.
std::map<std::string, QByteArray> filesBelow(const QString& folder) {
  // Keys start with the folder's own name, as zip entries do. For example, with the folder
  // .../web/site the file .../web/site/o3djs/base.js becomes "site/o3djs/base.js".
  std::map<std::string, QByteArray> files;
  const QString parent = QFileInfo(folder).path() + u'/';
  // Hidden files are listed as well, so a dotfile in the folder must also be present in the
  // archive.
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    files[file.mid(parent.size()).toStdString()] = TempDir::read(file);
  }
  return files;
}

// Shared by both fixtures below; each test gets its own workspace_, and the remaining fields hold
// the outcome of publish for the checks that follow it.
class PublishedSceneBase {
 protected:
  // Imports the case's model, edits the page, publishes with an archive; false with a reason in
  // failure_ when a step fails.
  bool publish(const PublishCase& c) {
    QString model;
    // A corpus model is imported from the corpus folder; otherwise the cube is written under
    // models/ with the case's file name.
    if (c.corpusModel) {
      model = QStringLiteral(ZORB3D_CORPUS_DIR "/") + QString::fromUtf8(c.corpusModel);
    } else {
      model = workspace_.folder() + QStringLiteral("models/") + QString::fromUtf8(c.model);
      QDir().mkpath(QFileInfo(model).path());
      QFile out(model);
      if (!out.open(QIODevice::WriteOnly) || out.write(cubeStl()) < 0) return fail("cannot write the model");
    }
    const SceneWorkspace::CliRun imported = workspace_.import(model);
    if (imported.exitCode != 0) return fail(imported.output);
    // The page is edited after the import and before publishing, so the published copy can only
    // show the edit if publish takes the edited working page.
    if (!editPage(workspace_.path(QStringLiteral("temp.html")))) return fail("the working page is not the template");
    const QString name = QString::fromUtf8(c.folder);
    folder_ = workspace_.folder() + QStringLiteral("web/") + name;
    zip_ = workspace_.folder() + QStringLiteral("web/") + name + QStringLiteral(".zip");
    // Creates the web/ folder that holds both the --out folder and the zip, so both paths have an
    // existing parent.
    QDir().mkpath(QFileInfo(folder_).path());
    const SceneWorkspace::CliRun published =
        workspace_.cli({QStringLiteral("publish"), QStringLiteral("--workspace"), workspace_.folder(),
                        QStringLiteral("--out"), folder_, QStringLiteral("--zip"), zip_});
    if (published.exitCode != 0) return fail(published.output);
    // The page name is relative to folder_; with "Bob's #1 part" it is "Bob's #1 part.html".
    page_ = name + QStringLiteral(".html");
    return true;
  }

  // Stores the reason and returns false, so a step can fail and return in a single statement.
  bool fail(const QString& reason) {
    failure_ = reason.toStdString();
    return false;
  }

  SceneWorkspace workspace_;
  QString folder_, zip_, page_;
  std::string failure_;
};

enum class Viewer { ChromiumFromDisk, FirefoxFromDisk, ChromiumOverHttp };

std::string viewerName(Viewer viewer) {
  switch (viewer) {
    case Viewer::ChromiumFromDisk:
      return "chromium_file";
    case Viewer::FirefoxFromDisk:
      return "firefox_file";
    case Viewer::ChromiumOverHttp:
      return "chromium_http";
  }
  // Reached only by a value outside the three enumerators.
  return {};
}

// The base comes first so its workspace_ is built before the gtest base and the test body run.
class PublishedScene : public PublishedSceneBase, public ::testing::TestWithParam<std::tuple<PublishCase, Viewer>> {};

TEST_P(PublishedScene, DrawsTheModelWithTheEditedPage) {
  const auto& [c, viewer] = GetParam();
  ASSERT_TRUE(publish(c)) << failure_;
  const QString shot = workspace_.folder() + QStringLiteral("shot.png");
  const QString profile = workspace_.profileFolder();
  BrowserRun run;
  if (viewer == Viewer::ChromiumOverHttp) {
    // The server lives only inside this block; it serves folder_ while Chromium runs and stops
    // when the block ends, after the screenshot has been written to disk.
    const LoopbackServer server(folder_);
    ASSERT_NE(server.port(), 0);
    run = runChromiumAt(server.url(page_), shot, profile);
  } else if (viewer == Viewer::FirefoxFromDisk) {
    run = runFirefox(fileUrl(folder_ + u'/' + page_), shot, profile);
  } else {
    run = runChromiumAt(fileUrl(folder_ + u'/' + page_), shot, profile);
  }
  ASSERT_TRUE(run.finished);
  ASSERT_TRUE(run.recorded) << run.errors.toStdString();
  EXPECT_EQ(run.status.toStdString(), "ready") << run.message.toStdString() << run.errors.toStdString();
  EXPECT_TRUE(run.dialogs.isEmpty()) << run.dialogs.join(u'\n').toStdString();
  EXPECT_TRUE(run.scriptErrors.isEmpty()) << run.scriptErrors.join(u'\n').toStdString();
  EXPECT_TRUE(run.dom.contains(QStringLiteral("<title>Published &amp; edited</title>")));
  const Screenshot picture = readPng(shot);
  ASSERT_TRUE(picture.loaded()) << run.errors.toStdString();
  EXPECT_GT(picture.centreShare(isGreen), 0.9) << "the model in its default colour fills the middle";
  // The check covers the whole picture rather than the centre, because the cube fills the middle
  // and the edited blue background can only show around it.
  EXPECT_GT(picture.share(isBlue), 0.3) << "the edited background surrounds it";
}

INSTANTIATE_TEST_SUITE_P(Scenes, PublishedScene,
                         ::testing::Combine(::testing::ValuesIn(kScenes),
                                            ::testing::Values(Viewer::ChromiumFromDisk, Viewer::FirefoxFromDisk,
                                                              Viewer::ChromiumOverHttp)),
                         [](const auto& info) {
                           // Joins the case name and the viewer name, e.g.
                           // "corpus_ply_firefox_file".
                           return std::string(std::get<0>(info.param).test) + "_" + viewerName(std::get<1>(info.param));
                         });

class PublishedArchive : public PublishedSceneBase, public ::testing::TestWithParam<PublishCase> {};

TEST_P(PublishedArchive, HoldsTheFolderFileForFile) {
  const PublishCase& c = GetParam();
  ASSERT_TRUE(publish(c)) << failure_;
  const std::map<std::string, QByteArray> files = filesBelow(folder_);
  const std::string name = c.folder;
  // The package is named after the model without its last extension: "cube.ply" gives
  // "site/assets/cube.o3dtgz", and "Bob's #1 part.stl" gives "Bob's #1 part/assets/Bob's #1
  // part.o3dtgz".
  const std::string package =
      name + "/assets/" + QFileInfo(QString::fromUtf8(c.model)).completeBaseName().toStdString() + ".o3dtgz";
  for (const std::string& expected : {name + "/" + name + ".html", package, package + ".js", name + "/o3djs/base.js"})
    EXPECT_EQ(files.count(expected), 1u) << expected;
  // At least one shader file must be published, whatever its name.
  EXPECT_TRUE(
      std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.first.starts_with(name + "/shaders/"); }));
  EXPECT_TRUE(TempDir::read(folder_ + u'/' + page_).contains(kEditedBackground)) << "the page as edited";

  std::map<std::string, QByteArray> archived = converter_testing::unpack(zip_);
  // Directory entries end in '/' and have no counterpart in filesBelow, which lists files only.
  std::erase_if(archived, [](const auto& entry) { return entry.first.ends_with('/'); });
  ASSERT_FALSE(archived.empty());
  // Equal sizes, together with every folder file being found below, mean the archive holds exactly
  // the folder's files with no extras, since map keys are unique.
  EXPECT_EQ(archived.size(), files.size());
  for (const auto& [path, bytes] : files) {
    const auto found = archived.find(path);
    ASSERT_NE(found, archived.end()) << path;
    EXPECT_TRUE(found->second == bytes) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PublishedArchive, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.test); });

}  // namespace
