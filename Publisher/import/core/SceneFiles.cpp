#include "SceneFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "Errors.h"
#include "FileCopy.h"
#include "FileNames.h"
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
  return s.paths.AppDir + folder.chopped(1);
}

QString WorkspacePackage(const PublisherState& s) {
  return s.paths.AppDir + layout::kAssetsFolder + s.runtime.PackageFileName;
}

void ReportLine(StatusChannels& status, const QString& text) { status.ReportStatus(text, false, false, kBlack); }
void ReportFailure(StatusChannels& status, const QString& text) { status.ReportStatus(text, false, true, kRed); }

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

bool CopyFile(const QString& from, const QString& to) { return CopyFileBytes(from, to) == 0; }

bool CopyFolderContents(const QDir& source, const QString& destination) {
  if (!QDir(destination).exists() && !QDir().mkdir(destination)) return false;
  bool copied = true;
  for (const QFileInfo& entry :
       source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    const QString target = destination + u'/' + entry.fileName();
    if (entry.isDir())
      copied = CopyFolderContents(QDir(entry.filePath()), target) && copied;
    else
      copied = CopyFile(entry.filePath(), target) && copied;
  }
  return copied;
}

}  // namespace

bool ExportExtensionAccepted(const QString& name) {
  return name.endsWith(QStringLiteral(".o3dtgz"), Qt::CaseInsensitive);
}

bool ExportPackage(SceneFilesHost& host, const QString& target) {
  const QString package = WorkspacePackage(host.state);
  if (host.state.runtime.PackageFileName.isEmpty() || !QFileInfo(package).isFile()) {
    ReportLine(host.status, Texts::tr("Export Failed. Source File Does Not Exists"));
    return false;
  }
  CopyPackage(package, target);
  return QFileInfo(target).isFile() && QFileInfo(target).size() == QFileInfo(package).size();
}

bool ExportModel(SceneFilesHost& host, const QString& target) {
  if (!host.state.runtime.ModelImported) {
    host.status.SetStatusBar(Texts::tr("Nothing to Export. No 3D Model File was Imported"));
    return false;
  }
  if (!ExportExtensionAccepted(target)) {
    host.status.SetStatusBar(Texts::tr("File Extension Not Recognized"));
    return false;
  }
  return ExportPackage(host, target);
}

bool CopyFolder(const QString& source, const QString& destination) {
  const QFileInfo from(source);
  if (!from.isDir()) return false;
  const QString root = from.canonicalFilePath() + u'/';
  const QString target = QFileInfo(destination).absoluteFilePath();
  const QString targetParent = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath();
  if (targetParent.isEmpty()) return false;                  // the destination's parent is missing
  if ((targetParent + u'/').startsWith(root)) return false;  // it would copy into itself
  return CopyFolderContents(QDir(from.canonicalFilePath()), target);
}

QString PublishedFolder(const QString& chosenName) {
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
  if (QFileInfo::exists(packageDir) || !QDir().mkdir(packageDir)) {
    ReportFailure(status, Texts::tr("Failed To Create Package Directory"));
    return false;
  }
  BlankViewer(host.viewer);
  const QString page = name + QStringLiteral(".html");
  try {
    WriteTextLines(packageDir + u'/' + page, host.editor.Lines());
  } catch (const Error&) {
    ReportFailure(status, Texts::tr("Failed To Write Scene Page"));
    return false;
  }
  const QString assets = packageDir + QStringLiteral("/assets");
  if (!QDir().mkdir(assets)) {
    ReportFailure(status, Texts::tr("Failed To Create Assets Directory"));
    return false;
  }
  const QString package = WorkspacePackage(s);
  const QString publishedPackage = assets + u'/' + s.runtime.PackageFileName;
  QStringList notCopied;
  if (!s.runtime.PackageFileName.isEmpty()) CopyPackage(package, publishedPackage);
  const QString assetsName = QStringLiteral("assets/") + s.runtime.PackageFileName;
  const bool packageCopied = !s.runtime.PackageFileName.isEmpty() && QFileInfo(publishedPackage).isFile();
  if (!packageCopied) notCopied << assetsName;
  const bool companionCopied = QFileInfo(PackageCompanionPath(publishedPackage)).isFile();
  if (packageCopied && QFileInfo(PackageCompanionPath(package)).isFile() && !companionCopied)
    notCopied << PackageCompanionPath(assetsName);

  const QString shaders = packageDir + QStringLiteral("/shaders");
  if (!CopyFolder(WorkspaceFolder(s, layout::kShadersFolder), shaders)) {
    ReportFailure(status, Texts::tr("Failed To Create Shaders Directory"));
    return false;
  }
  const QString scripts = packageDir + QStringLiteral("/o3djs");
  if (!CopyFolder(WorkspaceFolder(s, layout::kRuntimeFolder), scripts)) {
    ReportFailure(status, Texts::tr("Failed To Create o3djs Directory"));
    return false;
  }
  status.ReportStatus(Texts::tr("Package Saved To ") + packageDir, false, true, kBlue);
  s.runtime.SceneModified = false;

  QStringList holds{page};
  if (packageCopied) holds << assetsName;
  if (companionCopied) holds << PackageCompanionPath(assetsName);
  QString summary = Texts::tr("Folder Holds: %1, Shader Files: %2, Script Files: %3")
                        .arg(holds.join(QStringLiteral(", ")), QString::number(FilesBelow(shaders)),
                             QString::number(FilesBelow(scripts)));
  if (!notCopied.isEmpty()) summary += Texts::tr(". Not Copied: %1").arg(notCopied.join(QStringLiteral(", ")));
  ReportLine(status, summary);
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
  errno = 0;
  try {
    status.ReportStatus(QString(), true, false, kBlack);
    s.runtime.StructureDirty = false;
    BlankViewer(host.viewer);
    const QFileInfo previous(s.runtime.SceneWorkPath);
    // The previous working copy goes, unless it is the file being opened.
    if (!s.runtime.SceneWorkPath.isEmpty() && previous.isFile() &&
        previous.canonicalFilePath() != QFileInfo(path).canonicalFilePath())
      QFile::remove(s.runtime.SceneWorkPath);

    s.runtime.OpenScenePath = path;
    s.runtime.SceneWorkPath = ReplaceExtension(path, QStringLiteral("_temp.html"));
    if (!QFileInfo(path).isFile()) {
      errno = ENOENT;
      throw Error(QString());
    }
    CopyFileReplacing(path, s.runtime.SceneWorkPath);
    host.viewer.Navigate(s.runtime.SceneWorkPath);
    host.editor.SetLines({});
    host.editor.SetLines(ReadTextLines(s.runtime.SceneWorkPath));
    host.editor.ClearUndoHistory();
    if (host.requestStructureUpdate) {
      try {
        host.requestStructureUpdate();
      } catch (const std::exception&) {
      }
    }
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
      ReportLine(status, Texts::tr("Save Scene Failed. Source File Does Not Exists"));
      return false;
    }
    WriteTextLines(s.runtime.SceneWorkPath, host.editor.Lines());
    CopyFileReplacing(s.runtime.SceneWorkPath, s.runtime.OpenScenePath);
    status.SetStatusBar(Texts::tr("Scene Saved: ") + s.runtime.OpenScenePath);
    s.runtime.SceneModified = false;
    return true;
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
  if (answer.verified) s.settings.SaveWithoutAsking = true;
  return answer.choice == Choice::First && SaveScene(host);
}

namespace {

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
  if (!HasUnsavedChanges(r) || !AskToSaveChanges(host.status)) return;
  if (r.ModelImported) {
    if (publishWithDialog) publishWithDialog();
  } else {
    SaveScene(host);
  }
  r.SceneModified = false;
}

bool OfferToSaveChanges(SceneFilesHost& host, const std::function<bool()>& publishWithDialog) {
  const RuntimeState& r = host.state.runtime;
  if (!HasUnsavedChanges(r) || !AskToSaveChanges(host.status)) return true;
  if (r.ModelImported) return publishWithDialog && publishWithDialog();
  return SaveScene(host);
}

}  // namespace zorb3d
