// The default-template page opened from disk in the publisher's viewer engine (QWebEngineView
// under Xvfb, Mesa llvmpipe WebGL) shows the model, or the message for a missing package.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>

#include "SceneWorkspace.h"
#include "Screenshot.h"

using namespace web_testing;

namespace {

// What the shot helper printed, the screenshot it saved, and the tail of its error output.
struct Shot {
  QString status;
  QString message;
  Screenshot screenshot;
  QString errors;
};

// Runs the helper under xvfb-run with a free display (-a) and a 1280x1024, 24-bit screen. The
// helper uses xcb, and the GPU blocklist is ignored so that software WebGL is used. The sandbox is
// disabled when the test runs as root.
Shot shoot(const QString& page) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--ignore-gpu-blocklist"));
  if (geteuid() == 0) environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
  process.setProcessEnvironment(environment);
  const QString png = page + QStringLiteral(".png");
  process.start(QStringLiteral(XVFB_RUN_EXECUTABLE),
                {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
                 QStringLiteral(WEBENGINE_SCENE_SHOT), page, png});
  Shot shot;
  // After 120 s the helper is killed. Status and message stay empty and the screenshot stays
  // unloaded.
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    shot.errors = QStringLiteral("timed out");
    return shot;
  }
  // The helper prints "<status>\t<message>". value() gives an empty string for a missing field.
  const QStringList fields = QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(u'\t');
  shot.status = fields.value(0);
  shot.message = fields.value(1);
  // Only the last 2000 characters of stderr are kept for failure messages.
  shot.errors = QString::fromUtf8(process.readAllStandardError()).right(2000);
  shot.screenshot = readPng(png);
  return shot;
}

TEST(WebEngineScene, ShowsTheConvertedModel) {
  SceneWorkspace workspace;
  ASSERT_TRUE(workspace.convert(QStringLiteral("cube_plain.dae"), QStringLiteral("cube.o3dtgz")));
  const Shot shot = shoot(workspace.page(QStringLiteral("temp"), QStringLiteral("cube.o3dtgz")));
  EXPECT_EQ(shot.status, QStringLiteral("ready")) << shot.message.toStdString() << shot.errors.toStdString();
  ASSERT_TRUE(shot.screenshot.loaded()) << shot.errors.toStdString();
  // The converted cube fixture is expected to fill more than 90% of the centre square with green.
  EXPECT_GT(shot.screenshot.centreShare(isGreen), 0.9);
}

TEST(WebEngineScene, MissingPackageShowsTheMessage) {
  SceneWorkspace workspace;
  const Shot shot = shoot(workspace.page(QStringLiteral("temp"), QStringLiteral("gone.o3dtgz")));
  EXPECT_EQ(shot.status, QStringLiteral("error")) << shot.errors.toStdString();
  EXPECT_TRUE(shot.message.contains(u"assets/gone.o3dtgz was not found")) << shot.message.toStdString();
  ASSERT_TRUE(shot.screenshot.loaded()) << shot.errors.toStdString();
  // The error message is expected to cover at least 30% of the centre square with strong red.
  EXPECT_GT(shot.screenshot.centreShare([](const Rgb& p) { return p.r > 120 && p.g < 60 && p.b < 60; }), 0.3);
  // This is the pixel at (5,5) in row-major order. A channel sum above 600 means a light
  // background.
  const Rgb corner = shot.screenshot.pixels[5 * shot.screenshot.width + 5];
  EXPECT_GT(corner.r + corner.g + corner.b, 600) << "the view around the message is not the page's light background";
}

}  // namespace
