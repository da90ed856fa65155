#pragma once
// Minify and restore: checked script and page files are run through the minifier after a backup
// copy is kept; Restore copies every backup since the start (or the last restore) back.
#include <QList>
#include <QString>

#include "Pauses.h"
#include "PublisherState.h"
#include "StatusChannels.h"
#include "WorkbenchPorts.h"

namespace zorb3d {

struct MinifyHost {
  PublisherState& state;
  StatusChannels& status;
  ViewerPort& viewer;
  Pauses& pauses;
};

// One entry of the Minify list as shown: a file or a folder, checked or not.
struct MinifyListEntry {
  QString path;
  bool checked = false;
};

// What a press of the Minify button did.
enum class MinifyOutcome { NothingListed, NothingChecked, NoScriptChecked, Minified, Busy };

// The Minify button over the list's entries, first to last.
MinifyOutcome MinifyChecked(MinifyHost& host, const QList<MinifyListEntry>& entries);

// Logs the file and copies it into the backup folder. Two files of the same name get backups of
// different names; a file logged before keeps its first backup (its original text).
void BackupForRestore(PublisherState& state, const QString& path);

// Runs the minifier over one file and replaces the file by its output; false when it failed.
bool MinifyFile(MinifyHost& host, const QString& path);

// The Restore button: every logged backup back over its file. Returns the number restored
// (0: nothing to restore, or another operation runs).
int RestoreMinified(MinifyHost& host);

// At close: deletes the logged backups and empties the log.
void DeleteMinifyBackups(MinifyState& minify);

// The minifier's command line as the user sees it; no shell runs it.
QString MinifyCommandText(const QString& minifierPath, const QString& path, const QString& outputPath);

}  // namespace zorb3d
