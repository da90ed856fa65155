#pragma once
// Where the update checker works: the workspace's update folder and the download server's URLs.
#include <QString>
#include <QUrl>

namespace zorb3d {

// The server's fixed paths.
inline constexpr char kVersionFileUrlPath[] = "/download/applications/versioncheck/cvpb.txt";
inline constexpr char kInstallerUrlPath[] = "/download/applications/ZORB3DV1Setup.exe";
// The checksum the server publishes beside the installer: its URL plus this suffix.
inline constexpr char kChecksumSuffix[] = ".sha256";

// The workspace folder (ending with '/'), chosen as the publisher chooses it. Throws Error when
// the documents folder is unknown (empty).
QString UpdateAppDir(const QString& documentsDir, const QString& programDir);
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
