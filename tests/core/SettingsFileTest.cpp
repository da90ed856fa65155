/*
 * Tests the general settings file. FormatGeneralSettings turns a GeneralSettings and a
 * ConverterOptions into 45 CRLF lines in a fixed order, SaveGeneralSettings writes them, and
 * LoadGeneralSettings reads them back into both structures. Problems are reported through a
 * RecordingStatusChannels, and a line that is not a number raises Error. Unusual sets most fields
 * away from their start-up values, so a field that a round trip drops or swaps shows up as a
 * difference. The cases cover a missing file, texts holding line breaks, a file that ends early,
 * out-of-range axis choices, a size limit, a missing folder and a directory where the file
 * belongs.
 */
#include <gtest/gtest.h>

#include "ConverterOptions.h"
#include "Errors.h"
#include "FileSizeLimit.h"
#include "RecordingStatusChannels.h"
#include "SettingsFile.h"
#include "TempDir.h"

using namespace zorb3d;
using zorb3d::testing::FileSizeLimit;
using zorb3d::testing::TempDir;

namespace {

// The two structures that share one settings file; every save and load here passes both together.
struct Values {
  GeneralSettings settings;
  ConverterOptions options;
};

// Start-up values: GeneralSettings as constructed and ConverterOptions after
// ResetConverterOptions. The first test shows what that means, for example PrettyPrint and
// NormalizeData on and the colour and axis indexes at zero.
Values StartUpValues() {
  Values v;
  ResetConverterOptions(v.options);
  return v;
}

Values Unusual() {
  Values v;
  v.settings.LanguageIndex = 2;
  v.settings.ScriptStyle = 5;
  v.settings.SaveWithoutAsking = true;
  v.options.ConverterSwitches = "-pretty-print ";
  v.options.NoBaseScene = true;
  v.options.AutoExportPackage = true;
  v.options.NoConditions = true;
  v.options.JsonOnly = false;
  v.options.PrettyPrint = true;
  v.options.KeepMaterials = true;
  v.options.KeepFilters = false;
  v.options.NoBinary = true;
  v.options.PathOption1Set = true;
  // Blanks at the start and end of texts check that neither saving nor loading trims them.
  v.options.PathOption1 = "  leading and trailing  ";
  v.options.PathOption2 = "/some path/with spaces";
  v.options.UpAxisSet = true;
  v.options.UpAxisChoice = 3;
  v.settings.PublishOption1 = " p1";
  v.settings.PublishOption2 = "p2 ";
  v.settings.UseUserBaseScene = true;
  v.settings.UserBaseSceneFile = "my scene.html";
  v.options.ModelColorRed = 12;
  v.options.ModelColorGreen = 220;
  v.options.ModelColorBlue = 255;
  // The fields are in use, checked, path, name, extra. Entries 0 and 2 are in use and the others
  // keep their defaults, which gives the unused-entry line checked in the format test.
  v.settings.WebBrowserList[0] = {true, false, "/usr/bin/firefox", "Firefox", "", 0};
  v.settings.WebBrowserList[2] = {true, true, "/opt/my browser/run", "My Browser", "--flag", 0};
  v.settings.CommentStyle = 3;
  v.options.ReverseTriangles = true;
  v.options.ModelColorIndex = 4;
  return v;
}

// Splits on LF and drops the empty piece after the final break, so each element keeps its trailing
// CR and 45 lines give 45 elements, not 46.
QList<QByteArray> Lines(const QByteArray& file) {
  QList<QByteArray> lines = file.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

TEST(SettingsFile, FirstStartWithoutFileShowsErrorAndKeepsStartUpValues) {
  TempDir dir;
  RecordingStatusChannels status;
  Values v = StartUpValues();
  // With no file, loading returns false and reports exactly one error, and the values passed in
  // keep their start-up values.
  EXPECT_FALSE(LoadGeneralSettings(dir.file("settings/zgsf"), v.settings, v.options, status));
  EXPECT_EQ(status.errors, QStringList{"Could Not Load General Settings File"});
  EXPECT_EQ(v.settings.LanguageIndex, 0);
  EXPECT_TRUE(v.options.PrettyPrint);
  EXPECT_TRUE(v.options.NormalizeData);
  EXPECT_EQ(v.options.UpAxisChoice, 0);
  EXPECT_EQ(v.options.ModelColorIndex, 0);
  EXPECT_EQ(v.options.ModelColorRed + v.options.ModelColorGreen + v.options.ModelColorBlue, 0);
}

TEST(SettingsFile, WritesFortyFiveCrLfLinesInTableOrder) {
  const QByteArray file = FormatGeneralSettings(Unusual().settings, Unusual().options);
  const QList<QByteArray> lines = Lines(file);
  ASSERT_EQ(lines.size(), 45);
  for (const QByteArray& line : lines) EXPECT_TRUE(line.endsWith('\r'));
  // Indexes count from zero. Index 0 holds LanguageIndex 2, index 2 holds SaveWithoutAsking
  // written as 1, and off flags are written as -1, as index 7 shows for JsonOnly.
  EXPECT_EQ(lines[0], "2\r");
  EXPECT_EQ(lines[2], "1\r");
  EXPECT_EQ(lines[3], "-pretty-print \r");
  EXPECT_EQ(lines[7], "-1\r");  // JsonOnly off
  EXPECT_EQ(lines[13], "  leading and trailing  \r");
  EXPECT_EQ(lines[17], "3\r");
  // MinifyOnPublish is not set in Unusual, so it is written as its off value, -1.
  EXPECT_EQ(lines[18], "-1\r");  // MinifyOnPublish
  // From index 27 each browser entry takes three lines: flags and path, then name, then extra.
  // Entry 1 starts at 30 and entry 2 at 33, and an unused entry still writes -1 -1 with an empty
  // path.
  EXPECT_EQ(lines[27], "1 -1 /usr/bin/firefox\r");
  EXPECT_EQ(lines[28], "Firefox\r");
  EXPECT_EQ(lines[30], "-1 -1 \r");  // an entry not in use
  EXPECT_EQ(lines[33], "1 1 /opt/my browser/run\r");
  // CommentStyle at index 42 and ModelColorIndex at 44 follow the browser lines; 44 is the last of
  // the 45.
  EXPECT_EQ(lines[42], "3\r");
  EXPECT_EQ(lines[44], "4\r");
}

TEST(SettingsFile, RoundTripKeepsEveryValue) {
  TempDir dir;
  RecordingStatusChannels status;
  const Values saved = Unusual();
  ASSERT_TRUE(SaveGeneralSettings(dir.file("zgsf"), saved.settings, saved.options, status));

  // Loading starts from start-up values, so a field the file failed to set would show up as a
  // mismatch.
  Values loaded = StartUpValues();
  ASSERT_TRUE(LoadGeneralSettings(dir.file("zgsf"), loaded.settings, loaded.options, status));
  EXPECT_TRUE(status.errors.isEmpty());

  for (std::size_t i = 0; i < saved.settings.WebBrowserList.size(); ++i) {
    const WebBrowserEntry& a = saved.settings.WebBrowserList[i];
    const WebBrowserEntry& b = loaded.settings.WebBrowserList[i];
    EXPECT_EQ(b.Path, a.Path) << i;
    EXPECT_EQ(b.InUse, a.InUse) << i;
    EXPECT_EQ(b.Checked, a.Checked) << i;
    EXPECT_EQ(b.Name, a.Name) << i;
    EXPECT_EQ(b.Extra, a.Extra) << i;
  }
  // Comparing the formatted bytes of both sides checks every field at once, including those
  // without an expectation of their own.
  EXPECT_EQ(FormatGeneralSettings(loaded.settings, loaded.options),
            FormatGeneralSettings(saved.settings, saved.options));
  // Trailing and surrounding blanks come back unchanged, so loading removes only the line break
  // from each line.
  EXPECT_EQ(loaded.options.ConverterSwitches, "-pretty-print ");
  EXPECT_EQ(loaded.options.PathOption1, "  leading and trailing  ");
  EXPECT_EQ(loaded.settings.UserBaseSceneFile, "my scene.html");
}

TEST(SettingsFile, SaveLoadSaveGivesTheSameBytes) {
  TempDir dir;
  RecordingStatusChannels status;
  Values v = Unusual();
  // Entry 1 is not in use yet carries a path, name and extra with surrounding blanks; entry 4 adds
  // another entry that is in use.
  v.settings.WebBrowserList[1] = {false, true, "  /opt/two blanks first", " name ", " extra ", 0};
  v.settings.WebBrowserList[4] = {true, true, "/usr/bin/chromium", "Chromium", "", 0};
  ASSERT_TRUE(SaveGeneralSettings(dir.file("zgsf"), v.settings, v.options, status));
  const QByteArray first = TempDir::read(dir.file("zgsf"));
  // Loading and saving again three times must give the first file byte for byte each round, so no
  // value drifts, for example by gaining or losing blanks.
  for (int round = 0; round < 3; ++round) {  // every start and close of the publisher
    Values loaded = StartUpValues();
    ASSERT_TRUE(LoadGeneralSettings(dir.file("zgsf"), loaded.settings, loaded.options, status));
    ASSERT_TRUE(SaveGeneralSettings(dir.file("zgsf"), loaded.settings, loaded.options, status));
    EXPECT_EQ(TempDir::read(dir.file("zgsf")), first) << "round " << round;
  }
  EXPECT_TRUE(status.errors.isEmpty());
}

TEST(SettingsFile, ATextWithALineBreakNeverReachesTheFile) {
  TempDir dir;
  RecordingStatusChannels status;
  const Values good = Unusual();
  ASSERT_TRUE(SaveGeneralSettings(dir.file("zgsf"), good.settings, good.options, status));
  const QByteArray before = TempDir::read(dir.file("zgsf"));
  // Each case puts a CR or LF into one text field. Written as it is, that text would split one
  // line into two and shift every later line.
  const struct {
    const char* name;
    void (*spoil)(Values&);
  } cases[] = {
      {"base scene", [](Values& v) { v.settings.UserBaseSceneFile = "two\nlines.html"; }},
      {"publish option", [](Values& v) { v.settings.PublishOption1 = "/a\r/b"; }},
      {"browser path", [](Values& v) { v.settings.WebBrowserList[3].Path = "/opt/new\nline/run"; }},
      {"browser extra", [](Values& v) { v.settings.WebBrowserList[0].Extra = "--a\r\n--b"; }},
  };
  for (const auto& c : cases) {
    Values v = Unusual();
    c.spoil(v);
    status.errors.clear();
    // The save is refused with two errors reported, and the file from the good save stays byte for
    // byte as it was.
    EXPECT_FALSE(SaveGeneralSettings(dir.file("zgsf"), v.settings, v.options, status)) << c.name;
    EXPECT_EQ(status.errors.size(), 2) << c.name;
    EXPECT_EQ(TempDir::read(dir.file("zgsf")), before) << c.name;
  }
  // CheckSettingsText is the single-text check: false for a text holding a line break, true for
  // one with only inner blanks.
  EXPECT_FALSE(CheckSettingsText("/home/ada/odd\nfolder", status));
  EXPECT_TRUE(CheckSettingsText("/home/ada/plain folder", status));
}

TEST(SettingsFile, FileEndingAfterLine27ReadsToTheEnd) {
  TempDir dir;
  RecordingStatusChannels status;
  const Values saved = Unusual();
  QList<QByteArray> lines = Lines(FormatGeneralSettings(saved.settings, saved.options));
  // Keeps indexes 0 to 26, so the file ends before the first browser line. Each kept line still
  // ends in CR, so joining with LF restores the CRLF breaks.
  const QByteArray shortFile = lines.mid(0, 27).join('\n') + '\n';
  dir.write("zgsf", shortFile);

  // Loading starts from Unusual, so the checks show what becomes of fields whose lines are absent.
  Values loaded = Unusual();  // values the missing lines would otherwise overwrite
  ASSERT_TRUE(LoadGeneralSettings(dir.file("zgsf"), loaded.settings, loaded.options, status));
  // The fields whose lines are missing come out at their defaults rather than Unusual's values. A
  // file that ends early resets what it lacks instead of leaving the caller's values in place.
  EXPECT_EQ(loaded.options.ModelColorBlue, 255);
  for (const WebBrowserEntry& entry : loaded.settings.WebBrowserList) {
    EXPECT_FALSE(entry.InUse);
    EXPECT_TRUE(entry.Path.isEmpty());
  }
  EXPECT_EQ(loaded.settings.CommentStyle, 0);
  EXPECT_FALSE(loaded.options.ReverseTriangles);
  EXPECT_EQ(loaded.options.ModelColorIndex, 0);
}

TEST(SettingsFile, AnUpAxisOutOfRangeMeansNoRotation) {
  TempDir dir;
  RecordingStatusChannels status;
  // 99, 4 and -1 lie outside the accepted choices and 3 inside. An outside choice loads as 0 with
  // UpAxisSet false, meaning no rotation.
  for (const int choice : {99, 4, -1, 3}) {
    Values saved = Unusual();
    saved.options.UpAxisSet = true;
    saved.options.UpAxisChoice = choice;
    ASSERT_TRUE(SaveGeneralSettings(dir.file("zgsf"), saved.settings, saved.options, status));
    Values loaded = StartUpValues();
    ASSERT_TRUE(LoadGeneralSettings(dir.file("zgsf"), loaded.settings, loaded.options, status));
    EXPECT_EQ(loaded.options.UpAxisChoice, choice == 3 ? 3 : 0) << choice;
    EXPECT_EQ(loaded.options.UpAxisSet, choice == 3) << choice;
  }
}

TEST(SettingsFile, AFullDiskKeepsTheOldFileAndSaysWhy) {
  TempDir dir;
  RecordingStatusChannels status;
  const Values good = Unusual();
  ASSERT_TRUE(SaveGeneralSettings(dir.file("zgsf"), good.settings, good.options, status));
  const QByteArray before = TempDir::read(dir.file("zgsf"));
  Values changed = Unusual();
  // A base scene name over 400 characters long makes the file far larger than the 64-byte limit
  // set below, so the write must fail partway.
  changed.settings.UserBaseSceneFile = QString(400, u'x') + ".html";
  {
    // The block keeps the limit's lifetime to the failing save alone, before the file is read
    // back.
    const FileSizeLimit limit(64);
    EXPECT_FALSE(SaveGeneralSettings(dir.file("zgsf"), changed.settings, changed.options, status));
  }
  // The failed save did not replace the existing file; its old bytes remain.
  EXPECT_EQ(TempDir::read(dir.file("zgsf")), before);
  ASSERT_EQ(status.errors.size(), 1);
  // Exactly one error, starting with the save-failure title and the file's path; the system reason
  // after it is not pinned.
  EXPECT_TRUE(status.errors[0].startsWith("General Setting File Saving Failed\nCannot write " + dir.file("zgsf")))
      << status.errors[0].toStdString();
}

TEST(SettingsFile, OnlyOneIsOn) {
  TempDir dir;
  RecordingStatusChannels status;
  // Only the exact text 1 turns the flag on; 0, 2 and -1 all read as off.
  for (const char* value : {"0", "2", "-1", "1"}) {
    // Line 3 is SaveWithoutAsking.
    dir.write("zgsf", QByteArray("1\r\n0\r\n") + value + "\r\n");
    Values v = StartUpValues();
    ASSERT_TRUE(LoadGeneralSettings(dir.file("zgsf"), v.settings, v.options, status));
    EXPECT_EQ(v.settings.SaveWithoutAsking, QByteArray(value) == "1") << value;
  }
}

TEST(SettingsFile, NonNumberRaisesAfterKeepingWhatWasRead) {
  TempDir dir;
  RecordingStatusChannels status;
  dir.write("zgsf", "2\r\n4\r\n1\r\n-json-only \r\nyes\r\n");
  Values v = StartUpValues();
  try {
    LoadGeneralSettings(dir.file("zgsf"), v.settings, v.options, status);
    FAIL() << "no error raised";
  } catch (const Error& error) {
    EXPECT_TRUE(error.text().contains("line 5")) << error.text().toStdString();
  }
  EXPECT_EQ(v.settings.LanguageIndex, 2);
  EXPECT_EQ(v.settings.ScriptStyle, 4);
  EXPECT_EQ(v.options.ConverterSwitches, "-json-only ");
}

TEST(SettingsFile, SaveIntoMissingFolderFailsWithErrorBox) {
  TempDir dir;
  RecordingStatusChannels status;
  const Values v = Unusual();
  // The folder does not exist, so the single error ends with the system reason after the path.
  EXPECT_FALSE(SaveGeneralSettings(dir.file("missing/zgsf"), v.settings, v.options, status));
  EXPECT_EQ(status.errors, QStringList{"General Setting File Saving Failed\nCannot write " + dir.file("missing/zgsf") +
                                       ": No such file or directory"});
}

TEST(SettingsFile, SaveThatCannotReplaceLeavesWhatWasThere) {
  TempDir dir;
  RecordingStatusChannels status;
  const Values v = Unusual();
  const QString path = dir.path() + "zgsf";
  // With a directory at the file's path, saving fails with the Is a directory reason. The
  // directory and its contents survive, and the parent folder holds no file afterwards.
  ASSERT_TRUE(QDir().mkpath(path + "/keep"));  // a folder stands where the file belongs
  EXPECT_FALSE(SaveGeneralSettings(path, v.settings, v.options, status));
  EXPECT_EQ(status.errors,
            QStringList{"General Setting File Saving Failed\nCannot write " + path + ": Is a directory"});
  EXPECT_TRUE(QFileInfo(path + "/keep").isDir());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());  // no temporary left behind
}
