#include "Minify.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "CommandRunner.h"
#include "Errors.h"
#include "FileCopy.h"
#include "WorkspaceLayout.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Minify)
};

// Milliseconds the brief status bar messages stay.
constexpr int kBriefMinifyMessage = 2500;
constexpr int kBriefRestoreMessage = 2000;
constexpr int kPageSwitchPause = 300;

// Only these extensions, in exactly this letter case, are minified.
bool IsMinifiable(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return false;
  const QString name = info.fileName();
  return name.endsWith(QLatin1String(".js")) || name.endsWith(QLatin1String(".html")) ||
         name.endsWith(QLatin1String(".htm"));
}

QString CleanPath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The backup of a file not logged yet: the backup folder + its name, or + "name (2).ext" and so
// on when another logged file already has that backup.
QString FreeBackupPath(const MinifyState& minify, const QString& folder, const QString& source) {
  const QString name = QFileInfo(source).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  const QString base = dot <= 0 ? name : name.left(dot);
  const QString extension = dot <= 0 ? QString() : name.mid(dot);
  auto taken = [&minify](const QString& path) {
    for (const TJMINLOG& record : minify.MinifyLog)
      if (record.BackupPath == path) return true;
    return false;
  };
  QString candidate = folder + name;
  for (int k = 2; taken(candidate); ++k) candidate = folder + base + QStringLiteral(" (%1)").arg(k) + extension;
  return candidate;
}

// Copies the file to its backup; throws Error when the copy is not in place.
void CopyToBackup(const QString& source, const QString& backup) {
  QDir().mkpath(QFileInfo(backup).absolutePath());
  CopyFileReplacing(source, backup);
}

QString OutputPath(const PublisherState& state) { return state.paths.AppDir + layout::kMinifyOutput; }

}  // namespace

QString MinifyCommandText(const QString& minifierPath, const QString& path, const QString& outputPath) {
  return minifierPath + QStringLiteral(" <\"") + path + QStringLiteral("\"> \"") + outputPath + u'"';
}

void BackupForRestore(PublisherState& state, const QString& path) {
  const QString source = CleanPath(path);
  for (const TJMINLOG& record : state.minify.MinifyLog) {
    if (record.SourcePath == source) {  // its first backup holds the original text
      state.minify.MinifyLog.push_back(record);
      return;
    }
  }
  const QString backup = FreeBackupPath(state.minify, state.paths.AppDir + layout::kBackupFolder, source);
  CopyToBackup(source, backup);
  state.minify.MinifyLog.push_back({backup, source});
}

bool MinifyFile(MinifyHost& host, const QString& path) {
  PublisherState& s = host.state;
  MinifyState& m = s.minify;
  StatusChannels& status = host.status;
  const int n = m.MinifyTotal - m.MinifyRemaining + 1;
  const QString output = OutputPath(s);
  bool minified = false;
  try {
    host.viewer.SelectPage(kSourcePage);
    host.pauses.Pause(kPageSwitchPause);
    if (m.MinifyRemaining == m.MinifyTotal) status.ReportStatus(QString(), true, false, kBlack);
    status.ReportStatus(Texts::tr("Minifying Data File ") + QString::number(n) + QStringLiteral(": ") + path, false,
                        false, kBlack);
    status.SetProgress(0, 100, kProgressMarquee);
    s.runner.RunnerWorkDir = QStringLiteral("/");
    s.runner.ConverterCommand = MinifyCommandText(s.paths.MinifierPath, path, output);
    const Command command{s.paths.MinifierPath, {}, path, output};
    if (!RunCommand(s.runner, command)) {
      errno = EBUSY;
      throw Error(QString());
    }
    s.runner.RunnerDone = false;
    if (s.runner.RunnerExitCode != 0) {
      status.ReportStatus(
          Texts::tr("File ") + QString::number(n) + u' ' + QString::fromLocal8Bit(s.runner.RunnerOutput).trimmed(),
          false, true, kRed);
    } else {
      CopyFileReplacing(output, path);
      status.ReportStatus(Texts::tr("Minification Succesful"), false, true, kBlue);
      minified = true;
    }
    status.SetProgress(100, 100, kProgressNormal);
  } catch (const std::exception&) {
    const int code = errno;
    status.SetProgress(100, 100, kProgressNormal);
    status.ReportStatus(Texts::tr("Minification Failed: "), false, true, kRed);
    status.ShowSystemError(code);
  }
  QFile::remove(output);
  --m.MinifyRemaining;
  status.ReportStatus(QString(), false, false, kBlack);
  return minified;
}

MinifyOutcome MinifyChecked(MinifyHost& host, const QList<MinifyListEntry>& entries) {
  PublisherState& s = host.state;
  const BusyGuard busy(s.busy, Texts::tr("Please wait until the files have been minified"));
  if (!busy.Held()) {
    host.status.SetStatusBar(s.busy.Hint());
    return MinifyOutcome::Busy;
  }
  if (entries.isEmpty()) {
    ShowBriefly(host.status, host.pauses, Texts::tr("Nothing to Minify"), kBriefMinifyMessage);
    return MinifyOutcome::NothingListed;
  }
  s.minify.MinifyRemaining = int(std::count_if(entries.begin(), entries.end(), [](auto& e) { return e.checked; }));
  if (s.minify.MinifyRemaining == 0) {
    ShowBriefly(host.status, host.pauses, Texts::tr("Nothing Selected"), kBriefMinifyMessage);
    return MinifyOutcome::NothingChecked;
  }
  s.minify.MinifyTotal = s.minify.MinifyRemaining;
  bool processed = false;
  for (const MinifyListEntry& entry : entries) {
    if (!entry.checked || !IsMinifiable(entry.path)) continue;
    processed = true;
    try {
      BackupForRestore(s, entry.path);
    } catch (const std::exception&) {  // no backup: the file is left as it is
      const int code = errno;
      host.status.ReportStatus(Texts::tr("Minification Failed: "), false, true, kRed);
      host.status.ShowSystemError(code);
      --s.minify.MinifyRemaining;
      continue;
    }
    MinifyFile(host, entry.path);
  }
  if (!processed) {
    ShowBriefly(host.status, host.pauses, Texts::tr("No .js Nor .html Files Selected for Minification"),
                kBriefMinifyMessage);
    return MinifyOutcome::NoScriptChecked;
  }
  return MinifyOutcome::Minified;
}

int RestoreMinified(MinifyHost& host) {
  PublisherState& s = host.state;
  const BusyGuard busy(s.busy, Texts::tr("Please wait until the files have been restored"));
  if (!busy.Held()) {
    host.status.SetStatusBar(s.busy.Hint());
    return 0;
  }
  std::vector<TJMINLOG>& log = s.minify.MinifyLog;
  if (log.empty()) {
    ShowBriefly(host.status, host.pauses, Texts::tr("Nothing to Restore"), kBriefRestoreMessage);
    return 0;
  }
  std::vector<TJMINLOG> kept;  // not restored: their backups stay for the next Restore
  int restored = 0;
  for (const TJMINLOG& record : log) {
    try {
      CopyFileReplacing(record.BackupPath, record.SourcePath);
      ++restored;
    } catch (const Error&) {
      kept.push_back(record);
      host.status.ReportStatus(Texts::tr("Could Not Restore: ") + record.SourcePath, false, true, kRed);
    }
  }
  for (const TJMINLOG& record : log) {
    const bool stillNeeded = std::any_of(kept.begin(), kept.end(),
                                         [&record](const TJMINLOG& k) { return k.BackupPath == record.BackupPath; });
    if (!stillNeeded && QFileInfo::exists(record.BackupPath)) QFile::remove(record.BackupPath);
  }
  log = std::move(kept);
  host.status.SetStatusBar(QString::number(restored) + Texts::tr(" Files Restored"));
  return restored;
}

void DeleteMinifyBackups(MinifyState& minify) {
  for (const TJMINLOG& record : minify.MinifyLog)
    if (QFileInfo::exists(record.BackupPath)) QFile::remove(record.BackupPath);
  minify.MinifyLog.clear();
}

}  // namespace zorb3d
