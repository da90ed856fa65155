#include "Workspace.h"

#include "Errors.h"
#include "FileCopy.h"
#include "Platform.h"
#include "StatusChannels.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace zorb3d {
namespace {

const QString kToolFolder = QStringLiteral("/norvane/ZORB3D/");

bool IsFile(const QString& path) { return QFileInfo(path).isFile(); }

}  // namespace

void ChooseWorkspace(WorkspacePaths& paths, const QString& documentsDir, const QString& programDir) {
  if (documentsDir.isEmpty()) throw Error(QStringLiteral("Could Not Locate MyDocuments Folder Location"));
  paths.DocumentsDir = documentsDir;
  paths.AppDir = documentsDir + QStringLiteral("/ZORB3D/");
  paths.ProgramDir = programDir.endsWith(u'/') ? programDir : programDir + u'/';
  paths.LocalWorkspace = false;
  if (!QFileInfo::exists(paths.AppDir + QStringLiteral("settings/acs"))) {
    paths.AppDir = paths.ProgramDir + QStringLiteral("ZORB3D/");
    paths.LocalWorkspace = true;
  }
}

void SetUserNameDir(WorkspacePaths& paths, const QString& userName) {
  paths.UserNameDir = userName.isEmpty() ? QStringLiteral("Unknown") : userName + u'/';
}

void SetToolPaths(WorkspacePaths& paths, const QString& systemDir) {
  QString toolRoot;
  if (paths.LocalWorkspace) {
    toolRoot = paths.ProgramDir;
    toolRoot.chop(1);  // ProgramDir ends with '/', the tool folder piece starts with one
    paths.BaseSceneDir = paths.ProgramDir + QStringLiteral("data/cbsl/");
  } else {
    if (systemDir.isEmpty()) throw Error(SystemErrorText(ENOENT));
    toolRoot = systemDir.endsWith(u'/') ? systemDir.chopped(1) : systemDir;
    paths.BaseSceneDir = paths.AppDir + QStringLiteral("data/cbsl/");
  }
  paths.ConverterPath = toolRoot + kToolFolder + QStringLiteral("converter/o3dConverter");
  paths.MinifierPath = toolRoot + kToolFolder + QStringLiteral("jsmin/jsmin");
  paths.ScenePagePath = paths.AppDir + QStringLiteral("o3d/temp.html");
}

bool CheckDependencies(const WorkspacePaths& paths, StatusChannels& status) {
  if (!IsFile(paths.ConverterPath)) {
    status.ReportStatus(
        QStringLiteral("O3D Converter Dependency Not Found. Please Consult Documents Button on Main Tab for More Info"),
        false, false, kBlack);
    return false;
  }
  if (paths.LocalWorkspace) return true;
  if (!GraphicsLibraryPresent()) {
    status.ReportStatus(QStringLiteral("DLL: d3dx9_36.dll Not Found. "), false, false, kBlack);
    return false;
  }
  if (!IsFile(paths.MinifierPath)) status.ReportStatus(QStringLiteral("jsmin.exe Not Found"), false, false, kBlack);
  return true;
}

void CopyStartFiles(const WorkspacePaths& paths) {
  CopyReplacing(paths.AppDir + QStringLiteral("data/zb"), StartPagePath(paths));
  CopyReplacing(paths.AppDir + QStringLiteral("data/zbt"), paths.AppDir + QStringLiteral("o3d/assets/zorbtex.jpg"));
}

QString StartPagePath(const WorkspacePaths& paths) { return paths.AppDir + QStringLiteral("o3d/zb.html"); }

}  // namespace zorb3d
