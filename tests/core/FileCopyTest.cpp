// Writing and copying files: bytes and permissions, replacing only with complete content, and the
// old file kept with the system's reason when a write fails (a file size limit stands in for a
// full disk).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <string_view>

#include "Errors.h"
#include "FileCopy.h"
#include "FileSizeLimit.h"
#include "ReplacingFile.h"
#include "TempDir.h"

using namespace zorb3d;
using zorb3d::testing::FileSizeLimit;
using zorb3d::testing::TempDir;
using namespace std::literals;

namespace {

// One CopyFileBytes case: the source bytes if there is a source, what the target holds first, and
// the error number expected, 0 for success.
struct CopyCase {
  const char* name;
  bool hasSource;
  std::string_view source;
  const char* existing;  // what lies at the target first; nullptr: nothing
  const char* target;    // relative to the folder
  int error;
};

// gtest prints a parameter with this, so a failure names its case.
void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }

// The sv literals keep the embedded NUL byte, which must be copied with the carriage return
// exactly; a missing source keeps the old target, and a missing target folder leaves no file.
const CopyCase kCopies[] = {
    {"new_file", true, "bytes\r\n\0after"sv, nullptr, "copy.bin", 0},
    {"replaces_a_longer_file", true, "short"sv, "a much longer file than the source", "copy.bin", 0},
    {"empty_file", true, ""sv, "old", "copy.bin", 0},
    {"missing_source", false, ""sv, "old", "copy.bin", ENOENT},
    {"missing_target_folder", true, "bytes"sv, nullptr, "no/such/folder/copy.bin", ENOENT},
};

class CopyFileBytesTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyFileBytesTest, CopiesOrFailsLeavingTheTarget) {
  const CopyCase& c = GetParam();
  TempDir dir;
  const QString source = dir.file("source.bin");
  // The size is passed so that an embedded NUL byte is not taken as the end.
  if (c.hasSource) dir.write("source.bin", QByteArray(c.source.data(), qsizetype(c.source.size())));
  if (c.existing) dir.write(c.target, c.existing);
  const QString target = dir.file(c.target);
  // The result is an errno value.
  EXPECT_EQ(CopyFileBytes(source, target), c.error);
  if (c.error == 0) {
    EXPECT_EQ(TempDir::read(target), QByteArray(c.source.data(), qsizetype(c.source.size())));
  } else if (c.existing) {
    EXPECT_EQ(TempDir::read(target), c.existing);
  } else {
    EXPECT_FALSE(QFile::exists(target));
  }
  // No file whose name contains .copy.bin, hidden or not, may be left behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".copy.bin"), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Files, CopyFileBytesTest, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CopyFileBytes, KeepsTheExecutableBit) {
  TempDir dir;
  const QString source = dir.write("tool", "#!/bin/sh\n");
  ASSERT_TRUE(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  // The owner's execute permission set on the source must also be set on the copy.
  ASSERT_EQ(CopyFileBytes(source, dir.file("copy")), 0);
  EXPECT_TRUE(QFile::permissions(dir.file("copy")) & QFile::ExeOwner);
}

TEST(CopyReplacing, KeepsAFileCopiedOntoItself) {
  TempDir dir;
  const QString file = dir.write("page.html", "<html></html>");
  // The same file, named by another path with ./ in it, must not be emptied by copying it onto
  // itself.
  CopyReplacing(file, dir.path() + "./page.html");
  EXPECT_EQ(TempDir::read(file), "<html></html>");
}

TEST(WriteFileReplacing, WritesThroughASymbolicLink) {
  TempDir dir;
  const QString real = dir.write("real.html", "old");
  ASSERT_TRUE(QFile::link(real, dir.file("link.html")));
  // Writing by the link's name replaces the file it points to and leaves the link itself a link.
  WriteFileReplacing(dir.file("link.html"), "new");
  EXPECT_EQ(TempDir::read(real), "new");
  EXPECT_TRUE(QFileInfo(dir.file("link.html")).isSymLink());
}

TEST(WriteFileReplacing, KeepsThePermissionsOfTheFileItReplaces) {
  TempDir dir;
  const QString file = dir.write("script.sh", "old");
  ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  // The replacement keeps the owner's read, write and execute bits of the file it replaces.
  WriteFileReplacing(file, "new");
  EXPECT_EQ(QFile::permissions(file) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Past the size limit every writer fails with the reason, the old file whole and no temporary left.
TEST(WritesOnAFullDisk, LeaveTheOldFileAndSayWhy) {
  TempDir dir;
  const QByteArray old = "the user's page";
  const QByteArray large(4096, 'x');
  const QString source = dir.write("large.bin", large);
  const QString target = dir.write("page.html", old);
  // The limit is set after both files are written, so only the writes below it go past the limit.
  const FileSizeLimit limit(1024);

  try {
    WriteFileReplacing(target, large);
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    // The message names the target and then gives the system's text for the error, which errno
    // also keeps.
    EXPECT_TRUE(error.text().startsWith("Cannot write " + target + ": ")) << error.text().toStdString();
    EXPECT_TRUE(error.text().contains("too large")) << error.text().toStdString();
    EXPECT_EQ(errno, EFBIG);
  }
  EXPECT_THROW(CopyFileReplacing(source, target), Error);
  EXPECT_EQ(CopyFileBytes(source, target), EFBIG);
  // ReplacingFile accepts a write below the limit; after the large write fails, Finish and Commit
  // fail too and the error number is kept.
  filewrite::ReplacingFile file(QFile::encodeName(target).toStdString());
  EXPECT_TRUE(file.Write("small"));
  EXPECT_FALSE(file.Write(large.constData(), std::size_t(large.size())));
  EXPECT_FALSE(file.Finish());
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(file.Error(), EFBIG);

  // The target still holds its old bytes, and only the two files written first remain.
  EXPECT_EQ(TempDir::read(target), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"large.bin", "page.html"}));
}

}  // namespace
