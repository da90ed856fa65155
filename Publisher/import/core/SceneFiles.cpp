/*
 * Carries out the scene file commands on a SceneFilesHost: exporting the workspace package,
 * publishing a folder, opening a scene through a working copy, saving it back, and offering to
 * save before changes are dropped. Each command that touches files first takes a BusyGuard on
 * state.busy and, when another command holds it, shows the busy hint and returns false. OpenScene
 * records OpenScenePath and SceneWorkPath, and SaveScene needs both: it writes the editor into the
 * working copy, then copies that over the opened file. Failures go to StatusChannels, mostly as
 * the step's line followed by the path and the system's reason.
 */
#include "SceneFiles.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "Errors.h"
#include "FileCopy.h"
#include "FileNames.h"
#include "FreeFile.h"
#include "PackageFiles.h"
#include "StatusChannels.h"
#include "TextFiles.h"
#include "WorkbenchPorts.h"
#include "WorkspaceLayout.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(SceneFiles)
};

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

// A workspace folder of the layout without its trailing '/'.
QString WorkspaceFolder(const PublisherState& s, QLatin1StringView folder) {
  // Each layout folder ends in '/', and chopped(1) drops that one character, so the result can be
  // used as a folder path without a trailing slash.
  return s.paths.AppDir + folder.chopped(1);
}

QString WorkspacePackage(const PublisherState& s) {
  // With an empty PackageFileName this is the assets folder itself, so callers check
  // PackageFileName for emptiness before treating the result as a file.
  return s.paths.AppDir + layout::kAssetsFolder + s.runtime.PackageFileName;
}

// The step's own line, then what failed: the path and the system's reason.
void ReportFailure(StatusChannels& status, const QString& text, const QString& reason) {
  Report(status, text, LineStyle::kFailure);
  if (!reason.isEmpty()) Report(status, reason, LineStyle::kFailure);
}

// Creates the working copy of a scene: "<stem>_temp.html", or "<stem>2_temp.html" and so on when
// a file of the user's holds that name. Throws Error when none can be made.
QString ReserveWorkingCopy(const QString& scenePath) {
  // For "/a/scene.html" the stem is "/a/scene": candidate 1 is "/a/scene_temp.html", candidate 2
  // is "/a/scene2_temp.html", and so on.
  const QString stem = ReplaceExtension(scenePath, QString());
  const QString work = CreateFreeFile([&stem](int number) {
    return stem + (number == 1 ? QString() : QString::number(number)) + kWorkingCopyMark + QStringLiteral(".html");
  });
  // An empty result means no candidate could be created; the error names the first candidate, with
  // errno when it is set and EEXIST otherwise.
  if (work.isEmpty())
    throw Error(WriteFailureText(stem + kWorkingCopyMark + QStringLiteral(".html"), errno ? errno : EEXIST));
  return work;
}

// Counts every entry below `folder`, hidden ones included. A link to a folder counts as one entry
// and is not entered, so a link that loops cannot recurse forever.
int FilesBelow(const QString& folder) {
  int count = 0;
  for (const QFileInfo& entry :
       QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    if (entry.isDir() && !entry.isSymLink())
      count += FilesBelow(entry.filePath());
    else
      ++count;
  }
  return count;
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Copies every entry; the first failure's path and reason go to `failure`. Links are not
// followed (one could lead out of the folder, or round in a loop): they go to `skipped`.
bool CopyFolderContents(const QDir& source, const QString& destination, QString& failure, QStringList& skipped) {
  // mkdir creates one level only, so the parent must already exist; CopyFolder checks this before
  // calling.
  if (!QDir(destination).exists() && !QDir().mkdir(destination)) {
    failure = WriteFailureText(destination, errno ? errno : EIO);
    return false;
  }
  bool copied = true;
  for (const QFileInfo& entry :
       source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    const QString target = destination + u'/' + entry.fileName();
    if (entry.isSymLink()) {
      skipped << entry.filePath();
    } else if (entry.isDir()) {
      // The recursive call sits on the left of &&, so it always runs; one failing entry does not
      // stop the remaining entries from being copied.
      copied = CopyFolderContents(QDir(entry.filePath()), target, failure, skipped) && copied;
    } else if (const int error = CopyFileBytes(entry.filePath(), target)) {
      // Only the first failure's text is kept; later failures only clear `copied`.
      if (failure.isEmpty()) failure = WriteFailureText(target, error);
      copied = false;
    }
  }
  return copied;
}

}  // namespace

bool ExportExtensionAccepted(const QString& name) { return HasPackageExtension(name); }

bool ExportPackage(SceneFilesHost& host, const QString& target) {
  // An import in progress may be replacing the package.
  const BusyGuard busy(host.state.busy, Texts::tr("Please wait until the package has been exported"));
  if (!busy.Held()) {
    host.status.SetStatusBar(host.state.busy.Hint());
    return false;
  }
  const QString package = WorkspacePackage(host.state);
  // The empty-name check comes first, because an empty name would make `package` the assets
  // folder.
  if (host.state.runtime.PackageFileName.isEmpty() || !QFileInfo(package).isFile()) {
    Report(host.status, Texts::tr("Export Failed. Source File Does Not Exists"));
    return false;
  }
  try {
    CopyPackage(package, target);
  } catch (const Error& error) {
    Report(host.status, Texts::tr("Export Failed: %1").arg(error.text()), LineStyle::kFailure);
    return false;
  }
  QString written = target;
  // The companion is listed only when the workspace package has one, which is exactly when
  // CopyPackage copied it.
  if (QFileInfo(PackageCompanionPath(package)).isFile()) written += QStringLiteral(", ") + PackageCompanionPath(target);
  Report(host.status, Texts::tr("Package Exported To %1").arg(written), LineStyle::kDone);
  return true;
}

bool ExportModel(SceneFilesHost& host, const QString& target) {
  if (!host.state.runtime.ModelImported) {
    host.status.SetStatusBar(Texts::tr("Nothing to Export. No 3D Model File was Imported"));
    return false;
  }
  // ExportPackage itself does not look at the extension, so the check is made here.
  if (!ExportExtensionAccepted(target)) {
    host.status.SetStatusBar(Texts::tr("File Extension Not Recognized"));
    return false;
  }
  return ExportPackage(host, target);
}

bool CopyFolder(const QString& source, const QString& destination, QString* failure, QStringList* skippedLinks) {
  QString reason;
  QStringList skipped;
  const auto fail = [&](const QString& text) {
    if (failure) *failure = text;
    return false;
  };
  const QFileInfo from(source);
  // A source that is missing or is not a folder is reported with ENOENT's text.
  if (!from.isDir()) return fail(Texts::tr("Cannot read %1: %2").arg(source, SystemReason(ENOENT)));
  // The trailing '/' stops a sibling such as "/w/shaders2" from matching the root "/w/shaders/".
  const QString root = from.canonicalFilePath() + u'/';
  const QString target = QFileInfo(destination).absoluteFilePath();
  // The parent is resolved like the root, so links cannot hide containment; the result is empty
  // when the parent does not exist.
  const QString targetParent = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath();
  if (targetParent.isEmpty()) return fail(WriteFailureText(target, ENOENT));  // the parent is missing
  // Example: source /w/shaders and destination /w/shaders/copy give the parent "/w/shaders/",
  // which starts with the root "/w/shaders/", so the copy is refused.
  if ((targetParent + u'/').startsWith(root)) return fail(Texts::tr("Cannot copy %1 into itself").arg(source));
  const bool copied = CopyFolderContents(QDir(from.canonicalFilePath()), target, reason, skipped);
  // Skipped links are handed back even when the copy failed.
  if (skippedLinks) *skippedLinks << skipped;
  // fail() returns false, so a failed copy stores `reason` in `failure` and returns false.
  return copied || fail(reason);
}

QString PublishedFolder(const QString& chosenName) {
  // For example "/out/./MyScene.html" becomes "/out/MyScene".
  return ReplaceExtension(QDir::cleanPath(QFileInfo(chosenName).absoluteFilePath()), QString());
}

bool PublishScene(SceneFilesHost& host, const QString& chosenName) {
  PublisherState& s = host.state;
  StatusChannels& status = host.status;
  const BusyGuard busy(s.busy, Texts::tr("Please wait until the scene has been published"));
  if (!busy.Held()) {
    status.SetStatusBar(s.busy.Hint());
    return false;
  }
  const QString packageDir = PublishedFolder(chosenName);
  const QString name = FileName(packageDir);
  // Whatever lies in the workspace's scene folder is copied by every later publish.
  const QString sceneFolder = QFileInfo(s.paths.AppDir + layout::kSceneFolder).canonicalFilePath();
  const QString parent = QFileInfo(QFileInfo(packageDir).absolutePath()).canonicalFilePath();
  // The parent is compared by canonical path with a trailing '/', so the scene folder itself and
  // any folder below it are refused. When either path cannot be resolved, the check is skipped.
  if (!sceneFolder.isEmpty() && !parent.isEmpty() && (parent + u'/').startsWith(sceneFolder + u'/')) {
    ReportFailure(status, Texts::tr("Failed To Create Package Directory"),
                  Texts::tr("%1 lies inside the workspace folder %2").arg(packageDir, sceneFolder));
    return false;
  }
  // A folder of that name, even an empty one, is never published into.
  if (::mkdir(QFile::encodeName(packageDir).constData(), 0777) != 0) {
    ReportFailure(status, Texts::tr("Failed To Create Package Directory"), WriteFailureText(packageDir, errno));
    return false;
  }
  BlankViewer(host.viewer);
  // The page is named after the folder: "/out/MyScene" gives "MyScene.html".
  const QString page = name + QStringLiteral(".html");
  try {
    WriteTextLines(packageDir + u'/' + page, host.editor.Lines());
  } catch (const Error& error) {
    ReportFailure(status, Texts::tr("Failed To Write Scene Page"), error.text());
    return false;
  }
  const QString assets = packageDir + QStringLiteral("/assets");
  if (!QDir().mkdir(assets)) {
    ReportFailure(status, Texts::tr("Failed To Create Assets Directory"),
                  WriteFailureText(assets, errno ? errno : EIO));
    return false;
  }
  const QString package = WorkspacePackage(s);
  const QString publishedPackage = assets + u'/' + s.runtime.PackageFileName;
  // This relative name is only used in the summary of what the folder holds.
  const QString assetsName = QStringLiteral("assets/") + s.runtime.PackageFileName;
  try {
    if (s.runtime.PackageFileName.isEmpty() || !QFileInfo(package).isFile())
      throw Error(Texts::tr("Cannot read %1: %2").arg(package, SystemReason(ENOENT)));
    CopyPackage(package, publishedPackage);
  } catch (const Error& error) {
    ReportFailure(status, Texts::tr("Failed To Copy Package"), error.text());
    return false;
  }
  // The check reads the published copy rather than the workspace, since CopyPackage writes or
  // removes the companion there.
  const bool companionCopied = QFileInfo(PackageCompanionPath(publishedPackage)).isFile();

  QString failure;
  QStringList links;
  const QString shaders = packageDir + QStringLiteral("/shaders");
  // `failure` and `links` are shared by both copies, so `links` collects the skipped links of the
  // shaders and of o3djs.
  if (!CopyFolder(WorkspaceFolder(s, layout::kShadersFolder), shaders, &failure, &links)) {
    ReportFailure(status, Texts::tr("Failed To Create Shaders Directory"), failure);
    return false;
  }
  const QString scripts = packageDir + QStringLiteral("/o3djs");
  if (!CopyFolder(WorkspaceFolder(s, layout::kRuntimeFolder), scripts, &failure, &links)) {
    ReportFailure(status, Texts::tr("Failed To Create o3djs Directory"), failure);
    return false;
  }
  // The folder's files were written without waiting for the disk: one sync for all of them.
  if (const int error = SyncFileSystem(packageDir)) {
    ReportFailure(status, Texts::tr("Failed To Save Package Folder"), WriteFailureText(packageDir, error));
    return false;
  }
  Report(status, Texts::tr("Package Saved To ") + packageDir, LineStyle::kDone);
  // SceneModified is cleared only once every step, the sync included, has succeeded.
  s.runtime.SceneModified = false;

  QStringList holds{page, assetsName};
  if (companionCopied) holds << PackageCompanionPath(assetsName);
  // The counts are of entries in the published copies, hidden files included; skipped links are
  // not there, so they are not counted.
  QString summary = Texts::tr("Folder Holds: %1, Shader Files: %2, Script Files: %3")
                        .arg(holds.join(QStringLiteral(", ")), QString::number(FilesBelow(shaders)),
                             QString::number(FilesBelow(scripts)));
  Report(status, summary);
  for (const QString& link : links) Report(status, Texts::tr("Link Not Copied: %1").arg(link));
  return true;
}

bool OpenScene(SceneFilesHost& host, const QString& path) {
  PublisherState& s = host.state;
  StatusChannels& status = host.status;
  const BusyGuard busy(s.busy, Texts::tr("Please wait until the scene has been opened"));
  if (!busy.Held()) {
    status.SetStatusBar(s.busy.Hint());
    return false;
  }
  // errno is cleared so that a code left over from earlier calls is not reported as this failure.
  errno = 0;
  try {
    ClearStatusBox(status);
    s.runtime.StructureDirty = false;
    BlankViewer(host.viewer);
    // A missing working copy, or one that is the same file as `path` after resolving links, is
    // left in place.
    const QFileInfo previous(s.runtime.SceneWorkPath);
    // The previous working copy goes, unless it is the file being opened.
    if (!s.runtime.SceneWorkPath.isEmpty() && previous.isFile() &&
        previous.canonicalFilePath() != QFileInfo(path).canonicalFilePath())
      QFile::remove(s.runtime.SceneWorkPath);

    // Both paths are updated before anything can fail, so a failed open leaves SceneWorkPath empty
    // and SaveScene then refuses to save.
    s.runtime.OpenScenePath = path;
    s.runtime.SceneWorkPath.clear();
    if (!QFileInfo(path).isFile()) {
      errno = ENOENT;
      // The text is empty, so the handler below shows only the system error, with errno set to
      // ENOENT.
      throw Error(QString());
    }
    const QString work = ReserveWorkingCopy(path);
    try {
      CopyFileReplacing(path, work);
    } catch (const Error&) {
      // errno is saved around the removal of the half-made copy, so the rethrown Error still
      // carries the copy's own code.
      const int error = errno;
      QFile::remove(work);
      errno = error;
      throw;
    }
    s.runtime.SceneWorkPath = work;
    host.viewer.Navigate(s.runtime.SceneWorkPath);
    host.editor.SetLines({});
    host.editor.SetLines(ReadTextLines(s.runtime.SceneWorkPath));
    host.editor.ClearUndoHistory();
    // A failing structure update does not stop the scene from opening.
    if (host.requestStructureUpdate) {
      try {
        host.requestStructureUpdate();
      } catch (const std::exception&) {
      }
    }
    // With ModelImported false, unsaved changes are later kept by SaveScene rather than by
    // publishing.
    s.runtime.ModelImported = false;
    s.runtime.SceneOpen = true;
    s.runtime.SceneModified = false;

    const QString fileName = FileName(path);
    host.viewer.SelectPage(kScenePage);
    host.viewer.SetSourceCaption(ReplaceExtension(fileName, QStringLiteral(".html")));
    status.SetStatusBar(Texts::tr("Scene Opened: ") + path);
    if (host.setCaption)
      host.setCaption(Texts::tr("ZORB 3D BETA Release") + QStringLiteral("  [ ") + fileName + QStringLiteral(" ]"));
    host.viewer.SetSourcePageVisible(true);
    return true;
  } catch (const Error& error) {
    const int code = LastErrorCode(EIO);
    if (!error.text().isEmpty()) Report(status, error.text(), LineStyle::kFailure);
    status.ShowSystemError(code);
  } catch (const std::exception&) {
    status.ShowSystemError(LastErrorCode(EIO));
  }
  return false;
}

bool SaveScene(SceneFilesHost& host) {
  PublisherState& s = host.state;
  StatusChannels& status = host.status;
  const BusyGuard busy(s.busy, Texts::tr("Please wait until the scene has been saved"));
  if (!busy.Held()) {
    status.SetStatusBar(s.busy.Hint());
    return false;
  }
  errno = 0;
  try {
    BlankViewer(host.viewer);
    if (s.runtime.SceneWorkPath.isEmpty() || !QFileInfo(s.runtime.SceneWorkPath).isFile()) {
      Report(status, Texts::tr("Save Scene Failed. Source File Does Not Exists"));
      return false;
    }
    // The working copy is written first; when that fails, the user's file at OpenScenePath is
    // untouched.
    WriteTextLines(s.runtime.SceneWorkPath, host.editor.Lines());
    CopyFileReplacing(s.runtime.SceneWorkPath, s.runtime.OpenScenePath);
    status.SetStatusBar(Texts::tr("Scene Saved: ") + s.runtime.OpenScenePath);
    s.runtime.SceneModified = false;
    return true;
  } catch (const Error& error) {
    const int code = LastErrorCode(EIO);
    if (!error.text().isEmpty()) Report(status, error.text(), LineStyle::kFailure);
    status.SetStatusBar(Texts::tr("Save Scene Failed: Error Code=") + QString::number(code));
  } catch (const std::exception&) {
    status.SetStatusBar(Texts::tr("Save Scene Failed: Error Code=") + QString::number(LastErrorCode(EIO)));
  }
  return false;
}

bool SaveSceneCommand(SceneFilesHost& host) {
  PublisherState& s = host.state;
  if (!s.runtime.SceneOpen) {
    host.status.SetStatusBar(Texts::tr("Nothing to Save. No Scene Opened or Created"));
    return false;
  }
  if (s.settings.SaveWithoutAsking) return SaveScene(host);
  const ChoiceAnswer answer = host.status.AskChoice(
      {Texts::tr("Confirm Save Scene"), Texts::tr("Save"), Texts::tr("Do Not Save"), Texts::tr("Save Scene?"),
       Texts::tr("This will overwrite original file"), Texts::tr("Do not show this dialog again")});
  // verified means the check box was ticked; it sets SaveWithoutAsking even when Do Not Save was
  // chosen.
  if (answer.verified) s.settings.SaveWithoutAsking = true;
  return answer.choice == Choice::First && SaveScene(host);
}

namespace {

// There are changes to keep only when a model was imported or a scene opened, and SceneModified is
// set.
bool HasUnsavedChanges(const RuntimeState& r) { return (r.ModelImported || r.SceneOpen) && r.SceneModified; }

// "Save Scene Changes?": true when Save was chosen.
bool AskToSaveChanges(StatusChannels& status) {
  const ChoiceAnswer answer =
      status.AskChoice({Texts::tr("Confirm Save Scene"), Texts::tr("Save"), Texts::tr("Do Not Save"),
                        Texts::tr("Save Scene Changes?"), QString(), QString()});
  return answer.choice == Choice::First;
}

}  // namespace

void ConfirmSaveBeforeOpen(SceneFilesHost& host, const std::function<void()>& publishWithDialog) {
  RuntimeState& r = host.state.runtime;
  // Returns at once when nothing is unsaved or Do Not Save is chosen.
  if (!HasUnsavedChanges(r) || !AskToSaveChanges(host.status)) return;
  if (r.ModelImported) {
    if (publishWithDialog) publishWithDialog();
  } else {
    SaveScene(host);
  }
  // SceneModified is cleared even when the save failed or the publish dialog was cancelled, so the
  // following open does not ask again.
  r.SceneModified = false;
}

bool OfferToSaveChanges(SceneFilesHost& host, const std::function<bool()>& publishWithDialog) {
  const RuntimeState& r = host.state.runtime;
  if (!HasUnsavedChanges(r) || !AskToSaveChanges(host.status)) return true;
  // An empty publishWithDialog counts as nothing kept, so the result is false.
  if (r.ModelImported) return publishWithDialog && publishWithDialog();
  return SaveScene(host);
}

}  // namespace zorb3d
