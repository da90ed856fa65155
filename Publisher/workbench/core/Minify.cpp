#include "Minify.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include "CommandRunner.h"
#include "Errors.h"
#include "FileCopy.h"
#include "PageScripts.h"
#include "ReplacingFile.h"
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

// Only these extensions, in exactly this letter case, are minified: pages script by script.
bool IsPage(const QString& path) {
  return path.endsWith(QLatin1String(".html")) || path.endsWith(QLatin1String(".htm"));
}

bool IsMinifiable(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return false;
  const QString name = info.fileName();
  return name.endsWith(QLatin1String(".js")) || IsPage(name);
}

// One file reached by different paths (a linked folder, "dir/../dir") has one name here.
QString SameFilePath(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

QString BackupFolder(const PublisherState& state) { return state.paths.AppDir + layout::kBackupFolder; }
QString LogPath(const PublisherState& state) { return state.paths.AppDir + layout::kMinifyLog; }
QString OutputPath(const PublisherState& state) { return state.paths.AppDir + layout::kMinifyOutput; }

// A red line that names the file and why: the reason alone when it names the file already.
void ReportFailure(StatusChannels& status, const QString& prefix, const QString& path, const QString& reason) {
  Report(status, prefix + (reason.contains(path) ? reason : path + QStringLiteral(": ") + reason), LineStyle::kFailure);
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw Error(Texts::tr("Cannot read %1: %2").arg(path, file.errorString()));
  return bytes;
}

// The backup of a file not logged yet: the backup folder + its name, or + "name (2).ext" and so
// on when a logged file or a file left in the folder already has that name.
QString FreeBackupPath(const MinifyState& minify, const QString& folder, const QString& source) {
  const QString name = QFileInfo(source).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  const QString base = dot <= 0 ? name : name.left(dot);
  const QString extension = dot <= 0 ? QString() : name.mid(dot);
  auto taken = [&minify](const QString& path) {
    for (const TJMINLOG& record : minify.MinifyLog)
      if (record.BackupPath == path) return true;
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
  };
  QString candidate = folder + name;
  for (int k = 2; taken(candidate); ++k) candidate = folder + base + QStringLiteral(" (%1)").arg(k) + extension;
  return candidate;
}

// Writes the log over the saved one (backups by their names in the backup folder), or removes it
// once it is empty. Throws Error when it cannot be written.
void SaveLog(const PublisherState& state) {
  const std::vector<TJMINLOG>& log = state.minify.MinifyLog;
  if (log.empty()) {
    QFile::remove(LogPath(state));
    return;
  }
  const QDir folder(BackupFolder(state));
  QJsonArray files;
  for (const TJMINLOG& record : log)
    files.append(QJsonObject{{QStringLiteral("backup"), folder.relativeFilePath(record.BackupPath)},
                             {QStringLiteral("file"), record.SourcePath}});
  WriteFileReplacing(LogPath(state), QJsonDocument(files).toJson());
}

// Runs the minifier from `input` into the output file. False, with the minifier's message on a
// red line, when it rejected the text.
bool RunMinifier(MinifyHost& host, int n, const QString& input) {
  PublisherState& s = host.state;
  const QString output = OutputPath(s);
  s.runner.RunnerWorkDir = QStringLiteral("/");
  s.runner.ConverterCommand = MinifyCommandText(s.paths.MinifierPath, input, output);
  if (!RunCommand(s.runner, Command{s.paths.MinifierPath, {}, input, output}))
    throw Error(QString::fromLocal8Bit(filewrite::Reason(EBUSY)));
  s.runner.RunnerDone = false;
  if (s.runner.RunnerExitCode == 0) return true;
  Report(host.status,
         Texts::tr("File ") + QString::number(n) + u' ' + QString::fromLocal8Bit(s.runner.RunnerOutput).trimmed(),
         LineStyle::kFailure);
  return false;
}

// The minified text of one script of a page, passed to the minifier in a file of its own; nullopt
// when the minifier rejected it.
std::optional<QByteArray> MinifiedScript(MinifyHost& host, int n, QByteArrayView text) {
  const QString pattern = host.state.paths.AppDir + layout::kMinifyInput;
  QDir().mkpath(QFileInfo(pattern).absolutePath());
  QTemporaryFile input(pattern);  // created new, removed when done
  if (!input.open()) throw Error(Texts::tr("Cannot write %1: %2").arg(input.fileTemplate(), input.errorString()));
  if (const int error = filewrite::WriteAll(input.handle(), text.data(), std::size_t(text.size())))
    throw Error(WriteFailureText(input.fileName(), error));
  if (!RunMinifier(host, n, input.fileName())) return std::nullopt;
  return ReadBytes(OutputPath(host.state));
}

// The script is replaced in place: it keeps its permissions.
bool MinifyScriptFile(MinifyHost& host, int n, const QString& path) {
  if (!RunMinifier(host, n, path)) return false;
  WriteFileReplacing(path, ReadBytes(OutputPath(host.state)));
  return true;
}

// Only the page's scripts change; one the minifier rejects leaves the page as it is, and a result
// that would change how the page is read keeps its script's text.
bool MinifyPage(MinifyHost& host, int n, const QString& path) {
  const QByteArray page = ReadBytes(path);
  QByteArray result;
  qsizetype copied = 0;
  for (const ScriptText& script : FindPageScripts(page)) {
    const QByteArrayView text(page.constData() + script.start, script.length);
    const std::optional<QByteArray> minified = MinifiedScript(host, n, text);
    if (!minified) return false;
    result.append(page.constData() + copied, script.start - copied);
    result.append(FitsScriptElement(*minified) ? QByteArrayView(*minified) : text);
    copied = script.start + script.length;
  }
  result.append(page.constData() + copied, page.size() - copied);
  WriteFileReplacing(path, result);
  return true;
}

}  // namespace

QString MinifyCommandText(const QString& minifierPath, const QString& path, const QString& outputPath) {
  return minifierPath + QStringLiteral(" <\"") + path + QStringLiteral("\"> \"") + outputPath + u'"';
}

void LoadMinifyLog(PublisherState& state) {
  MinifyState& m = state.minify;
  if (m.LogLoaded) return;
  m.LogLoaded = true;
  QFile file(LogPath(state));
  if (!file.open(QIODevice::ReadOnly)) return;
  const QString folder = BackupFolder(state);
  std::vector<TJMINLOG> saved;
  for (const QJsonValue entry : QJsonDocument::fromJson(file.readAll()).array()) {
    const QString name = entry[QLatin1String("backup")].toString();
    const QString source = entry[QLatin1String("file")].toString();
    if (name.isEmpty() || name.contains(u'/') || source.isEmpty() || !QFileInfo(folder + name).isFile()) continue;
    saved.push_back({folder + name, source});
  }
  m.MinifyLog.insert(m.MinifyLog.begin(), saved.begin(), saved.end());
}

void BackupForRestore(PublisherState& state, const QString& path) {
  LoadMinifyLog(state);
  std::vector<TJMINLOG>& log = state.minify.MinifyLog;
  const QString source = SameFilePath(path);
  const auto first =
      std::find_if(log.begin(), log.end(), [&source](const TJMINLOG& record) { return record.SourcePath == source; });
  QString copied;
  if (first != log.end()) {  // its first backup holds the original text
    log.push_back(TJMINLOG(*first));
  } else {
    const QString backup = FreeBackupPath(state.minify, BackupFolder(state), source);
    QDir().mkpath(QFileInfo(backup).absolutePath());
    CopyFileReplacing(source, backup);
    log.push_back({backup, source});
    copied = backup;
  }
  try {
    SaveLog(state);
  } catch (const Error&) {  // a backup the next session would not know of is of no use
    log.pop_back();
    if (!copied.isEmpty()) QFile::remove(copied);
    throw;
  }
}

bool MinifyFile(MinifyHost& host, const QString& path) {
  PublisherState& s = host.state;
  MinifyState& m = s.minify;
  StatusChannels& status = host.status;
  const int n = m.MinifyTotal - m.MinifyRemaining + 1;
  bool minified = false;
  try {
    host.viewer.SelectPage(kSourcePage);
    host.pauses.Pause(kPageSwitchPause);
    if (m.MinifyRemaining == m.MinifyTotal) ClearStatusBox(status);
    Report(status, Texts::tr("Minifying Data File ") + QString::number(n) + QStringLiteral(": ") + path);
    status.SetProgress(0, 100, kProgressMarquee);
    minified = IsPage(path) ? MinifyPage(host, n, path) : MinifyScriptFile(host, n, path);
    if (minified) Report(status, Texts::tr("Minification Succesful"), LineStyle::kDone);
    status.SetProgress(100, 100, kProgressNormal);
  } catch (const std::exception& failure) {
    const auto* error = dynamic_cast<const Error*>(&failure);
    status.SetProgress(100, 100, kProgressNormal);
    ReportFailure(status, Texts::tr("Minification Failed: "), path,
                  error ? error->text() : QString::fromLocal8Bit(failure.what()));
  }
  QFile::remove(OutputPath(s));
  --m.MinifyRemaining;
  Report(status, QString());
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
    } catch (const Error& error) {  // no backup: the file is left as it is
      ReportFailure(host.status, Texts::tr("Minification Failed: "), entry.path, error.text());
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
  LoadMinifyLog(s);
  std::vector<TJMINLOG>& log = s.minify.MinifyLog;
  if (log.empty()) {
    ShowBriefly(host.status, host.pauses, Texts::tr("Nothing to Restore"), kBriefRestoreMessage);
    return 0;
  }
  // Each file gets its first backup; its later entries share that backup's outcome.
  QHash<QString, bool> restoredFiles;
  std::vector<TJMINLOG> kept;  // not restored: their backups stay for the next Restore
  int restored = 0;
  for (const TJMINLOG& record : log) {
    auto file = restoredFiles.find(record.SourcePath);
    if (file == restoredFiles.end()) {
      bool copied = true;
      try {
        CopyFileReplacing(record.BackupPath, record.SourcePath);
      } catch (const Error& error) {
        copied = false;
        ReportFailure(host.status, Texts::tr("Could Not Restore: "), record.SourcePath, error.text());
      }
      file = restoredFiles.insert(record.SourcePath, copied);
    }
    if (*file) {
      ++restored;
    } else {
      kept.push_back(record);
    }
  }
  const std::vector<TJMINLOG> done = std::exchange(log, std::move(kept));
  try {
    SaveLog(s);
  } catch (const Error& error) {  // the saved log lists backups about to go: the next session skips them
    Report(host.status, error.text(), LineStyle::kFailure);
  }
  for (const TJMINLOG& record : done) {
    const bool stillNeeded =
        std::any_of(log.begin(), log.end(), [&record](const TJMINLOG& k) { return k.BackupPath == record.BackupPath; });
    if (!stillNeeded && QFileInfo::exists(record.BackupPath)) QFile::remove(record.BackupPath);
  }
  host.status.SetStatusBar(QString::number(restored) + Texts::tr(" Files Restored"));
  return restored;
}

}  // namespace zorb3d
