#pragma once
// The server's version file (nine lines) and the compare with the installed release.
#include <QString>
#include <optional>
#include <string_view>

namespace zorb3d {

// The nine lines of the version file, in order.
struct TVersionFile {
  int Value1 = 0;
  int Value2 = 0;
  int ReleaseNumber = 0;  // the newest release on the server
  QString Text4;
  QString NoticeText;  // "-1": no notice
  int Value6 = 0;
  int Value7 = 0;
  QString Text8;
  QString InstallerFileName;  // the installer's name in the update folder
};

// An integer line: a decimal number, optionally followed by a blank and any text.
std::optional<int> IntegerLine(std::string_view line);

// Reads the nine lines of a version file's text (byte order mark rule already applied). Throws
// Error "Update Failed" when a line is missing or does not hold what its type requires.
TVersionFile ParseVersionFile(std::string_view text);

enum class VersionCheck {
  Current,          // the installed release is the newest (or newer)
  UpdateAvailable,  // the server has a newer release
  Unreadable,       // the version file could not be read: counts as current
};

struct VersionCheckResult {
  VersionCheck outcome = VersionCheck::Unreadable;
  TVersionFile file;
  QString releaseLine;  // "Applications Package Update Release N (ALPHA)" with an update
  QString noticeLine;   // "Notices: ..." or empty with an update
};

// The installed release number: the build part of the program version; 0 when it has none, so
// that any release on the server counts as newer.
int InstalledRelease();

// Reads the version file at `path` (no more than kVersionFileMaxBytes of it) and compares its
// release number with `installedRelease`. With an update, line 9 must be `installerName`, the
// plain file name the installer's download takes. The file is deleted once read to its end; a
// file that is too large, malformed or names another installer throws Error ("Update Failed",
// or "Update Failed: " and why) and stays.
VersionCheckResult CheckVersionFile(const QString& path, int installedRelease, const QString& installerName);

}  // namespace zorb3d
