// Minify and restore over a stand-in minifier: backups, numbering, refusals, failures, restore,
// pages, backups kept across sessions, one file reached by two paths, and a full disk.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

#include "FakeWorkbench.h"
#include "FileSizeLimit.h"
#include "Minify.h"
#include "PageScripts.h"
#include "RecordingStatusChannels.h"
#include "TempDir.h"

using namespace zorb3d;
using zorb3d::testing::FakeViewer;
using zorb3d::testing::FileSizeLimit;
using zorb3d::testing::TempDir;

namespace {

// Removes blanks; fails with the classic message on standard error when the input holds FAIL;
// writes 16 KiB more than its input, past any file size limit, when it holds GROW.
constexpr char kStandInMinifier[] =
    "#!/bin/sh\n"
    "input=$(cat)\n"
    "case \"$input\" in *FAIL*) echo 'JSMIN Error: Unterminated comment.' >&2; exit 1;; esac\n"
    "case \"$input\" in *GROW*) ulimit -f unlimited; printf '%s' \"$input\"; head -c 16384 /dev/zero; exit 0;; esac\n"
    "printf '%s' \"$input\" | tr -d ' '\n";

// Records what the status bar showed at each pause, and for how long.
struct RecordingPauses : Pauses {
  // The status channel is kept by reference so that each pause can record the status bar text
  // shown at that moment.
  explicit RecordingPauses(RecordingStatusChannels& s) : status(s) {}
  // No real waiting happens. Each call stores the current status bar text together with the length
  // of the pause, so tests finish at once and can still check timed messages.
  void Pause(int ms) override { shown.push_back({status.statusBar, ms}); }
  // This is borrowed, not owned. In MinifyBench it is declared before the pauses member, so it is
  // built first and outlives it.
  RecordingStatusChannels& status;
  // There is one entry per Pause call, in call order, and entries with empty text are included.
  std::vector<std::pair<QString, int>> shown;
};

// Members are built in declaration order. pauses binds to status, and host binds to state, status,
// viewer and pauses, so moving host above any of them would bind references to members not yet
// built.
struct MinifyBench {
  TempDir dir;
  PublisherState state;
  RecordingStatusChannels status;
  FakeViewer viewer;
  RecordingPauses pauses{status};
  MinifyHost host{state, status, viewer, pauses};

  // AppDir is pointed at a ZORB3D/ folder inside the temporary directory. The shell script above
  // is written as the minifier.
  MinifyBench() {
    state.paths.AppDir = dir.path() + "ZORB3D/";
    state.paths.MinifierPath = dir.write("bin/jsmin", kStandInMinifier);
    // Without the owner-execute bit, the script could not be launched as a program.
    QFile::setPermissions(state.paths.MinifierPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // Test files all go under site/, which keeps them apart from AppDir and its data/backup folder.
  QString Write(const QString& name, const QByteArray& text) { return dir.write("site/" + name, text); }
  QByteArray Read(const QString& path) { return TempDir::read(path); }
  // Backups and minify.log are expected to sit here.
  QString BackupFolder() const { return state.paths.AppDir + "data/backup/"; }
  // This collects the texts of red status lines in order, so a test can require exactly one error
  // line and nothing else.
  QStringList RedLines() const {
    QStringList red;
    for (const StatusLine& line : status.lines)
      if (line.colour == kRed) red << line.text;
    return red;
  }
  // Pauses taken while the status bar was empty are dropped. What remains are the timed messages,
  // such as ("Nothing to Restore", 2000).
  QList<std::pair<QString, int>> BriefMessages() const {
    QList<std::pair<QString, int>> out;
    for (const auto& [text, ms] : pauses.shown)
      if (!text.isEmpty()) out.push_back({text, ms});
    return out;
  }
};

}  // namespace

TEST(Minify, SameNamedFilesAreMinifiedAndRestoredEachToItsOwnText) {
  MinifyBench b;
  const QString first = b.Write("a/app.js", "var a = 1;");
  const QString second = b.Write("b/app.js", "var b = 2;");
  const QString page = b.Write("page one.html", "<p> hi </p><script> var p = 0; </script>");
  const QString upper = b.Write("SCRIPT.JS", "var c = 3;");
  // This line is written before the run so the test can show that minifying clears the old status
  // lines first.
  b.status.ReportStatus("old line", false, false, kBlack);

  // Five entries are listed. Three of them get minified: first, second and page. The folder and
  // SCRIPT.JS are counted but left over, which is why MinifyTotal is 5 and MinifyRemaining is 2.
  const QList<MinifyListEntry> entries{{b.dir.path() + "site/a", true},  // a folder counts but is skipped
                                       {first, true},
                                       {upper, true},
                                       {second, true},
                                       {page, true}};
  EXPECT_EQ(MinifyChecked(b.host, entries), MinifyOutcome::Minified);

  EXPECT_EQ(b.Read(first), "vara=1;");
  EXPECT_EQ(b.Read(second), "varb=2;");
  EXPECT_EQ(b.Read(page), "<p> hi </p><script>varp=0;</script>");
  EXPECT_EQ(b.Read(upper), "var c = 3;");
  EXPECT_EQ(b.state.minify.MinifyTotal, 5);
  EXPECT_EQ(b.state.minify.MinifyRemaining, 2);
  EXPECT_EQ(b.viewer.page, kSourcePage);
  const QStringList lines = b.status.LineTexts();
  EXPECT_FALSE(lines.contains("old line"));  // cleared before the first file
  // Only minified files take a number. In this run, first is File 1, second is File 2 and page is
  // File 3, while the folder and SCRIPT.JS take none.
  EXPECT_EQ(lines.front(), "Minifying Data File 1: " + first);
  EXPECT_TRUE(lines.contains("Minifying Data File 3: " + page));
  EXPECT_EQ(lines.count("Minification Succesful"), 3);
  // A page's script goes to the minifier in a file of its own, gone afterwards like the output.
  const QRegularExpression pageCommand("^" + QRegularExpression::escape(b.state.paths.MinifierPath + " <\"") + "(" +
                                       QRegularExpression::escape(b.state.paths.AppDir + "data/") + "jsmi-\\w+)" +
                                       QRegularExpression::escape("\"> \"" + b.state.paths.AppDir + "data/jsmm\"") +
                                       "$");
  // The last command run is the page's. It feeds a jsmi- file in data/ to the minifier and writes
  // data/jsmm, with both paths quoted. Capture 1 is that input file, which must be gone
  // afterwards.
  const QRegularExpressionMatch command = pageCommand.match(b.state.runner.ConverterCommand);
  ASSERT_TRUE(command.hasMatch()) << b.state.runner.ConverterCommand.toStdString();
  EXPECT_FALSE(QFile::exists(command.captured(1)));
  EXPECT_FALSE(QFile::exists(b.state.paths.AppDir + "data/jsmm"));

  // There is one log entry per minified file, and the page counts as one.
  ASSERT_EQ(b.state.minify.MinifyLog.size(), 3u);
  // Same-named files get different backup paths. The first one keeps the plain name app.js.
  EXPECT_NE(b.state.minify.MinifyLog[0].BackupPath, b.state.minify.MinifyLog[1].BackupPath);
  EXPECT_EQ(b.state.minify.MinifyLog[0].BackupPath, b.state.paths.AppDir + "data/backup/app.js");

  // The return value is the number of files copied back, and the status bar shows that count.
  EXPECT_EQ(RestoreMinified(b.host), 3);
  EXPECT_EQ(b.status.statusBar, "3 Files Restored");
  EXPECT_EQ(b.Read(first), "var a = 1;");
  EXPECT_EQ(b.Read(second), "var b = 2;");
  EXPECT_EQ(b.Read(page), "<p> hi </p><script> var p = 0; </script>");
  // Every backup is removed once it has been restored.
  EXPECT_TRUE(QDir(b.state.paths.AppDir + "data/backup").isEmpty());

  // With nothing left in the log, the second restore shows a brief 2000 ms message and leaves the
  // status bar blank.
  EXPECT_EQ(RestoreMinified(b.host), 0);
  EXPECT_EQ(b.BriefMessages().back(), std::make_pair(QString("Nothing to Restore"), 2000));
  EXPECT_EQ(b.status.statusBar, "");
}

// Each row is a way of having nothing to minify. Each one must yield its own outcome and exactly
// one 2500 ms message, and must leave the file untouched with nothing logged.
TEST(Minify, NothingToDoIsSaidBriefly) {
  struct Row {
    const char* name;
    bool listed, checked, scriptName;
    MinifyOutcome outcome;
    const char* message;
  };
  const Row rows[] = {
      {"empty list", false, false, false, MinifyOutcome::NothingListed, "Nothing to Minify"},
      {"nothing checked", true, false, true, MinifyOutcome::NothingChecked, "Nothing Selected"},
      {"only SCRIPT.JS", true, true, false, MinifyOutcome::NoScriptChecked,
       "No .js Nor .html Files Selected for Minification"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MinifyBench b;
    // Only the last row uses the upper-case name, which the code does not take as a script even
    // when it is checked.
    const QString file = b.Write(row.scriptName ? "script.js" : "SCRIPT.JS", "var a = 1;");
    QList<MinifyListEntry> entries;
    if (row.listed) entries.push_back({file, row.checked});
    EXPECT_EQ(MinifyChecked(b.host, entries), row.outcome);
    ASSERT_EQ(b.BriefMessages().size(), 1);
    EXPECT_EQ(b.BriefMessages().front(), std::make_pair(QString(row.message), 2500));
    EXPECT_EQ(b.status.statusBar, "");
    EXPECT_EQ(b.Read(file), "var a = 1;");
    EXPECT_TRUE(b.state.minify.MinifyLog.empty());
  }
}

// The second run backs up text that is already minified. Restoring both log entries must still end
// with the first run's original and not with that second backup.
TEST(Minify, AFileMinifiedTwiceIsRestoredToItsOriginal) {
  MinifyBench b;
  const QString file = b.Write("twice.js", "var a = 1 ;");
  MinifyChecked(b.host, {{file, true}});
  MinifyChecked(b.host, {{file, true}});
  EXPECT_EQ(b.state.minify.MinifyLog.size(), 2u);
  EXPECT_EQ(RestoreMinified(b.host), 2);
  EXPECT_EQ(b.status.statusBar, "2 Files Restored");
  EXPECT_EQ(b.Read(file), "var a = 1 ;");
}

// Input holding FAIL makes the script exit with status 1 and put its message on standard error.
// The run as a whole still counts as Minified.
TEST(Minify, AFailingMinifierLeavesTheFileAndSaysWhy) {
  MinifyBench b;
  const QString file = b.Write("broken.js", "/* FAIL");
  EXPECT_EQ(MinifyChecked(b.host, {{file, true}}), MinifyOutcome::Minified);
  EXPECT_EQ(b.Read(file), "/* FAIL");
  ASSERT_FALSE(b.status.lines.empty());
  const auto red =
      std::find_if(b.status.lines.begin(), b.status.lines.end(), [](const StatusLine& l) { return l.colour == kRed; });
  ASSERT_NE(red, b.status.lines.end());
  // The red line is "File " plus the file's number, followed by the minifier's error output.
  EXPECT_EQ(red->text, "File 1 JSMIN Error: Unterminated comment.");
  EXPECT_TRUE(red->bold);
  // Progress still reaches 100 of 100 in the normal state after a failure.
  EXPECT_EQ(b.status.progress.back(), (ProgressCall{100, 100, kProgressNormal}));
  EXPECT_EQ(b.state.minify.MinifyLog.size(), 1u);  // Restore copies the unchanged backup back
  EXPECT_EQ(RestoreMinified(b.host), 1);
  EXPECT_EQ(b.Read(file), "/* FAIL");
}

// The minifier path points into a folder that does not exist. The error is expected on a single
// line that starts with "File 1 " and names jsmin.
TEST(Minify, AMissingMinifierIsReportedOnTheFileLine) {
  MinifyBench b;
  b.state.paths.MinifierPath = b.dir.path() + "none/jsmin";
  const QString file = b.Write("x.js", "var a = 1;");
  MinifyChecked(b.host, {{file, true}});
  EXPECT_EQ(b.Read(file), "var a = 1;");
  EXPECT_TRUE(b.status.LineTexts().filter(QRegularExpression("^File 1 .*jsmin")).size() == 1)
      << b.status.LineTexts().join('\n').toStdString();
}

// While the guard holds state.busy, MinifyChecked returns Busy and shows the guard's message. The
// guard is released only when `other` leaves scope at the end of the test.
TEST(Minify, ABusyPublisherRefuses) {
  MinifyBench b;
  const QString file = b.Write("x.js", "var a = 1;");
  const BusyGuard other(b.state.busy, "Please wait until the import has finished");
  EXPECT_EQ(MinifyChecked(b.host, {{file, true}}), MinifyOutcome::Busy);
  EXPECT_EQ(b.status.statusBar, "Please wait until the import has finished");
  EXPECT_EQ(b.Read(file), "var a = 1;");
}

// This runs the staged minifier on a real library file in a folder whose name has a blank, next to
// a file with an unterminated string. The library file must shrink by more than half. The broken
// file is reported as File 2 and left as it was, yet both files are backed up, so the restore
// count is 2.
TEST(Minify, TheShippedMinifierMinifiesAFileWhosePathHoldsBlanks) {
  MinifyBench b;
  b.state.paths.MinifierPath = QString(ZORB3D_STAGE_DIR) + "/norvane/ZORB3D/jsmin/jsmin";
  const QByteArray original = TempDir::read(QString(ZORB3D_CORPUS_DIR) + "/js/es5/underscore-umd-1.13.8.js");
  ASSERT_FALSE(original.isEmpty());
  const QString file = b.Write("my scripts/under score.js", original);
  const QString broken = b.Write("my scripts/broken.js", "var s = 'no end;\n");
  EXPECT_EQ(MinifyChecked(b.host, {{file, true}, {broken, true}}), MinifyOutcome::Minified);

  const QByteArray minified = b.Read(file);
  EXPECT_LT(minified.size(), original.size() / 2);
  EXPECT_FALSE(minified.contains("\n\n"));
  EXPECT_TRUE(b.status.LineTexts().contains("File 2 JSMIN Error: Unterminated string literal."))
      << b.status.LineTexts().join('\n').toStdString();
  EXPECT_EQ(b.Read(broken), "var s = 'no end;\n");
  EXPECT_EQ(RestoreMinified(b.host), 2);
  EXPECT_EQ(b.Read(file), original);
}

// Only the inline text/javascript body changes. The commented-out script, the src script and the
// text/template are kept. So is the script whose blank-free form "if(x</script/..." would hold an
// end tag.
TEST(Minify, APageKeepsEveryByteButItsScripts) {
  MinifyBench b;
  const QByteArray page =
      "<!DOCTYPE html>\n<p>See http://example.org for more</p>\n<!-- <script> var c = 1; </script> -->\n"
      "<script src=\"x.js\"> </script>\n<SCRIPT type='text/javascript'>\n var a = 1;\n</SCRIPT >\n"
      "<div id=\"hint\">Drag to turn &middot; Wheel to zoom</div>\n"
      "<script>\nif (x < /script/.test(y)) go();\n</script>\n"  // minified, it would end the element
      "<script type=\"text/template\"> <b> x </b> </script>\n";
  const QString file = b.Write("page.html", page);
  MinifyChecked(b.host, {{file, true}});
  // (the stand-in drops the last line break of what it reads)
  EXPECT_EQ(b.Read(file).toStdString(), QByteArray(page).replace("\n var a = 1;\n", "\nvara=1;").toStdString());
  EXPECT_TRUE(b.status.LineTexts().contains("Minification Succesful"));
  // entryList(QDir::Files) ignores the backup subfolder. This checks that no temporary input or
  // output is left in data/.
  EXPECT_EQ(QDir(b.state.paths.AppDir + "data").entryList(QDir::Files), QStringList());

  // The first script would minify cleanly, but the second fails. The test expects the whole page
  // to stay byte for byte as it was, with one red line and no success line.
  const QByteArray rejected = "<p> a </p><script>var a = 1;</script><script>/* FAIL</script>";
  const QString other = b.Write("rejected.htm", rejected);
  MinifyChecked(b.host, {{other, true}});
  EXPECT_EQ(b.Read(other), rejected);
  EXPECT_EQ(b.RedLines(), QStringList{"File 1 JSMIN Error: Unterminated comment."});
  EXPECT_FALSE(b.status.LineTexts().contains("Minification Succesful"));
}

// Resetting state.minify stands for a restart. The backups and minify.log stay on disk, so a later
// RestoreMinified on a fresh state must read them from there.
TEST(Minify, BackupsNotRestoredOutlastTheSessionAndAreRestoredInALaterOne) {
  MinifyBench b;
  const QString script = b.Write("app.js", "var a = 1;");
  const QString page = b.Write("page.html", "<p> x </p><script> var p = 0; </script>");
  MinifyChecked(b.host, {{script, true}, {page, true}});
  ASSERT_EQ(b.Read(script), "vara=1;");

  b.state.minify = MinifyState();  // the program closed and started again
  QStringList kept = QDir(b.BackupFolder()).entryList(QDir::Files);
  kept.sort();
  EXPECT_EQ(kept, QStringList({"app.js", "minify.log", "page.html"}));
  const QString sameName = b.Write("lib/app.js", "var b = 2;");
  // script is backed up a second time, this time as minified text. lib/app.js must not overwrite
  // the kept app.js backup of script's original, even though the names match.
  MinifyChecked(b.host, {{script, true}, {sameName, true}});  // app.js is minified already
  EXPECT_EQ(b.Read(sameName), "varb=2;");

  b.state.minify = MinifyState();
  // The four entries are app.js twice, page.html and lib/app.js, all found with an empty in-memory
  // state.
  EXPECT_EQ(RestoreMinified(b.host), 4);
  EXPECT_EQ(b.status.statusBar, "4 Files Restored");
  EXPECT_EQ(b.Read(script), "var a = 1;");
  EXPECT_EQ(b.Read(page), "<p> x </p><script> var p = 0; </script>");
  EXPECT_EQ(b.Read(sameName), "var b = 2;");
  EXPECT_EQ(QDir(b.BackupFolder()).entryList(QDir::Files), QStringList());
  b.state.minify = MinifyState();
  EXPECT_EQ(RestoreMinified(b.host), 0);
}

// Each row reaches app.js a second way. The test expects one backup file, two log entries and a
// restore that yields the original.
TEST(Minify, OneFileReachedByTwoPathsIsBackedUpOnceAndRestoredToItsOriginal) {
  struct Row {
    const char* name;
    const char* link;    // made beside the site folder; nullptr: none
    const char* target;  // what the link points to
    const char* secondPath;
  };
  const Row rows[] = {
      {"linked folder", "alias", "site", "alias/app.js"},
      {"linked file", "site/alias.js", "app.js", "site/alias.js"},
      {"path written differently", nullptr, nullptr, "site/../site//app.js"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MinifyBench b;
    const QString file = b.Write("app.js", "var a = 1;");
    if (row.link) {
      // QFile::link resolves a relative target from the link's own folder. So "alias" points to
      // the site folder beside it, and "site/alias.js" points to site/app.js.
      ASSERT_TRUE(QFile::link(row.target, b.dir.path() + row.link));
    }
    MinifyChecked(b.host, {{file, true}, {b.dir.path() + row.secondPath, true}});
    EXPECT_EQ(b.Read(file), "vara=1;");
    EXPECT_EQ(b.state.minify.MinifyLog.size(), 2u);
    EXPECT_EQ(QDir(b.BackupFolder()).entryList(QDir::Files), QStringList({"app.js", "minify.log"}));
    EXPECT_EQ(RestoreMinified(b.host), 2);
    EXPECT_EQ(b.status.statusBar, "2 Files Restored");
    EXPECT_EQ(b.Read(file), "var a = 1;");
  }
}

// While the limit lives, writes over 4096 bytes are expected to fail with EFBIG's message. big is
// about 8 KB, so copying it to the backup fails. GROW makes the script lift its own limit and emit
// 16384 extra bytes, so the program's write of the result fails. In the restore row, the 8 KB
// original cannot be written back.
TEST(Minify, AFullDiskLeavesTheFileAsItWasAndSaysWhichAndWhy) {
  struct Row {
    const char* name;
    const char* file;
    QByteArray text;
    bool whenRestoring;
    const char* shown;  // the red line after the file's path or the failed write's text
  };
  const QByteArray big = "var big = '" + QByteArray(8000, 'x') + "';";
  const Row rows[] = {
      {"backup copy", "big.js", big, false, "Minification Failed: %1: Cannot write %2data/backup/big.js: %3"},
      {"script replaced", "grow.js", "var g = 'GROW';", false, "Minification Failed: Cannot write %1: %3"},
      {"page replaced", "grow.html", "<p> a </p><script>var g = 'GROW';</script>", false,
       "Minification Failed: Cannot write %1: %3"},
      {"restore", "big.js", big, true, "Could Not Restore: Cannot write %1: %3"},
  };
  // This is the system's text for EFBIG, in the local encoding, as the test expects it to appear
  // in the red line.
  const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MinifyBench b;
    const QString file = b.Write(row.file, row.text);
    if (row.whenRestoring) MinifyChecked(b.host, {{file, true}});
    // In the restore row, this is the already-minified text, which must survive the failed
    // restore.
    const QByteArray before = b.Read(file);
    // Clearing the lines here means RedLines sees only the run made under the limit.
    b.status.lines.clear();
    {
      const FileSizeLimit limit(4096);
      if (row.whenRestoring) {
        EXPECT_EQ(RestoreMinified(b.host), 0);
        EXPECT_EQ(b.status.statusBar, "0 Files Restored");
      } else {
        MinifyChecked(b.host, {{file, true}});
      }
    }
    // Whether the backup, the replacement or the restore failed, the file keeps the bytes it had
    // before the limited run.
    EXPECT_EQ(b.Read(file), before);
    const QString shown =
        QString(row.shown).replace("%1", file).replace("%2", b.state.paths.AppDir).replace("%3", tooLarge);
    EXPECT_EQ(b.RedLines(), QStringList{shown}) << b.RedLines().join('\n').toStdString();
    EXPECT_FALSE(b.status.LineTexts().contains("Minification Succesful"));
    // In every row a backup exists by now, and with room again the original text returns and the
    // backup folder empties.
    RestoreMinified(b.host);  // with room again, the file gets its text back
    EXPECT_EQ(b.Read(file), row.text);
    EXPECT_EQ(QDir(b.BackupFolder()).entryList(QDir::Files), QStringList());
  }
}

namespace {

// tests/minifier/compare-ast.js: exit code 0 when both files parse to the same syntax tree.
std::pair<int, std::string> CompareSyntaxTrees(const QString& original, const QString& minified) {
  // Standard error is merged into standard output so that one text explains a failure.
  QProcess node;
  node.setProcessChannelMode(QProcess::MergedChannels);
  node.start(QStringLiteral(NODE_EXECUTABLE), {ZORB3D_SOURCE_DIR "/tests/minifier/compare-ast.js", original, minified});
  // The wait is up to 120 seconds. A timeout returns -1.
  if (!node.waitForFinished(120000)) return {-1, "node timed out"};
  // A crash, meaning an abnormal exit, returns -2. Otherwise the script's exit code is returned,
  // with everything it printed.
  return {node.exitStatus() == QProcess::NormalExit ? node.exitCode() : -2, node.readAll().toStdString()};
}

}  // namespace

// Three pages are run through the staged minifier. The template has 1 inline script and the start
// page has none. The fixture has 2: mustache in text/javascript and the behaviour file in
// LANGUAGE=JavaScript. Its src, template and commented-out scripts do not count.
TEST(Minify, TheShippedMinifierChangesOnlyThePagesScriptsAndKeepsTheirSyntaxTrees) {
  const QByteArray fixture =
      "<!DOCTYPE html>\n<html><head>\n<script src=\"o3djs/base.js\"></script>\n<script type=\"text/javascript\">\n" +
      TempDir::read(ZORB3D_CORPUS_DIR "/js/es5/mustache-4.2.0.js") + "\n</script>\n<SCRIPT LANGUAGE=JavaScript>\n" +
      TempDir::read(ZORB3D_CORPUS_DIR "/js/fixtures/behaviour-es5.js") +
      "</SCRIPT >\n<script type=\"text/template\"><p>{{name}}  here</p></script>\n</head><body>\n"
      "<!-- <script>var hidden  =  1;</script> -->\n<p>See http://example.org for more</p>\n"
      "<a href='http://example.org/?a=1&amp;b=2'  TITLE=\"x\">link</a>\n</body></html>\n";
  // scripts is the count FindPageScripts must report for the original page. It is compared before
  // the page is walked.
  const struct {
    const char* name;
    QByteArray page;
    std::size_t scripts;
  } rows[] = {
      {"template", TempDir::read(ZORB3D_SOURCE_DIR "/data/o3dbl"), 1},
      {"start page", TempDir::read(ZORB3D_SOURCE_DIR "/data/zb"), 0},
      {"fixture", fixture, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MinifyBench b;
    b.state.paths.MinifierPath = QString(ZORB3D_STAGE_DIR) + "/norvane/ZORB3D/jsmin/jsmin";
    const QString file = b.Write("page.html", row.page);
    MinifyChecked(b.host, {{file, true}});
    EXPECT_TRUE(b.status.LineTexts().contains("Minification Succesful"));
    const QByteArray result = b.Read(file);
    const std::vector<ScriptText> scripts = FindPageScripts(row.page);
    ASSERT_EQ(scripts.size(), row.scripts);
    // The page's own bytes up to each script, then the script minified up to its end tag.
    qsizetype from = 0;
    qsizetype at = 0;
    for (const ScriptText& script : scripts) {
      const QByteArray before = row.page.mid(from, script.start - from);
      // The bytes between scripts must be copied unchanged to the matching place in the result.
      ASSERT_EQ(result.mid(at, before.size()), before);
      at += before.size();
      // Lower-casing lets an end tag such as "</SCRIPT >" be found too. The minified body runs
      // from `at` up to that tag.
      const qsizetype end = result.toLower().indexOf("</script", at);
      ASSERT_GT(end, at);
      const QByteArray minified = result.mid(at, end - at);
      const QByteArray original = row.page.mid(script.start, script.length);
      EXPECT_LT(minified.size(), original.size());
      const auto [code, said] =
          CompareSyntaxTrees(b.dir.write("original.js", original), b.dir.write("minified.js", minified));
      EXPECT_EQ(code, 0) << said;
      from = script.start + script.length;
      at = end;
    }
    // Everything after the last script, including its end tag, must match.
    EXPECT_EQ(result.mid(at), row.page.mid(from));
    // A page counts as one restore, however many scripts it held.
    EXPECT_EQ(RestoreMinified(b.host), 1);
    EXPECT_EQ(b.Read(file), row.page);
  }
}
