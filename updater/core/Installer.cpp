/*
 * Checks and starts a downloaded installer. ChecksumFromText accepts only 64 hex digits as the
 * first token of a checksum text. FileSha256 hashes the file. VerifyInstaller compares the two in
 * lower case. StartInstaller adds owner execute permission, then starts the file detached in its
 * own folder.
 */
#include "Installer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cctype>

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Installer)
};

constexpr qsizetype kSha256HexLength = 64;

bool IsHex(QByteArrayView text) {
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/') &&
         !name.contains(QChar(u'\0'));
}

QByteArray ChecksumFromText(QByteArrayView text) {
  const QByteArray trimmed = text.toByteArray().trimmed();
  qsizetype end = 0;
  while (end < trimmed.size() && !std::isspace(static_cast<unsigned char>(trimmed[end]))) ++end;
  const QByteArrayView hex = QByteArrayView(trimmed).first(end);
  if (hex.size() != kSha256HexLength || !IsHex(hex)) return {};
  return hex.toByteArray().toLower();
}

QByteArray FileSha256(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return hash.result().toHex();
}

InstallerCheck VerifyInstaller(const QString& path, QByteArrayView checksumText) {
  const QByteArray published = ChecksumFromText(checksumText);
  if (published.isEmpty()) return InstallerCheck::NoChecksum;
  const QByteArray actual = FileSha256(path);
  // A file that cannot be read gives an empty hash. That counts as Mismatch, not NoChecksum.
  return !actual.isEmpty() && actual == published ? InstallerCheck::Verified : InstallerCheck::Mismatch;
}

QString StartInstaller(const QString& path) {
  QFile installer(path);
  // When the permission cannot be set, the file's own error text is returned and nothing is
  // started.
  if (!installer.setPermissions(installer.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser))
    return installer.errorString();
  QProcess process;
  process.setProgram(path);
  process.setWorkingDirectory(QFileInfo(path).path());
  if (process.startDetached()) return {};
  const QString why = process.errorString();
  // When QProcess reports no error text, a translated fallback is returned, so a failure never
  // yields the empty text that means success.
  return why.isEmpty() ? Texts::tr("The Installer Could Not Be Started") : why;
}

}  // namespace zorb3d
