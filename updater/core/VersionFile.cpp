/*
 * Parses the server's nine-line version file and compares its release number with the installed
 * build. ParseVersionFile reads the lines with LineCursor and checks each against kLineTypes:
 * integer lines go through IntegerLine, and text lines are decoded with DecodeLocalText.
 * CheckVersionFile reads the downloaded file up to a byte bound, parses it, and decides between an
 * update and a current release. With an update it also checks the installer name, and it deletes
 * the file once parsing succeeded.
 */
#include "VersionFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <charconv>
#include <string>

#include "DownloadProgress.h"
#include "Errors.h"
#include "Installer.h"
#include "LocalText.h"
#include "Platform.h"
#include "TextFiles.h"
#include "UpdatePaths.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(VersionFile)
};

enum class LineType { Integer, Text };

// The version file's lines in order.
constexpr std::array<LineType, 9> kLineTypes{LineType::Integer, LineType::Integer, LineType::Integer,
                                             LineType::Text,    LineType::Text,    LineType::Integer,
                                             LineType::Integer, LineType::Text,    LineType::Text};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

Error UpdateFailed() { return Error(Texts::tr("Update Failed")); }

}  // namespace

// Skips leading blanks and one '+', then parses with from_chars. "  42 rest" gives 42. "42x" fails
// because the character after the digits is not blank, and an empty or blank line fails because
// nothing is consumed.
std::optional<int> IntegerLine(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && IsBlank(line[start])) ++start;
  if (start < line.size() && line[start] == '+') {
    ++start;
    // from_chars accepts a leading '-', so without this "+-3" would pass as -3; a plain "-3" still
    // parses.
    if (start < line.size() && line[start] == '-') return std::nullopt;
  }
  const char* first = line.data() + start;
  const char* last = line.data() + line.size();
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // A number outside int, such as 99999999999, sets an error and yields nullopt.
  if (error != std::errc() || end == first) return std::nullopt;
  if (end != last && !IsBlank(*end)) return std::nullopt;
  return value;
}

TVersionFile ParseVersionFile(std::string_view text) {
  // Slots that kLineTypes gives the other type stay unused; the return statement picks only
  // matching slots.
  std::array<int, kLineTypes.size()> numbers{};
  std::array<QString, kLineTypes.size()> texts;
  LineCursor cursor(text);
  for (std::size_t i = 0; i < kLineTypes.size(); ++i) {
    std::string_view line;
    // Fewer than nine lines fail; lines after the ninth are ignored.
    if (!cursor.Next(line)) throw UpdateFailed();
    if (kLineTypes[i] == LineType::Text) {
      texts[i] = DecodeLocalText(QByteArrayView(line.data(), qsizetype(line.size())));
    } else if (const std::optional<int> number = IntegerLine(line)) {
      numbers[i] = *number;
    } else {
      throw UpdateFailed();
    }
  }
  // Integer slots are 0, 1, 2, 5 and 6, and text slots are 3, 4, 7 and 8, matching kLineTypes.
  return {numbers[0], numbers[1], numbers[2], texts[3], texts[4], numbers[5], numbers[6], texts[7], texts[8]};
}

int InstalledRelease() {
  bool ok = false;
  const int build = VersionPart(4).toInt(&ok);
  // When the version part does not parse, the result is 0, which is below any positive
  // ReleaseNumber.
  return ok ? build : 0;
}

VersionCheckResult CheckVersionFile(const QString& path, int installedRelease, const QString& installerName) {
  VersionCheckResult result;
  QFile file(path);
  // The outcome stays Unreadable by default, and nothing is deleted.
  if (!file.open(QIODevice::ReadOnly)) return result;  // Unreadable
  // One byte past the bound tells a file too large without reading more of it.
  const QByteArray bytes = file.read(kVersionFileMaxBytes + 1);
  // On a read error the result is Unreadable, and the file stays.
  if (file.error() != QFileDevice::NoError) return result;
  file.close();
  // With the 64 KiB bound, a 70000-byte file reads 65537 bytes and throws here; the file is kept.
  if (bytes.size() > kVersionFileMaxBytes)
    throw Error(Texts::tr("Update Failed: %1 Is Larger than the %2 Allowed")
                    .arg(QFileInfo(path).fileName(), SizeText(kVersionFileMaxBytes)));
  result.file = ParseVersionFile(ApplyByteOrderMarkRule(bytes.toStdString()));
  // The compare is strict: an equal release counts as current.
  if (installedRelease < result.file.ReleaseNumber) {
    const QString& name = result.file.InstallerFileName;
    // The announced installer must be a plain name equal to the installer URL's name, so the file
    // that gets downloaded is the one the version file names.
    if (!IsPlainFileName(name) || name != installerName)
      throw Error(Texts::tr("Update Failed: Installer File Name Not Valid: %1 (Expected %2)").arg(name, installerName));
    result.outcome = VersionCheck::UpdateAvailable;
    // "-1" means no notice, and noticeLine then stays empty.
    if (result.file.NoticeText != QLatin1String("-1"))
      result.noticeLine = Texts::tr("Notices: %1").arg(result.file.NoticeText);
    result.releaseLine = Texts::tr("Applications Package Update Release %1 (ALPHA)").arg(result.file.ReleaseNumber);
  } else {
    result.outcome = VersionCheck::Current;
  }
  // This is reached only after a successful parse and check; a thrown Error leaves the file in
  // place.
  QFile::remove(path);
  return result;
}

}  // namespace zorb3d
