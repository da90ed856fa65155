// The version file's nine lines, its size, the installer's name, the compare with the installed
// release, and the progress text.
#include <gtest/gtest.h>

#include <QFile>

#include "DownloadProgress.h"
#include "Errors.h"
#include "Platform.h"
#include "TempDir.h"
#include "VersionFile.h"

using namespace zorb3d;
using zorb3d::testing::TempDir;

namespace {

using Lines = QList<QByteArray>;

// CheckVersionFile compares line nine against this name exactly.
constexpr char kInstallerName[] = "ZORB3DV1Setup.exe";

// A well-formed version file announcing release 69.
Lines SampleLines() { return {"1", "0", "69", "ZORB 3D V1", "-1", "0", "0", "setup", "ZORB3DV1Setup.exe"}; }

// lineEnd follows every line, the last one too.
QByteArray Join(const Lines& lines, const QByteArray& lineEnd = "\r\n") {
  QByteArray text;
  for (const QByteArray& line : lines) text += line + lineEnd;
  return text;
}

// The view only points into `text`, so `text` must outlive the call.
TVersionFile Parse(const QByteArray& text) { return ParseVersionFile(std::string_view(text.constData(), text.size())); }

}  // namespace

struct IntegerRow {
  const char* line;
  std::optional<int> value;
};
void PrintTo(const IntegerRow& row, std::ostream* out) { *out << '"' << row.line << '"'; }

class IntegerLines : public ::testing::TestWithParam<IntegerRow> {};

// Leading blanks and one sign are allowed, and then digits that end the line or are followed by a
// blank or a tab. So "6 8" reads 6, while "68x", "68.5", "+-4" and a value beyond int's range are
// refused.
TEST_P(IntegerLines, ANumberOptionallyFollowedByABlankAndText) {
  EXPECT_EQ(IntegerLine(GetParam().line), GetParam().value) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(VersionFile, IntegerLines,
                         ::testing::Values(IntegerRow{"68", 68}, IntegerRow{"68 the build", 68},
                                           IntegerRow{"68\tthe build", 68}, IntegerRow{"6 8", 6}, IntegerRow{"  7", 7},
                                           IntegerRow{"-3", -3}, IntegerRow{"+4", 4}, IntegerRow{"0", 0},
                                           IntegerRow{"", std::nullopt}, IntegerRow{" ", std::nullopt},
                                           IntegerRow{"x", std::nullopt}, IntegerRow{"68x", std::nullopt},
                                           IntegerRow{"68.5", std::nullopt}, IntegerRow{"-", std::nullopt},
                                           IntegerRow{"+-4", std::nullopt}, IntegerRow{"99999999999", std::nullopt}));

// Nine lines are read in order and the tenth is ignored; text lines keep their blanks, and line
// eight may be empty.
TEST(VersionFile, TheNineLinesInOrder) {
  const TVersionFile file = Parse(Join({"3 first", "4", "69 release", " text four ", "Server notice", "6", "7", "",
                                        "ZORB3DV1Setup.exe", "a tenth line is not read"}));
  EXPECT_EQ(file.Value1, 3);
  EXPECT_EQ(file.Value2, 4);
  EXPECT_EQ(file.ReleaseNumber, 69);
  EXPECT_EQ(file.Text4, " text four ");
  EXPECT_EQ(file.NoticeText, "Server notice");
  EXPECT_EQ(file.Value6, 6);
  EXPECT_EQ(file.Value7, 7);
  EXPECT_EQ(file.Text8, "");
  EXPECT_EQ(file.InstallerFileName, "ZORB3DV1Setup.exe");
}

TEST(VersionFile, EveryLineEndReads) {
  // CRLF, a lone LF and a lone CR each end a line.
  for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
    QByteArray text = Join(SampleLines(), end);
    text.chop(end.size());  // the last line without its break
    const TVersionFile file = Parse(text);
    EXPECT_EQ(file.ReleaseNumber, 69);
    EXPECT_EQ(file.InstallerFileName, "ZORB3DV1Setup.exe");
  }
}

struct MalformedRow {
  const char* name;
  int line;  // 1-based line replaced; 0: the file is cut after `cut` lines
  const char* text;
  int cut;
};
void PrintTo(const MalformedRow& row, std::ostream* out) { *out << row.name; }

class MalformedVersionFiles : public ::testing::TestWithParam<MalformedRow> {};

// Every malformed file throws Error whose text is exactly "Update Failed"; a cut of 8 shows that
// all nine lines are required.
TEST_P(MalformedVersionFiles, AreAnUpdateFailure) {
  const MalformedRow& row = GetParam();
  Lines lines = SampleLines();
  QByteArray text;
  if (row.line > 0) {
    lines[row.line - 1] = row.text;
    text = Join(lines);
  } else {
    // Only the first `cut` lines of the sample are kept, each with its break.
    for (int i = 0; i < row.cut; ++i) text += lines[i] + "\r\n";
  }
  try {
    Parse(text);
    FAIL() << row.name;
  } catch (const Error& error) {
    EXPECT_EQ(error.text(), "Update Failed") << row.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    VersionFile, MalformedVersionFiles,
    ::testing::Values(MalformedRow{"empty", 0, "", 0}, MalformedRow{"eight lines", 0, "", 8},
                      MalformedRow{"one line", 0, "", 1}, MalformedRow{"line 1 a word", 1, "one", 0},
                      MalformedRow{"line 2 empty", 2, "", 0}, MalformedRow{"line 3 not whole", 3, "69.1", 0},
                      MalformedRow{"line 6 text glued", 6, "6x", 0}, MalformedRow{"line 7 blank", 7, "   ", 0}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

struct CompareRow {
  const char* release;
  const char* notice;
  VersionCheck outcome;
  const char* releaseLine;
  const char* noticeLine;
};
void PrintTo(const CompareRow& row, std::ostream* out) { *out << row.release << " / " << row.notice; }

class VersionCompare : public ::testing::TestWithParam<CompareRow> {};

// With 68 installed, release 68 or lower is Current with empty lines, and a higher one gives the
// release line. The notice line is empty only for exactly "-1": " -1" is shown as a notice, and an
// empty notice still gives "Notices: ".
TEST_P(VersionCompare, WithTheInstalledRelease68) {
  const CompareRow& row = GetParam();
  TempDir dir;
  Lines lines = SampleLines();
  lines[2] = row.release;
  lines[4] = row.notice;
  const QString path = dir.write("update/cvpb.txt", Join(lines));
  const VersionCheckResult result = CheckVersionFile(path, 68, kInstallerName);
  EXPECT_EQ(result.outcome, row.outcome) << row.release;
  EXPECT_EQ(result.releaseLine, row.releaseLine) << row.release;
  EXPECT_EQ(result.noticeLine, row.noticeLine) << row.release;
  // A file read to the end is deleted.
  EXPECT_FALSE(QFile::exists(path)) << "the version file is deleted once read";
}

INSTANTIATE_TEST_SUITE_P(
    VersionFile, VersionCompare,
    ::testing::Values(CompareRow{"68", "-1", VersionCheck::Current, "", ""},
                      CompareRow{"67", "Old news", VersionCheck::Current, "", ""},
                      CompareRow{"69", "-1", VersionCheck::UpdateAvailable,
                                 "Applications Package Update Release 69 (ALPHA)", ""},
                      CompareRow{"70 newest", "Maintenance on Friday", VersionCheck::UpdateAvailable,
                                 "Applications Package Update Release 70 (ALPHA)", "Notices: Maintenance on Friday"},
                      CompareRow{"69", " -1", VersionCheck::UpdateAvailable,
                                 "Applications Package Update Release 69 (ALPHA)", "Notices:  -1"},
                      CompareRow{"69", "", VersionCheck::UpdateAvailable,
                                 "Applications Package Update Release 69 (ALPHA)", "Notices: "}));

struct IgnoredLineRow {
  int line;  // 1-based
  const char* value;
};
void PrintTo(const IgnoredLineRow& row, std::ostream* out) { *out << "line " << row.line << ": " << row.value; }

class IgnoredLines : public ::testing::TestWithParam<IgnoredLineRow> {};

TEST_P(IgnoredLines, OnlyLineThreeDecides) {
  for (const char* release : {"68", "69"}) {
    TempDir dir;
    Lines lines = SampleLines();
    lines[2] = release;
    const QString path = dir.write("cvpb.txt", Join(lines));
    const VersionCheck plain = CheckVersionFile(path, 68, kInstallerName).outcome;
    lines[GetParam().line - 1] = GetParam().value;
    // The same path is rewritten, since the first check deleted it.
    dir.write("cvpb.txt", Join(lines));
    EXPECT_EQ(CheckVersionFile(path, 68, kInstallerName).outcome, plain)
        << "line " << GetParam().line << " release " << release;
  }
}

INSTANTIATE_TEST_SUITE_P(VersionFile, IgnoredLines,
                         ::testing::Values(IgnoredLineRow{1, "999"}, IgnoredLineRow{1, "-5"}, IgnoredLineRow{2, "999"},
                                           IgnoredLineRow{2, "70"}, IgnoredLineRow{6, "999"}, IgnoredLineRow{6, "-70"},
                                           IgnoredLineRow{7, "999"}, IgnoredLineRow{7, "71 newer"}));

// A malformed file throws and is left in place, while a missing file returns Unreadable without
// throwing.
TEST(VersionFile, AMalformedFileStaysAMissingOneIsUnreadable) {
  TempDir dir;
  Lines lines = SampleLines();
  lines[2] = "sixty-nine";
  const QString path = dir.write("cvpb.txt", Join(lines));
  EXPECT_THROW(CheckVersionFile(path, 68, kInstallerName), Error);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(CheckVersionFile(dir.file("missing.txt"), 68, kInstallerName).outcome, VersionCheck::Unreadable);
}

struct InstallerNameRow {
  const char* name;
  bool taken;
};
void PrintTo(const InstallerNameRow& row, std::ostream* out) { *out << '"' << row.name << '"'; }

class InstallerNames : public ::testing::TestWithParam<InstallerNameRow> {};

// Line nine must equal the expected name exactly, down to case and blanks. A refused file throws
// with the name quoted and stays. With release 69 installed, the outcome is Current, because the
// name is only checked when an update exists.
TEST_P(InstallerNames, LineNineMustNameTheDownloadedInstaller) {
  const InstallerNameRow& row = GetParam();
  TempDir dir;
  Lines lines = SampleLines();
  lines[8] = row.name;
  const QString path = dir.write("cvpb.txt", Join(lines));
  if (row.taken) {
    EXPECT_EQ(CheckVersionFile(path, 68, kInstallerName).outcome, VersionCheck::UpdateAvailable);
    return;
  }
  try {
    CheckVersionFile(path, 68, kInstallerName);
    FAIL() << row.name;
  } catch (const Error& error) {
    EXPECT_EQ(error.text(),
              QString("Update Failed: Installer File Name Not Valid: %1 (Expected ZORB3DV1Setup.exe)").arg(row.name));
  }
  EXPECT_TRUE(QFile::exists(path)) << "a refused file stays";
  EXPECT_EQ(CheckVersionFile(path, 69, kInstallerName).outcome, VersionCheck::Current)
      << "without an update the name is not used";
}

INSTANTIATE_TEST_SUITE_P(
    VersionFile, InstallerNames,
    ::testing::Values(InstallerNameRow{"ZORB3DV1Setup.exe", true}, InstallerNameRow{"../escape.sh", false},
                      InstallerNameRow{"", false}, InstallerNameRow{"/tmp/ZORB3DV1Setup.exe", false},
                      InstallerNameRow{"update/ZORB3DV1Setup.exe", false}, InstallerNameRow{"setup.bin", false},
                      InstallerNameRow{"ZORB3DV1Setup.exe ", false}, InstallerNameRow{"zorb3dv1setup.exe", false}));

// The bound is inclusive: 65536 bytes are read, while 65537 bytes and a gigabyte are refused
// before parsing and left in place.
TEST(VersionFile, NoMoreThan64KBIsRead) {
  const struct {
    const char* name;
    qint64 size;
    bool taken;
  } cases[] = {{"the bound", 64 * 1024, true}, {"a byte more", 64 * 1024 + 1, false}, {"a gigabyte", 1 << 30, false}};
  for (const auto& c : cases) {
    TempDir dir;
    const QString path = dir.write("cvpb.txt", Join(SampleLines()));
    QFile file(path);
    ASSERT_TRUE(file.resize(c.size)) << c.name;  // the rest NUL bytes on a tenth line, sparse on disk
    try {
      EXPECT_EQ(CheckVersionFile(path, 68, kInstallerName).outcome, VersionCheck::UpdateAvailable) << c.name;
      // Reaching this line for a row that should be refused fails the test.
      EXPECT_TRUE(c.taken) << c.name;
    } catch (const Error& error) {
      EXPECT_FALSE(c.taken) << c.name;
      EXPECT_EQ(error.text(), "Update Failed: cvpb.txt Is Larger than the 64 KB Allowed") << c.name;
      EXPECT_TRUE(QFile::exists(path)) << c.name;
    }
  }
}

TEST(VersionFile, AByteOrderMarkIsNotPartOfLineOne) {
  TempDir dir;
  const QString path = dir.write("cvpb.txt", "\xEF\xBB\xBF" + Join(SampleLines()));
  const VersionCheckResult result = CheckVersionFile(path, 68, kInstallerName);
  EXPECT_EQ(result.outcome, VersionCheck::UpdateAvailable);
  // The UTF-8 byte order mark is dropped, so line one still reads 1.
  EXPECT_EQ(result.file.Value1, 1);
}

// The installed release is the fourth part of the program version, 0 when it cannot be parsed, and
// 68 when no version is set; setting it empty at the end restores 68 for later tests.
TEST(VersionFile, TheInstalledReleaseIsTheBuildPartOfTheVersion) {
  EXPECT_EQ(InstalledRelease(), 68);
  SetProgramVersion("2.3.4.5");
  EXPECT_EQ(InstalledRelease(), 5);
  SetProgramVersion("not a version");
  EXPECT_EQ(InstalledRelease(), 0);
  SetProgramVersion({});
  EXPECT_EQ(InstalledRelease(), 68);
}

struct ProgressRow {
  qint64 done;
  qint64 total;
  const char* text;
  int percent;
};
void PrintTo(const ProgressRow& row, std::ostream* out) { *out << row.done << " of " << row.total; }

class Progress : public ::testing::TestWithParam<ProgressRow> {};

TEST_P(Progress, WholeKilobytesAndTheNearestPercent) {
  EXPECT_EQ(ProgressText(GetParam().done, GetParam().total), GetParam().text);
  EXPECT_EQ(ProgressPercent(GetParam().done, GetParam().total), GetParam().percent);
}

// Kilobytes are truncated and the percent is rounded. For example, 1536 of 4096 gives 1 kb and
// 37.5, so 38; 2047 of 2048 gives 1 kb of 2 kb and 100; 5 of 1000 rounds 0.5 up to 1. An unknown
// total (-1) shows only the bytes done, and a zero total gives 0 %.
INSTANTIATE_TEST_SUITE_P(DownloadProgress, Progress,
                         ::testing::Values(ProgressRow{1536, 4096, "Progress 1 kb of 4 kb", 38},
                                           ProgressRow{0, 4096, "Progress 0 kb of 4 kb", 0},
                                           ProgressRow{4096, 4096, "Progress 4 kb of 4 kb", 100},
                                           ProgressRow{1023, 1024000, "Progress 0 kb of 1000 kb", 0},
                                           ProgressRow{5, 1000, "Progress 0 kb of 0 kb", 1},
                                           ProgressRow{4, 1000, "Progress 0 kb of 0 kb", 0},
                                           ProgressRow{2047, 2048, "Progress 1 kb of 2 kb", 100},
                                           ProgressRow{3072, -1, "Progress 3 kb", 0},
                                           ProgressRow{0, 0, "Progress 0 kb of 0 kb", 0}));

TEST(DownloadProgress, SizesInMessagesAreWholeUnits) {
  const struct {
    qint64 bytes;
    const char* text;
  } cases[] = {{64 * 1024, "64 KB"},         {qint64(1) << 30, "1 GB"}, {qint64(16) << 20, "16 MB"},
               {1536 * 1024, "1536 KB"},     {65537, "65537 Bytes"},    {0, "0 Bytes"},
               {qint64(3) << 29, "1536 MB"}, {qint64(4) << 30, "4 GB"}};
  // The largest unit that divides the size exactly is used: 3 << 29 = 1610612736 bytes is 1536 MB,
  // not 1.5 GB, and 65537 bytes divide by no unit.
  for (const auto& c : cases) EXPECT_EQ(SizeText(c.bytes), c.text) << c.bytes;
}
