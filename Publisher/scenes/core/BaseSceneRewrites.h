#pragma once
// The edits that turn a scene page into a base scene: its package reference becomes the
// placeholder again and its client set-up call gets the LargeGeometry option.
#include <QString>
#include <QStringList>

#include "PublisherState.h"

namespace zorb3d {

class EditorPort;
class StatusChannels;

// BaseSceneDir + "acbs": the page while it is being turned into a template.
QString CandidateFile(const WorkspacePaths& paths);

// In one line: finds the first ".o3dtgz" (any letter case) with an apostrophe at least two
// characters before it, and replaces every exact occurrence of the quoted name + ".o3dtgz" by the
// placeholder. True when such a reference was found, whether or not the line changed.
bool ReplaceLoadPath(QString& line);

// In one line: finds the first "makeClients(initStep2" followed later by ")", and replaces every
// occurrence of the call's start with the arguments before that ")" by the call with the
// LargeGeometry option. True when such a call was found.
bool AddLargeGeometryOption(QString& line);

// Applies `rewrite` to the lines, first to last, until one reports a find; true when one did.
bool RewriteFirstLine(QStringList& lines, bool (*rewrite)(QString&));

// The editor's lines with the load path rewritten, written to the candidate file (found or not).
// True when a package reference was found; false after the message "Adding Load Path Failed".
bool InsertLoadPath(const WorkspacePaths& paths, const EditorPort& editor, StatusChannels& status);

// The candidate file with the LargeGeometry option added, written back. True when a client
// set-up call was found; false after the message "Adding LargeGeometry Reference Failed".
bool InsertLargeGeometryReference(const WorkspacePaths& paths, StatusChannels& status);

}  // namespace zorb3d
