// Scene pages made from the default template, opened from disk in headless Chromium
// (SwiftShader WebGL), checked on their screenshots.
#include <gtest/gtest.h>

#include <QFile>

#include "SceneWorkspace.h"
#include "Screenshot.h"

using namespace web_testing;

namespace {

// What the screenshot's middle must show: the model in green or red, the checker texture, or the
// runtime's message box.
enum class Expect { Green, Red, Checker, Message };

struct PageCase {
  const char* name;
  const char* fixture;    // converted into the package; nullptr: none
  const char* switches;   // converter switches, space separated
  const char* package;    // what the page loads
  bool dropCompanion;     // remove the page-loadable script beside the package
  const char* flags;      // extra Chromium flags
  const char* companion;  // a companion script written by hand instead of the converter's
  Expect expect;
  const char* message;         // part of the shown message (Expect::Message)
  // Defaulted, so rows may leave it out.
  bool largeGeometry = false;  // the page as the base scene rewrite leaves it: makeClients(initStep2, 'LargeGeometry')
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

// Without a companion script, the package is fetched only when a flag allows file access.
// broken_package converts nothing and writes a hand-made companion instead. no_webgl turns off
// Chromium's 3D APIs.
const PageCase kPages[] = {
    {"plain_cube", "cube_plain.dae", "", "cube.o3dtgz", false, "", nullptr, Expect::Green, nullptr},
    {"obj_colour_cube", "cube_obj_colour.dae", "-pretty-print", "red.o3dtgz", false, "", nullptr, Expect::Red, nullptr},
    {"textured_cube", "cube_obj_textured.dae", "", "tex.o3dtgz", false, "", nullptr, Expect::Checker, nullptr},
    {"json_only_package", "cube_plain.dae", "-json-only", "json.o3dtgz", false, "", nullptr, Expect::Green, nullptr},
    {"no_normals_kept_lit", "cube_no_normals.dae", "-keep-materials", "lit.o3dtgz", false, "", nullptr, Expect::Red,
     nullptr},
    {"fetched_without_companion", "cube_plain.dae", "-no-binary", "fetch.o3dtgz", true,
     "--allow-file-access-from-files", nullptr, Expect::Green, nullptr},
    {"name_with_space_and_accent", "cube_plain.dae", "", "my mod\xC3\xA8le.o3dtgz", false, "", nullptr, Expect::Green,
     nullptr},
    {"large_geometry_page", "cube_plain.dae", "", "large.o3dtgz", false, "", nullptr, Expect::Green, nullptr, true},
    {"missing_package", nullptr, "", "missing.o3dtgz", false, "", nullptr, Expect::Message, "was not found"},
    {"companion_missing_no_fetch", "cube_plain.dae", "", "nojs.o3dtgz", true, "", nullptr, Expect::Message,
     "was not found"},
    {"broken_package", nullptr, "", "broken.o3dtgz", false, "",
     "o3djs.io.packageArrived(\"broken.o3dtgz\", \"bm90IGEgcGFja2FnZQ==\");", Expect::Message, "not a scene package"},
    {"no_webgl", "cube_plain.dae", "", "cube.o3dtgz", false, "--disable-3d-apis", nullptr, Expect::Message,
     "WebGL is not available"},
};

class ChromiumScene : public ::testing::TestWithParam<PageCase> {};

TEST_P(ChromiumScene, ShowsTheModelOrAMessage) {
  const PageCase& c = GetParam();
  SceneWorkspace workspace;
  const QString package = QString::fromUtf8(c.package);
  // Without a fixture no package is made, so missing_package finds nothing.
  if (c.fixture) {
    ASSERT_TRUE(workspace.convert(QString::fromUtf8(c.fixture), package,
                                  QString::fromUtf8(c.switches).split(u' ', Qt::SkipEmptyParts)));
  }
  // The companion script sits at assets/<package>.js.
  const QString companion = workspace.path(QStringLiteral("assets/") + package + QStringLiteral(".js"));
  if (c.dropCompanion) {
    // The removal must succeed, which also shows that the converter wrote the companion.
    ASSERT_TRUE(QFile::remove(companion));
  }
  // A hand-written companion is written after any removal, and it creates the file when nothing
  // was converted.
  if (c.companion) {
    QFile out(companion);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(c.companion);
  }
  const QString page = workspace.page(QString::fromUtf8(c.name), package);
  if (c.largeGeometry) {
    QByteArray text = zorb3d::testing::TempDir::read(page);
    // Exactly one occurrence, so the replace below rewrites that single call.
    ASSERT_EQ(text.count("makeClients(initStep2)"), 1);
    text.replace("makeClients(initStep2)", "makeClients(initStep2, 'LargeGeometry')");
    QFile out(page);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
  }
  // An empty string gives an empty list, since empty parts are skipped.
  const QStringList flags = QString::fromUtf8(c.flags).split(u' ', Qt::SkipEmptyParts);

  const ChromiumRun run = runChromium(page, workspace.profileFolder(), flags);
  ASSERT_TRUE(run.finished);
  // Message rows must end in status "error", all others in "ready". On a mismatch, the message and
  // the errors are printed.
  EXPECT_EQ(run.status, c.expect == Expect::Message ? QStringLiteral("error") : QStringLiteral("ready"))
      << run.message.toStdString() << run.errors.toStdString();
  const Screenshot shot = readPng(run.screenshotPath);
  ASSERT_TRUE(shot.loaded()) << run.errors.toStdString();
  switch (c.expect) {
    case Expect::Green:
      // More than 90% of the centre must match the expected colour.
      EXPECT_GT(shot.centreShare(isGreen), 0.9);
      break;
    case Expect::Red:
      EXPECT_GT(shot.centreShare(isRed), 0.9);
      break;
    case Expect::Checker:
      // Red and blue together must fill the centre, and each must exceed 5%, so both texture
      // colours show.
      EXPECT_GT(shot.centreShare([](const Rgb& p) { return isRed(p) || isBlue(p); }), 0.9);
      EXPECT_GT(shot.centreShare(isRed), 0.05);
      EXPECT_GT(shot.centreShare(isBlue), 0.05);
      break;
    case Expect::Message:
      EXPECT_TRUE(run.message.contains(QString::fromUtf8(c.message))) << run.message.toStdString();
      EXPECT_TRUE(run.dom.contains(QStringLiteral("class=\"o3djs-message\"")));
      // The message box sits in the middle of the view: dark red, not the page's background.
      EXPECT_GT(shot.centreShare([](const Rgb& p) { return p.r > 120 && p.g < 60 && p.b < 60; }), 0.3);
      break;
  }
}

TEST(ChromiumSceneCamera, MouseDragTurnsAndWheelZoomsAway) {
  SceneWorkspace workspace;
  ASSERT_TRUE(workspace.convert(QStringLiteral("cube_plain.dae"), QStringLiteral("cube.o3dtgz")));
  const QString page = workspace.page(QStringLiteral("camera"), QStringLiteral("cube.o3dtgz"));
  // The last argument makes the run also take screenshots after a drag and after a wheel, saved
  // beside the first with .drag.png and .wheel.png.
  const ChromiumRun run = runChromium(page, workspace.profileFolder(), {}, true);
  ASSERT_EQ(run.status, QStringLiteral("ready")) << run.errors.toStdString();
  const Screenshot before = readPng(run.screenshotPath);
  const Screenshot turned = readPng(run.screenshotPath + QStringLiteral(".drag.png"));
  const Screenshot away = readPng(run.screenshotPath + QStringLiteral(".wheel.png"));
  ASSERT_TRUE(before.loaded() && turned.loaded() && away.loaded()) << run.errors.toStdString();
  // More than 5% of the pixels differ after the drag.
  EXPECT_GT(differingShare(before, turned), 0.05) << "the drag turned the model";
  EXPECT_GT(turned.centreShare(isGreen), 0.9) << "it still fills the middle";
  // After the wheel, the green share of the whole view falls below 70% of its share after the
  // drag, yet stays above 1%.
  EXPECT_LT(away.share(isGreen), turned.share(isGreen) * 0.7) << "the wheel moved the camera away";
  EXPECT_GT(away.share(isGreen), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Pages, ChromiumScene, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
