/*
 * Works out where the workspace and the tools live, and prepares them at start-up. ChooseWorkspace
 * picks the documents or the program layout and sets LocalWorkspace, which SetToolPaths and
 * CheckDependencies then read, so it has to run before them. PrepareUserWorkspace seeds the
 * documents workspace from a template; ChooseWorkspace only takes the documents folder once the
 * marker exists, so a freshly seeded workspace is chosen only when seeding runs first.
 * CopyStartFiles and StartPagePath build on AppDir.
 */
#include "Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "Errors.h"
#include "FileCopy.h"
#include "Platform.h"
#include "StatusChannels.h"
#include "WorkspaceLayout.h"

namespace zorb3d {
namespace {

// Gives tr() under the "Workspace" translation context without a QObject.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Workspace)
};

// Starts and ends with '/', so it is joined onto a root that has no trailing slash.
const QString kToolFolder = QStringLiteral("/norvane/ZORB3D/");

bool IsFile(const QString& path) { return QFileInfo(path).isFile(); }

}  // namespace

void ChooseWorkspace(WorkspacePaths& paths, const QString& documentsDir, const QString& programDir) {
  if (documentsDir.isEmpty()) throw Error(Texts::tr("Could Not Locate MyDocuments Folder Location"));
  paths.DocumentsDir = documentsDir;
  paths.AppDir = documentsDir + QStringLiteral("/ZORB3D/");
  paths.ProgramDir = programDir.endsWith(u'/') ? programDir : programDir + u'/';
  paths.LocalWorkspace = false;
  // Example: documentsDir "/home/u/Documents" gives "/home/u/Documents/ZORB3D/"; without its
  // settings/acs marker, AppDir falls back to ProgramDir + "ZORB3D/".
  if (!QFileInfo::exists(paths.AppDir + layout::kInstalledMarker)) {
    paths.AppDir = paths.ProgramDir + QStringLiteral("ZORB3D/");
    paths.LocalWorkspace = true;
  }
}

bool PrepareUserWorkspace(const QString& documentsDir, const QString& programDir) {
  if (documentsDir.isEmpty()) return false;
  const QString workspace = documentsDir + QStringLiteral("/ZORB3D/");
  // False here means "nothing created", not a failure: the workspace is already set up.
  if (QFileInfo::exists(workspace + layout::kInstalledMarker)) return false;
  const QString program = programDir.endsWith(u'/') ? programDir : programDir + u'/';
  if (QFileInfo(program + QStringLiteral("ZORB3D")).isDir()) return false;  // a local workspace
  // cleanPath resolves the "..": a program folder of "/opt/z/bin/" gives
  // "/opt/z/share/zorb3d/ZORB3D".
  const QString templateDir = QDir::cleanPath(program + QStringLiteral("../share/zorb3d/ZORB3D"));
  if (!QFileInfo::exists(templateDir + u'/' + layout::kInstalledMarker)) return false;

  const QDir source(templateDir);
  // Hidden brings dot files along, and folders come up as entries of their own, so empty folders
  // are made too.
  QDirIterator it(templateDir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString from = it.next();
    const QString relative = source.relativeFilePath(from);
    const QString to = workspace + relative;
    if (it.fileInfo().isDir()) {
      QDir().mkpath(to);
    } else if (relative != layout::kInstalledMarker && !QFileInfo::exists(to)) {
      QDir().mkpath(QFileInfo(to).absolutePath());
      if (CopyFileBytes(from, to) != 0) return false;
      // Adds write permission for the owner, so the user can edit the copies even when the
      // template's files are read-only.
      QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
    }
  }
  // The marker lives in settings/, so the folder must exist before the marker is opened.
  QDir().mkpath(workspace + QStringLiteral("settings"));
  QFile marker(workspace + layout::kInstalledMarker);
  // Opening for writing creates the empty marker; the result of that open is the result of the
  // whole preparation.
  return marker.open(QIODevice::WriteOnly);
}

void SetUserNameDir(WorkspacePaths& paths, const QString& userName) {
  paths.UserNameDir = userName.isEmpty() ? QStringLiteral("Unknown") : userName + u'/';
}

void SetToolPaths(WorkspacePaths& paths, const QString& systemDir) {
  QString toolRoot;
  // Local layout: the tools and the base scenes sit under the program folder. Installed layout:
  // the tools sit under systemDir, the base scenes under AppDir.
  if (paths.LocalWorkspace) {
    toolRoot = paths.ProgramDir;
    toolRoot.chop(1);  // ProgramDir ends with '/', the tool folder piece starts with one
    paths.BaseSceneDir = paths.ProgramDir + layout::kBaseScenesFolder;
  } else {
    if (systemDir.isEmpty()) throw Error(SystemErrorText(ENOENT));
    toolRoot = systemDir.endsWith(u'/') ? systemDir.chopped(1) : systemDir;
    paths.BaseSceneDir = paths.AppDir + layout::kBaseScenesFolder;
  }
  // Example: systemDir "/usr/" becomes "/usr", then the tool folder, then
  // "converter/o3dConverter".
  paths.ConverterPath = toolRoot + kToolFolder + QStringLiteral("converter/o3dConverter");
  paths.MinifierPath = toolRoot + kToolFolder + QStringLiteral("jsmin/jsmin");
  paths.ScenePagePath = paths.AppDir + layout::kScenePage;
}

// The converter is required in both layouts, and the local layout checks nothing further. The
// installed layout also needs the graphics library, and a missing minifier is only reported while
// the function still returns true.
bool CheckDependencies(const WorkspacePaths& paths, StatusChannels& status) {
  if (!IsFile(paths.ConverterPath)) {
    Report(status,
           Texts::tr("O3D Converter Dependency Not Found. Please Consult Documents Button on Main Tab for More Info"));
    return false;
  }
  if (paths.LocalWorkspace) return true;
  if (!GraphicsLibraryPresent()) {
    Report(status, Texts::tr("DLL: d3dx9_36.dll Not Found. "));
    return false;
  }
  if (!IsFile(paths.MinifierPath)) Report(status, Texts::tr("jsmin.exe Not Found"));
  return true;
}

QStringList CopyStartFiles(const WorkspacePaths& paths) {
  QStringList made;
  // Each pair goes from a source under data/ to its working copy under o3d/.
  const std::pair<QString, QString> copies[] = {
      {paths.AppDir + layout::kStartPageSource, StartPagePath(paths)},
      {paths.AppDir + layout::kDefaultTextureSource, paths.AppDir + layout::kDefaultTexture}};
  // The copies are independent: a failure of one neither stops the other nor is reported, and only
  // the destinations that were written are returned.
  for (const auto& [from, to] : copies) {
    try {
      CopyFileReplacing(from, to);
      made << to;
    } catch (const Error&) {  // a missing source is not an error of the start
    }
  }
  return made;
}

QString StartPagePath(const WorkspacePaths& paths) { return paths.AppDir + layout::kStartPage; }

}  // namespace zorb3d
