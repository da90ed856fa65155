/*
 * Loads PNG screenshots into RGB pixel arrays and measures them: the share of pixels that meet a
 * colour predicate, in a centre square or over the whole picture, and how much two pictures
 * differ. It also starts a browser through a node driver script. The script prints one JSON line,
 * and its fields are copied into a BrowserRun. The Chromium and Firefox entry points differ only
 * in which script runs and which executables and options go into its environment. The isGreen,
 * isRed and isBlue predicates are the usual arguments to the share functions.
 */
#include "Screenshot.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>
#include <algorithm>
#include <cstdlib>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace web_testing {

// The square's side is a quarter of the height, at least 1, and the square is centred. For 640x480
// the side is 120, left is 260 and top is 180, so 14400 pixels are tested. The tests check
// loaded() before calling this.
double Screenshot::centreShare(const std::function<bool(const Rgb&)>& predicate) const {
  const int side = std::max(1, height / 4);
  const int left = (width - side) / 2, top = (height - side) / 2;
  int hits = 0;
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) hits += predicate(pixels[std::size_t(y) * width + x]) ? 1 : 0;
  }
  return double(hits) / (double(side) * side);
}

// An empty picture gives 0 rather than dividing by zero.
double Screenshot::share(const std::function<bool(const Rgb&)>& predicate) const {
  if (pixels.empty()) return 0;
  return double(std::count_if(pixels.begin(), pixels.end(), predicate)) / double(pixels.size());
}

// A pixel counts as different when the summed absolute channel differences exceed 60. For example,
// (100,100,100) against (130,130,130) sums to 90 and counts, while against (120,110,100) it sums
// to 30 and does not.
double differingShare(const Screenshot& a, const Screenshot& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 1;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const Rgb& p = a.pixels[i];
    const Rgb& q = b.pixels[i];
    differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60 ? 1 : 0;
  }
  return double(differing) / double(a.pixels.size());
}

// Asks stb_image for 3 channels whatever the file holds, so grey or RGBA files also come out as
// RGB. On failure the result is a default Screenshot, for which loaded() is false.
Screenshot readPng(const QString& path) {
  Screenshot shot;
  int channels = 0;
  stbi_uc* data = stbi_load(QFile::encodeName(path).constData(), &shot.width, &shot.height, &channels, 3);
  if (!data) return {};
  shot.pixels.resize(std::size_t(shot.width) * shot.height);
  for (std::size_t i = 0; i < shot.pixels.size(); ++i) shot.pixels[i] = {data[i * 3], data[i * 3 + 1], data[i * 3 + 2]};
  stbi_image_free(data);
  return shot;
}

namespace {

// Runs a page driver (a node script printing one JSON line) and reads what it printed.
BrowserRun runDriver(const char* script, const QStringList& arguments, const QProcessEnvironment& environment,
                     const QString& screenshotPath) {
  // Waits up to 120 s. On timeout the process is killed and reaped before its output is read, and
  // finished stays false. If stdout is not a JSON object, every field stays empty or false.
  BrowserRun run;
  run.screenshotPath = screenshotPath;
  QProcess node;
  node.setProcessEnvironment(environment);
  node.start(QStringLiteral(NODE_EXECUTABLE), QStringList{QString::fromUtf8(script)} + arguments);
  run.finished = node.waitForFinished(120000);
  if (!run.finished) {
    node.kill();
    node.waitForFinished();
  }
  run.errors = QString::fromUtf8(node.readAllStandardError());
  const QJsonObject result = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
  run.status = result[QStringLiteral("status")].toString();
  run.message = result[QStringLiteral("message")].toString();
  run.dom = result[QStringLiteral("dom")].toString();
  run.recorded = result[QStringLiteral("recorded")].toBool();
  // A missing "dialogs" or "scriptErrors" array yields an empty list.
  for (const QJsonValue& dialog : result[QStringLiteral("dialogs")].toArray()) run.dialogs << dialog.toString();
  for (const QJsonValue& error : result[QStringLiteral("scriptErrors")].toArray()) run.scriptErrors << error.toString();
  return run;
}

// The driver gets the browser and driver executables through its environment, and SHOOT_INTERACT
// is "1" or "0". Its arguments are the url, the screenshot path, the profile folder and then the
// extra flags, in that order.
BrowserRun chromium(const QString& url, const QString& screenshotPath, const QString& profileFolder,
                    const QStringList& extraFlags, bool interact) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("CHROMIUM_EXECUTABLE"), QStringLiteral(CHROMIUM_EXECUTABLE));
  environment.insert(QStringLiteral("CHROMEDRIVER_EXECUTABLE"), QStringLiteral(CHROMEDRIVER_EXECUTABLE));
  environment.insert(QStringLiteral("SHOOT_INTERACT"), interact ? QStringLiteral("1") : QStringLiteral("0"));
  return runDriver(SHOOT_PAGE_SCRIPT, QStringList{url, screenshotPath, profileFolder} + extraFlags, environment,
                   screenshotPath);
}

}  // namespace

QString fileUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }

// The screenshot sits beside the page with ".png" appended: temp.html becomes temp.html.png.
BrowserRun runChromium(const QString& pagePath, const QString& profileFolder, const QStringList& extraFlags,
                       bool interact) {
  return chromium(fileUrl(pagePath), pagePath + QStringLiteral(".png"), profileFolder, extraFlags, interact);
}

BrowserRun runChromiumAt(const QString& url, const QString& screenshotPath, const QString& profileFolder,
                         const QStringList& extraFlags) {
  return chromium(url, screenshotPath, profileFolder, extraFlags, false);
}

// FIREFOX_PREFS is set only for a non-empty prefsJson, and no extra flags are passed.
BrowserRun runFirefox(const QString& url, const QString& screenshotPath, const QString& profileFolder,
                      const QString& prefsJson) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("FIREFOX_EXECUTABLE"), QStringLiteral(FIREFOX_EXECUTABLE));
  environment.insert(QStringLiteral("XVFB_EXECUTABLE"), QStringLiteral(XVFB_EXECUTABLE));
  if (!prefsJson.isEmpty()) environment.insert(QStringLiteral("FIREFOX_PREFS"), prefsJson);
  return runDriver(SHOOT_FIREFOX_SCRIPT, {url, screenshotPath, profileFolder}, environment, screenshotPath);
}

// A channel must exceed 90 and beat the other two by 50. For example, (40,200,60) is green because
// 200 > 90, 200 > 90 and 200 > 110. isBlue asks only a 30 lead over green.
bool isGreen(const Rgb& p) { return p.g > 90 && p.g > p.r + 50 && p.g > p.b + 50; }
bool isRed(const Rgb& p) { return p.r > 90 && p.r > p.g + 50 && p.r > p.b + 50; }
bool isBlue(const Rgb& p) { return p.b > 90 && p.b > p.r + 50 && p.b > p.g + 30; }

}  // namespace web_testing
