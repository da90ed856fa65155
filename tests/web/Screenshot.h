#pragma once
// Screenshots of scene pages and what their centre shows.
#include <QString>
#include <QStringList>
#include <functional>

namespace web_testing {

struct Rgb {
  int r, g, b;
};

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  bool loaded() const { return width > 0 && height > 0; }
  // The share (0..1) of the pixels in the centre square (side = a quarter of the height) for which
  // the predicate holds.
  double centreShare(const std::function<bool(const Rgb&)>& predicate) const;
  // The same over the whole picture.
  double share(const std::function<bool(const Rgb&)>& predicate) const;
};

// The share of pixels that differ clearly between two pictures of one size (1 when sizes differ).
double differingShare(const Screenshot& a, const Screenshot& b);

Screenshot readPng(const QString& path);

// A page drawn by a browser, once the runtime said "ready" or "error" (or 30 s passed): its
// screenshot, the runtime's status and message, the page's DOM, and what the page's scripts did
// besides: dialogs they opened and errors they left uncaught (recorded is false when the recorder of
// those could not be put into the page).
struct BrowserRun {
  bool finished = false;
  QString screenshotPath;
  QString status;
  QString message;
  QString dom;
  QString errors;
  bool recorded = false;
  QStringList dialogs;
  QStringList scriptErrors;
};
using ChromiumRun = BrowserRun;

// The file:// address of a local file, every character that means something to URLs encoded.
QString fileUrl(const QString& path);

// A page opened from disk in headless Chromium; the screenshot is <page>.png.
// With interact, the run also drags across the view and turns the wheel away, leaving
// <screenshot>.drag.png and <screenshot>.wheel.png.
BrowserRun runChromium(const QString& pagePath, const QString& profileFolder, const QStringList& extraFlags = {},
                       bool interact = false);
// A page at any address in headless Chromium.
BrowserRun runChromiumAt(const QString& url, const QString& screenshotPath, const QString& profileFolder,
                         const QStringList& extraFlags = {});
// A page at any address in headless Firefox with WebGL forced on, in a fresh profile made at
// profileFolder; prefsJson (a JSON object) adds prefs to its user.js.
BrowserRun runFirefox(const QString& url, const QString& screenshotPath, const QString& profileFolder,
                      const QString& prefsJson = {});

bool isGreen(const Rgb& p);
bool isRed(const Rgb& p);
bool isBlue(const Rgb& p);

}  // namespace web_testing
