#pragma once
// The workspace folder, the tool paths and the dependency check.
#include "PublisherState.h"

namespace zorb3d {

class StatusChannels;

// Chooses AppDir: documentsDir/ZORB3D/ when its settings/acs marker exists (installed layout),
// else programDir + "ZORB3D/" (local layout). Throws Error when documentsDir is empty.
void ChooseWorkspace(WorkspacePaths& paths, const QString& documentsDir, const QString& programDir);

// First start of an installed publisher: when the documents folder has no workspace yet and the
// programs come with the workspace template (<programDir>/../share/zorb3d/ZORB3D, and no local
// workspace beside them), the template is copied into <documentsDir>/ZORB3D/ (files already there
// are kept; the layout marker comes last). True when the workspace was created.
bool PrepareUserWorkspace(const QString& documentsDir, const QString& programDir);

// Sets UserNameDir from the user name ("Unknown" when empty).
void SetUserNameDir(WorkspacePaths& paths, const QString& userName);

// Sets ConverterPath, MinifierPath, BaseSceneDir and ScenePagePath for the chosen layout.
// Throws Error with the system's text when systemDir is empty in the installed layout.
void SetToolPaths(WorkspacePaths& paths, const QString& systemDir);

// True when imports may proceed; reports what is missing.
bool CheckDependencies(const WorkspacePaths& paths, StatusChannels& status);

// Copies the start page and the default texture into the workspace; failures are ignored.
// Returns the files it put in place.
QStringList CopyStartFiles(const WorkspacePaths& paths);

// The start page's working copy shown after start-up.
QString StartPagePath(const WorkspacePaths& paths);

}  // namespace zorb3d
