// Minify and restore over a stand-in minifier: backups, numbering, refusals, failures, restore.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "FakeWorkbench.h"
#include "Minify.h"
#include "RecordingStatusChannels.h"
#include "TempDir.h"

using namespace zorb3d;
using zorb3d::testing::FakeViewer;
using zorb3d::testing::TempDir;

namespace {

// Removes blanks; fails with the classic message on standard error when the input holds FAIL.
constexpr char kStandInMinifier[] =
    "#!/bin/sh\n"
    "input=$(cat)\n"
    "case \"$input\" in *FAIL*) echo 'JSMIN Error: Unterminated comment.' >&2; exit 1;; esac\n"
    "printf '%s' \"$input\" | tr -d ' '\n";

// Records what the status bar showed at each pause, and for how long.
struct RecordingPauses : Pauses {
  explicit RecordingPauses(RecordingStatusChannels& s) : status(s) {}
  void Pause(int ms) override { shown.push_back({status.statusBar, ms}); }
  RecordingStatusChannels& status;
  std::vector<std::pair<QString, int>> shown;
};

struct MinifyBench {
  TempDir dir;
  PublisherState state;
  RecordingStatusChannels status;
  FakeViewer viewer;
  RecordingPauses pauses{status};
  MinifyHost host{state, status, viewer, pauses};

  MinifyBench() {
    state.paths.AppDir = dir.path() + "ZORB3D/";
    state.paths.MinifierPath = dir.write("bin/jsmin", kStandInMinifier);
    QFile::setPermissions(state.paths.MinifierPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString Write(const QString& name, const QByteArray& text) { return dir.write("site/" + name, text); }
  QByteArray Read(const QString& path) { return TempDir::read(path); }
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
  const QString page = b.Write("page one.html", "<p> hi </p>");
  const QString upper = b.Write("SCRIPT.JS", "var c = 3;");
  b.status.ReportStatus("old line", false, false, kBlack);

  const QList<MinifyListEntry> entries{{b.dir.path() + "site/a", true},  // a folder counts but is skipped
                                       {first, true},
                                       {upper, true},
                                       {second, true},
                                       {page, true}};
  EXPECT_EQ(MinifyChecked(b.host, entries), MinifyOutcome::Minified);

  EXPECT_EQ(b.Read(first), "vara=1;");
  EXPECT_EQ(b.Read(second), "varb=2;");
  EXPECT_EQ(b.Read(page), "<p>hi</p>");
  EXPECT_EQ(b.Read(upper), "var c = 3;");
  EXPECT_EQ(b.state.minify.MinifyTotal, 5);
  EXPECT_EQ(b.state.minify.MinifyRemaining, 2);
  EXPECT_EQ(b.viewer.page, kSourcePage);
  const QStringList lines = b.status.LineTexts();
  EXPECT_FALSE(lines.contains("old line"));  // cleared before the first file
  EXPECT_EQ(lines.front(), "Minifying Data File 1: " + first);
  EXPECT_TRUE(lines.contains("Minifying Data File 3: " + page));
  EXPECT_EQ(lines.count("Minification Succesful"), 3);
  EXPECT_EQ(b.state.runner.ConverterCommand,
            b.state.paths.MinifierPath + " <\"" + page + "\"> \"" + b.state.paths.AppDir + "data/jsmm\"");
  EXPECT_FALSE(QFile::exists(b.state.paths.AppDir + "data/jsmm"));

  ASSERT_EQ(b.state.minify.MinifyLog.size(), 3u);
  EXPECT_NE(b.state.minify.MinifyLog[0].BackupPath, b.state.minify.MinifyLog[1].BackupPath);
  EXPECT_EQ(b.state.minify.MinifyLog[0].BackupPath, b.state.paths.AppDir + "data/backup/app.js");

  EXPECT_EQ(RestoreMinified(b.host), 3);
  EXPECT_EQ(b.status.statusBar, "3 Files Restored");
  EXPECT_EQ(b.Read(first), "var a = 1;");
  EXPECT_EQ(b.Read(second), "var b = 2;");
  EXPECT_EQ(b.Read(page), "<p> hi </p>");
  EXPECT_TRUE(QDir(b.state.paths.AppDir + "data/backup").isEmpty());

  EXPECT_EQ(RestoreMinified(b.host), 0);
  EXPECT_EQ(b.BriefMessages().back(), std::make_pair(QString("Nothing to Restore"), 2000));
  EXPECT_EQ(b.status.statusBar, "");
}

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

TEST(Minify, AFailingMinifierLeavesTheFileAndSaysWhy) {
  MinifyBench b;
  const QString file = b.Write("broken.js", "/* FAIL");
  EXPECT_EQ(MinifyChecked(b.host, {{file, true}}), MinifyOutcome::Minified);
  EXPECT_EQ(b.Read(file), "/* FAIL");
  ASSERT_FALSE(b.status.lines.empty());
  const auto red =
      std::find_if(b.status.lines.begin(), b.status.lines.end(), [](const StatusLine& l) { return l.colour == kRed; });
  ASSERT_NE(red, b.status.lines.end());
  EXPECT_EQ(red->text, "File 1 JSMIN Error: Unterminated comment.");
  EXPECT_TRUE(red->bold);
  EXPECT_EQ(b.status.progress.back(), (ProgressCall{100, 100, kProgressNormal}));
  EXPECT_EQ(b.state.minify.MinifyLog.size(), 1u);  // Restore copies the unchanged backup back
  EXPECT_EQ(RestoreMinified(b.host), 1);
  EXPECT_EQ(b.Read(file), "/* FAIL");
}

TEST(Minify, AMissingMinifierIsReportedOnTheFileLine) {
  MinifyBench b;
  b.state.paths.MinifierPath = b.dir.path() + "none/jsmin";
  const QString file = b.Write("x.js", "var a = 1;");
  MinifyChecked(b.host, {{file, true}});
  EXPECT_EQ(b.Read(file), "var a = 1;");
  EXPECT_TRUE(b.status.LineTexts().filter(QRegularExpression("^File 1 .*jsmin")).size() == 1)
      << b.status.LineTexts().join('\n').toStdString();
}

TEST(Minify, ABusyPublisherRefusesAndCloseDeletesTheBackups) {
  MinifyBench b;
  const QString file = b.Write("x.js", "var a = 1;");
  {
    const BusyGuard other(b.state.busy, "Please wait until the import has finished");
    EXPECT_EQ(MinifyChecked(b.host, {{file, true}}), MinifyOutcome::Busy);
    EXPECT_EQ(b.status.statusBar, "Please wait until the import has finished");
  }
  MinifyChecked(b.host, {{file, true}});
  const QString backup = b.state.minify.MinifyLog.front().BackupPath;
  EXPECT_TRUE(QFile::exists(backup));
  DeleteMinifyBackups(b.state.minify);
  EXPECT_FALSE(QFile::exists(backup));
  EXPECT_TRUE(b.state.minify.MinifyLog.empty());
}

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
