/*
 * Works out the folders and server URLs the update checker uses. UpdateAppDir picks the working
 * folder from the workspace choice and falls back to the user's data folder. UpdateFolder appends
 * "update/" to that folder, and each download target is that folder plus the URL's last segment.
 * Server URLs join ServerBaseUrl, which an environment variable overrides, with the header's fixed
 * paths, and the checksum URL extends the installer URL.
 */
#include "UpdatePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "Errors.h"
#include "PublisherState.h"
#include "Workspace.h"

#ifndef BREVLO_DEFAULT_SERVER
#error "BREVLO_DEFAULT_SERVER must be defined by the build"
#endif

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(UpdatePaths)
};

// The fixed paths begin with '/', so trailing slashes are cut from the base first; a base of "x//"
// joined with "/a" gives "x/a", not "x///a".
QUrl ServerUrl(const char* path) {
  QString base = ServerBaseUrl();
  while (base.endsWith(u'/')) base.chop(1);
  return QUrl(base + QLatin1String(path));
}

}  // namespace

QString UpdateAppDir(const QString& documentsDir, const QString& programDir, const QString& dataDir) {
  if (documentsDir.isEmpty()) throw Error(Texts::tr("Could Not find MyDocuments Folder Location"));
  WorkspacePaths paths;
  ChooseWorkspace(paths, documentsDir, programDir);
  // A workspace that is not local, or whose AppDir is already a folder, gives its AppDir; only a
  // local workspace whose folder is missing falls back to the data folder.
  if (!paths.LocalWorkspace || QFileInfo(paths.AppDir).isDir()) return paths.AppDir;
  // No workspace yet: beside an installed program there is no place to write.
  if (dataDir.isEmpty()) throw Error(Texts::tr("Could Not find the User Data Folder Location"));
  // The trailing '/' lets UpdateFolder append "update/" directly.
  return dataDir.endsWith(u'/') ? dataDir : dataDir + u'/';
}

QString UserDataFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  return folder;
}

QString UpdateFolder(const QString& appDir) { return appDir + QStringLiteral("update/"); }

QString VersionFilePath(const QString& appDir) { return DownloadTarget(VersionFileUrl(), UpdateFolder(appDir)); }

void MakeUpdateFolder(const QString& appDir) {
  // mkpath also succeeds when the folder already exists, so only a real failure to create it
  // throws.
  if (!QDir().mkpath(UpdateFolder(appDir)))
    throw Error(Texts::tr("Could Not Create the Folder %1").arg(UpdateFolder(appDir)));
}

QString ServerBaseUrl() {
  const QString fromEnvironment = qEnvironmentVariable("BREVLO_SERVER");
  return fromEnvironment.isEmpty() ? QStringLiteral(BREVLO_DEFAULT_SERVER) : fromEnvironment;
}

QUrl VersionFileUrl() { return ServerUrl(kVersionFileUrlPath); }

QUrl InstallerUrl() { return ServerUrl(kInstallerUrlPath); }

QUrl ChecksumUrl() { return QUrl(InstallerUrl().toString() + QLatin1String(kChecksumSuffix)); }

// `folder` must end with '/', as UpdateAppDir and UpdateFolder ensure.
QString DownloadTarget(const QUrl& url, const QString& folder) { return folder + url.fileName(); }

}  // namespace zorb3d
