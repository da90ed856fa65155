// Scene pages made from the default template, opened from disk in headless Firefox (WebGL forced
// on over Mesa llvmpipe), checked on their screenshots: what pages need from Firefox.
#include <gtest/gtest.h>

#include <QFile>

#include "SceneWorkspace.h"
#include "Screenshot.h"

using namespace web_testing;

namespace {

struct FirefoxCase {
  const char* name;
  const char* fixture;         // converted into the package
  bool dropCompanion;          // remove the page-loadable script beside the package
  const char* prefs;           // extra user.js prefs, a JSON object
  bool (*colour)(const Rgb&);  // what fills the middle; nullptr: the runtime's message
  const char* message;         // part of the shown message
};

void PrintTo(const FirefoxCase& c, std::ostream* out) { *out << c.name; }

bool isRedOrBlue(const Rgb& p) { return isRed(p) || isBlue(p); }

const FirefoxCase kPages[] = {
    {"plain_cube", "cube_plain.dae", false, "", isGreen, nullptr},
    {"textured_cube", "cube_obj_textured.dae", false, "", isRedOrBlue, nullptr},
    // Firefox refuses fetch() between files of a folder opened from disk...
    {"companion_missing", "cube_plain.dae", true, "", nullptr, "was not found"},
    // ...unless its file origin policy is relaxed; then the runtime fetches the package itself.
    {"companion_missing_fetch_allowed", "cube_plain.dae", true, R"({"security.fileuri.strict_origin_policy": false})",
     isGreen, nullptr},
    {"webgl_disabled", "cube_plain.dae", false, R"({"webgl.disabled": true})", nullptr, "WebGL is not available"},
};

class FirefoxScene : public ::testing::TestWithParam<FirefoxCase> {};

TEST_P(FirefoxScene, ShowsTheModelOrAMessage) {
  const FirefoxCase& c = GetParam();
  SceneWorkspace workspace;
  ASSERT_TRUE(workspace.convert(QString::fromUtf8(c.fixture), QStringLiteral("model.o3dtgz")));
  if (c.dropCompanion) {
    ASSERT_TRUE(QFile::remove(workspace.path(QStringLiteral("assets/model.o3dtgz.js"))));
  }
  const QString page = workspace.page(QString::fromUtf8(c.name), QStringLiteral("model.o3dtgz"));
  const BrowserRun run =
      runFirefox(fileUrl(page), page + QStringLiteral(".png"), workspace.profileFolder(), QString::fromUtf8(c.prefs));
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.status.toStdString(), c.colour ? "ready" : "error")
      << run.message.toStdString() << run.errors.toStdString();
  EXPECT_TRUE(run.scriptErrors.isEmpty()) << run.scriptErrors.join(u'\n').toStdString();
  const Screenshot shot = readPng(run.screenshotPath);
  ASSERT_TRUE(shot.loaded()) << run.errors.toStdString();
  if (c.colour) {
    EXPECT_GT(shot.centreShare(c.colour), 0.9);
  } else {
    EXPECT_TRUE(run.message.contains(QString::fromUtf8(c.message))) << run.message.toStdString();
    EXPECT_GT(shot.centreShare([](const Rgb& p) { return p.r > 120 && p.g < 60 && p.b < 60; }), 0.3)
        << "the message box in the middle of the view";
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, FirefoxScene, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
