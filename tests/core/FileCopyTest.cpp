// Copying files: bytes and permissions, replacing what is there, failures reported.
#include <gtest/gtest.h>

#include <QFile>
#include <string_view>

#include "FileCopy.h"
#include "TempDir.h"

using namespace zorb3d;
using zorb3d::testing::TempDir;
using namespace std::literals;

namespace {

struct CopyCase {
  const char* name;
  bool hasSource;
  std::string_view source;
  const char* existing;  // what lies at the target first; nullptr: nothing
  const char* target;    // relative to the folder
  bool copied;
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }

const CopyCase kCopies[] = {
    {"new_file", true, "bytes\r\n\0after"sv, nullptr, "copy.bin", true},
    {"replaces_a_longer_file", true, "short"sv, "a much longer file than the source", "copy.bin", true},
    {"empty_file", true, ""sv, "old", "copy.bin", true},
    {"missing_source", false, ""sv, nullptr, "copy.bin", false},
    {"missing_target_folder", true, "bytes"sv, nullptr, "no/such/folder/copy.bin", false},
};

class CopyFileBytesTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyFileBytesTest, CopiesOrFails) {
  const CopyCase& c = GetParam();
  TempDir dir;
  const QString source = dir.file("source.bin");
  if (c.hasSource) dir.write("source.bin", QByteArray(c.source.data(), qsizetype(c.source.size())));
  if (c.existing) dir.write(c.target, c.existing);
  const QString target = dir.file(c.target);
  EXPECT_EQ(CopyFileBytes(source, target), c.copied);
  if (c.copied) {
    EXPECT_EQ(TempDir::read(target), QByteArray(c.source.data(), qsizetype(c.source.size())));
  } else {
    EXPECT_FALSE(QFile::exists(target));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, CopyFileBytesTest, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CopyFileBytes, KeepsTheExecutableBit) {
  TempDir dir;
  const QString source = dir.write("tool", "#!/bin/sh\n");
  ASSERT_TRUE(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  ASSERT_TRUE(CopyFileBytes(source, dir.file("copy")));
  EXPECT_TRUE(QFile::permissions(dir.file("copy")) & QFile::ExeOwner);
}

TEST(CopyReplacing, KeepsAFileCopiedOntoItself) {
  TempDir dir;
  const QString file = dir.write("page.html", "<html></html>");
  CopyReplacing(file, dir.path() + "./page.html");
  EXPECT_EQ(TempDir::read(file), "<html></html>");
}

}  // namespace
