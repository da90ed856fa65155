#pragma once
// The scene file commands: export the package, publish a self-contained folder, open a scene
// file through a working copy beside it and save it back.
#include <QString>
#include <QStringList>
#include <functional>

#include "FileCopy.h"
#include "PublisherState.h"

namespace zorb3d {

class EditorPort;
class StatusChannels;
class ViewerPort;

// What the scene file commands work with. The GUI passes its widgets' ports, the CLI and the
// tests consoles and fakes.
struct SceneFilesHost {
  PublisherState& state;
  StatusChannels& status;
  ViewerPort& viewer;
  EditorPort& editor;
  std::function<void(const QString&)> setCaption;  // the main window's title; may be empty
  std::function<void()> requestStructureUpdate;    // may be empty; its errors are ignored
};

// True when an export target ends with ".o3dtgz" in any letter case.
bool ExportExtensionAccepted(const QString& name);

// Copies the workspace package and its companion script to `target`, replacing what is there only
// once both copies are complete, and reports what was written. False when the package is missing
// or the copy failed (reported with the path and the system's reason; `target` is unchanged).
bool ExportPackage(SceneFilesHost& host, const QString& target);

// The Export Model command without its dialog: refuses when nothing was imported or the target's
// extension is not the package's.
bool ExportModel(SceneFilesHost& host, const QString& target);

// Copies a folder with all its contents into `destination` (created when missing). Symbolic links
// in it are not followed nor copied: they are listed in `skippedLinks`. False on any failure, a
// missing source, or a destination inside the source; `failure` then tells what failed.
bool CopyFolder(const QString& source, const QString& destination, QString* failure = nullptr,
                QStringList* skippedLinks = nullptr);

// The folder PublishScene makes for a chosen name: the name without its extension.
QString PublishedFolder(const QString& chosenName);

// Writes the published folder: page, package with its companion, shaders and o3djs. True when
// every step ran; a failing step is reported and ends the operation, leaving what it made.
bool PublishScene(SceneFilesHost& host, const QString& chosenName);

// Loads a scene file into the viewer and the editor through its "_temp.html" working copy.
bool OpenScene(SceneFilesHost& host, const QString& path);

// Writes the editor to the working copy and replaces the opened scene file with it.
bool SaveScene(SceneFilesHost& host);

// The Save Scene command: refuses without an opened scene and, unless SaveWithoutAsking is set,
// asks before the user's file is overwritten; ticking the question's check box sets it.
bool SaveSceneCommand(SceneFilesHost& host);

// Offers to keep unsaved changes before another scene is opened: an imported scene through
// `publishWithDialog` (the Publish Scene command with its dialog), an opened one by SaveScene.
void ConfirmSaveBeforeOpen(SceneFilesHost& host, const std::function<void()>& publishWithDialog);

// Offers to keep the page's unsaved changes before an operation drops them, with the same
// question. Save publishes an imported scene through `publishWithDialog` (true when it published)
// or saves an opened one. False when Save was chosen but nothing was kept (the dialog cancelled,
// the save failed): the caller then changes nothing. True without a question when nothing is unsaved.
bool OfferToSaveChanges(SceneFilesHost& host, const std::function<bool()>& publishWithDialog);

}  // namespace zorb3d
