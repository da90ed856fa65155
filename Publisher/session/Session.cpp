/*
 * Runs the session's start and close steps on the shared PublisherState, reporting through
 * StatusChannels. ChooseWorkspace fills the paths that the later steps read, so it comes first:
 * LoadSettings finds its file through them, and Close does nothing while AppDir is empty.
 * CopyStartFiles records the files it placed so that Close can remove them.
 */
#include "Session.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "ConverterOptions.h"
#include "Errors.h"
#include "PackageFiles.h"
#include "Platform.h"
#include "SettingsFile.h"
#include "StatusChannels.h"
#include "Workspace.h"
#include "WorkspaceLayout.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Session)
};

void RemoveIfExists(const QString& path) {
  if (!path.isEmpty() && QFileInfo(path).isFile()) QFile::remove(path);
}

}  // namespace

SessionEnvironment SystemEnvironment() { return {DocumentsFolder(), ProgramFolder(), SystemFolder(), UserName()}; }

void Session::ChooseWorkspace(const SessionEnvironment& environment) {
  WorkspacePaths& paths = state_.paths;
  PrepareUserWorkspace(environment.documentsDir, environment.programDir);
  // Qualified to reach the free function; unqualified, the name would find this member.
  zorb3d::ChooseWorkspace(paths, environment.documentsDir, environment.programDir);
  SetUserNameDir(paths, environment.userName);
  SetToolPaths(paths, environment.systemDir);
  ResetConverterOptions(state_.options);
}

void Session::LoadSettings() {
  const QString path = GeneralSettingsPath(state_.paths);
  try {
    // Only Error is caught here; any other exception goes on to the caller.
    LoadGeneralSettings(path, state_.settings, state_.options, status_);
  } catch (const Error& error) {
    // The values before the bad line are used; the file stays as the user left it.
    state_.runtime.KeepSettingsFile = true;
    status_.ShowError(error.text());
    Report(status_,
           Texts::tr("The general settings file %1 could not be read. It is kept as it is and will not "
                     "be saved when ZORB 3D closes; correct or delete it to save settings again.")
               .arg(path),
           LineStyle::kFailure);
  }
}

void Session::CheckDependencies() { zorb3d::CheckDependencies(state_.paths, status_); }

void Session::CopyStartFiles() { startFiles_ = zorb3d::CopyStartFiles(state_.paths); }

void Session::Close() {
  if (closed_) return;
  // Set before any work, so a second call, or one after an early return or a throw, does nothing.
  closed_ = true;
  const WorkspacePaths& paths = state_.paths;
  const RuntimeState& rt = state_.runtime;
  if (paths.AppDir.isEmpty()) return;
  if (!rt.KeepSettingsFile) SaveGeneralSettings(GeneralSettingsPath(paths), state_.settings, state_.options, status_);
  RemoveIfExists(rt.SceneWorkPath);
  // Removed only when PackageMade is set, so a package name alone removes nothing.
  if (!rt.PackageFileName.isEmpty() && rt.PackageMade)
    RemovePackage(paths.AppDir + layout::kAssetsFolder + rt.PackageFileName);
  for (const QString& file : startFiles_) RemoveIfExists(file);
}

}  // namespace zorb3d
