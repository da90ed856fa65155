#pragma once
// The downloaded installer: its name, its checksum and its start.
#include <QByteArray>
#include <QString>

namespace zorb3d {

// True when `name` names a file in its folder: not empty, not "." or "..", no '/' and no NUL.
bool IsPlainFileName(const QString& name);

// The SHA-256 in a checksum file's text ("<hex>  <name>" or the hex alone), in lower case;
// empty when the text holds none.
QByteArray ChecksumFromText(QByteArrayView text);

// The SHA-256 of a file in lower-case hex; empty when it cannot be read.
QByteArray FileSha256(const QString& path);

enum class InstallerCheck {
  Verified,    // the file's SHA-256 is the published one
  NoChecksum,  // the server published no checksum
  Mismatch,    // the file is not the one published
};

// Compares the installer at `path` with the checksum file's text.
InstallerCheck VerifyInstaller(const QString& path, QByteArrayView checksumText);

// Gives the installer the execute permission and starts it on its own, without a shell, in its
// folder. Returns an empty text when it started, else what went wrong.
QString StartInstaller(const QString& path);

}  // namespace zorb3d
