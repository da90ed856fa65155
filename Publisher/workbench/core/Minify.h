#pragma once
// Minify and restore: checked script files, and the inline scripts of checked pages, are run
// through the minifier after a backup copy is kept; Restore copies every backup not restored yet
// back. The log of backups lives in the backup folder, so backups outlast the session.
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

// Reads the saved log of backups into the state, once per session; entries whose backup is gone
// are dropped.
void LoadMinifyLog(PublisherState& state);

// Logs the file (by its canonical path) and copies it into the backup folder, then saves the log.
// Two files of the same name get backups of different names; a file logged before keeps its first
// backup (its original text). Throws Error, with nothing logged, when the copy or the log cannot
// be written.
void BackupForRestore(PublisherState& state, const QString& path);

// Runs the minifier over a script file, or over each inline script of a page (the rest of the page
// stays byte for byte), and replaces the file; false, with the file unchanged, when it failed.
bool MinifyFile(MinifyHost& host, const QString& path);

// The Restore button: every logged backup back over its file; a file logged more than once gets
// its first backup. Returns the number of log entries restored (0: nothing to restore, or another
// operation runs).
int RestoreMinified(MinifyHost& host);

// The minifier's command line as the user sees it; no shell runs it.
QString MinifyCommandText(const QString& minifierPath, const QString& path, const QString& outputPath);

}  // namespace zorb3d
