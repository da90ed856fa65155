/*
 * Turns the editor's page into a base scene candidate in two passes over BaseSceneDir + "acbs".
 * InsertLoadPath writes the editor's lines with the first package reference put back to the
 * placeholder. InsertLargeGeometryReference then reads that file, gives the first client set-up
 * call the LargeGeometry option and writes it back, so it needs the first pass to have run. Each
 * pass reports a failed read or write on the status channels and returns false.
 */
#include "BaseSceneRewrites.h"

#include <QCoreApplication>

#include "FileNames.h"
#include "StatusChannels.h"
#include "TextFiles.h"
#include "WorkbenchPorts.h"
#include "gwsResourceManagerZ3D.h"

namespace zorb3d {
namespace {

// Gives the failure messages the translation context BaseSceneRewrites.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(BaseSceneRewrites)
};

const QString kClientCall = QStringLiteral("makeClients(initStep2");
const QString kLargeGeometryCall = QStringLiteral("makeClients(initStep2, 'LargeGeometry'");

}  // namespace

QString CandidateFile(const WorkspacePaths& paths) { return paths.BaseSceneDir + QStringLiteral("acbs"); }

bool ReplaceLoadPath(QString& line) {
  for (qsizetype dot = line.indexOf(kPackageExtension, 0, Qt::CaseInsensitive); dot >= 0;
       dot = line.indexOf(kPackageExtension, dot + 1, Qt::CaseInsensitive)) {
    // The name needs one character at least between its opening apostrophe and the dot.
    const qsizetype quote = dot >= 2 ? line.lastIndexOf(u'\'', dot - 2) : -1;
    if (quote < 0) continue;
    // Example: in "x = 'assets/car.o3dtgz';" the dot is at 15 and the apostrophe search starts at
    // 13 and finds 4, so the reference is "assets/car" plus the extension.
    const QString reference = line.mid(quote + 1, dot - quote - 1) + kPackageExtension;
    line.replace(reference, kPackagePlaceholder, Qt::CaseSensitive);
    return true;
  }
  return false;
}

bool AddLargeGeometryOption(QString& line) {
  for (qsizetype call = line.indexOf(kClientCall); call >= 0; call = line.indexOf(kClientCall, call + 1)) {
    const qsizetype arguments = call + kClientCall.size();
    const qsizetype close = line.indexOf(u')', arguments);
    if (close < 0) continue;
    // Only the text up to the ")" is replaced, so any old arguments go and the ")" stays:
    // "makeClients(initStep2);" becomes "makeClients(initStep2, 'LargeGeometry');".
    line.replace(kClientCall + line.mid(arguments, close - arguments), kLargeGeometryCall, Qt::CaseSensitive);
    return true;
  }
  return false;
}

bool RewriteFirstLine(QStringList& lines, bool (*rewrite)(QString&)) {
  for (QString& line : lines)
    if (rewrite(line)) return true;
  return false;
}

bool InsertLoadPath(const WorkspacePaths& paths, const EditorPort& editor, StatusChannels& status) {
  try {
    QStringList lines = editor.Lines();
    const bool found = RewriteFirstLine(lines, ReplaceLoadPath);
    WriteTextLines(CandidateFile(paths), lines);
    return found;
  } catch (const std::exception&) {
    status.ShowMessage(Texts::tr("Adding Load Path Failed"));
  }
  return false;
}

bool InsertLargeGeometryReference(const WorkspacePaths& paths, StatusChannels& status) {
  try {
    QStringList lines = ReadTextLines(CandidateFile(paths));
    const bool found = RewriteFirstLine(lines, AddLargeGeometryOption);
    WriteTextLines(CandidateFile(paths), lines);
    return found;
  } catch (const std::exception&) {
    status.ShowMessage(Texts::tr("Adding LargeGeometry Reference Failed"));
  }
  return false;
}

}  // namespace zorb3d
