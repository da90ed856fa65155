#pragma once
// Where the update checker works: the workspace's update folder (or the user's data folder) and
// the download server's URLs with the sizes their files may have.
#include <QString>
#include <QUrl>

namespace zorb3d {

// The server's fixed paths.
inline constexpr char kVersionFileUrlPath[] = "/download/applications/versioncheck/cvpb.txt";
inline constexpr char kInstallerUrlPath[] = "/download/applications/ZORB3DV1Setup.exe";
// The checksum the server publishes beside the installer: its URL plus this suffix.
inline constexpr char kChecksumSuffix[] = ".sha256";

// The most a download may hold, in bytes.
inline constexpr qint64 kVersionFileMaxBytes = qint64(64) << 10;
inline constexpr qint64 kChecksumFileMaxBytes = qint64(64) << 10;
inline constexpr qint64 kInstallerMaxBytes = qint64(1) << 30;

// The folder the update checker works in (ending with '/'): the workspace, chosen as the
// publisher chooses it, when it exists; else `dataDir`, the user's own data folder (before the
// publisher's first start of an installed copy). Throws Error when the documents folder is
// unknown (empty), or when the data folder is needed and unknown.
QString UpdateAppDir(const QString& documentsDir, const QString& programDir, const QString& dataDir);
// The user's data folder for the running program (QStandardPaths::AppDataLocation, under
// $XDG_DATA_HOME or ~/.local/share) without a trailing '/'; empty when it cannot be determined.
QString UserDataFolder();
// AppDir + "update/": where every download lands.
QString UpdateFolder(const QString& appDir);
// The downloaded version file in the update folder.
QString VersionFilePath(const QString& appDir);
// Makes the update folder when it is missing; throws Error when that fails.
void MakeUpdateFolder(const QString& appDir);

// The download server: the build's setting, or the environment variable BREVLO_SERVER.
QString ServerBaseUrl();
QUrl VersionFileUrl();
QUrl InstallerUrl();
QUrl ChecksumUrl();

// Where a download of `url` into `folder` lies: the folder and the URL's last segment.
QString DownloadTarget(const QUrl& url, const QString& folder);

}  // namespace zorb3d
