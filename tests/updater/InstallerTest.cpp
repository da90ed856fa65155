// The installer's name, its checksum and its start without a shell.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include "Installer.h"
#include "TempDir.h"

using namespace zorb3d;
using zorb3d::testing::TempDir;

namespace {

// SHA-256 of "abc".
constexpr char kAbcSha256[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// Polls every 20 ms for up to 20 s, processing events in between; the final exists() call also
// counts a file that appeared just as the deadline expired.
bool WaitForFile(const QString& path) {
  QDeadlineTimer deadline(20000);
  while (!QFile::exists(path) && !deadline.hasExpired()) {
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  return QFile::exists(path);
}

}  // namespace

// Only a single path segment is taken, and a leading dot or a blank does not matter; an empty
// name, "." or "..", any slash, and an embedded NUL are refused.
TEST(Installer, OnlyAPlainFileNameIsTaken) {
  const struct {
    QString name;
    bool plain;
  } cases[] = {
      {"ZORB3DV1Setup.exe", true},
      {"setup", true},
      {".hidden", true},
      {"a b", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../setup", false},
      {"a/b", false},
      {"/bin/sh", false},
      {"setup/", false},
      {QString::fromUtf8("set\0up", 6), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name.toStdString();
}

// The checksum is the leading 64 hex digits, lowered, optionally followed by a blank and a name,
// possibly starred; only the first line counts. Text before the hex, 63 or 65 digits, or a non-hex
// character yields an empty result.
TEST(Installer, TheChecksumFileHoldsTheHexWithOrWithoutTheName) {
  const QByteArray abc(kAbcSha256);
  const struct {
    QByteArray text;
    QByteArray checksum;
  } cases[] = {
      {abc, abc},
      {abc + "\n", abc},
      {abc + "  ZORB3DV1Setup.exe\n", abc},
      {abc + " *ZORB3DV1Setup.exe", abc},
      {"  " + abc.toUpper() + "\r\n", abc},
      {abc + "\n0000000000000000000000000000000000000000000000000000000000000000\n", abc},
      {abc.left(63), ""},
      {abc + "0", ""},
      {"ZORB3DV1Setup.exe  " + abc, ""},
      {"g" + abc.mid(1), ""},
      {"", ""},
      {"<html>not found</html>", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ChecksumFromText(c.text), c.checksum) << c.text.toStdString();
}

TEST(Installer, VerifiedOnlyWhenTheFileMatchesThePublishedChecksum) {
  TempDir dir;
  const QString path = dir.write("ZORB3DV1Setup.exe", "abc");
  EXPECT_EQ(FileSha256(path), kAbcSha256);
  EXPECT_EQ(VerifyInstaller(path, QByteArray(kAbcSha256) + "  ZORB3DV1Setup.exe\n"), InstallerCheck::Verified);
  EXPECT_EQ(VerifyInstaller(path, QByteArray(64, 'a')), InstallerCheck::Mismatch);
  EXPECT_EQ(VerifyInstaller(path, ""), InstallerCheck::NoChecksum);
  EXPECT_EQ(VerifyInstaller(path, "garbage"), InstallerCheck::NoChecksum);
  // A missing file with a valid checksum counts as Mismatch, not NoChecksum.
  EXPECT_EQ(VerifyInstaller(dir.file("missing"), kAbcSha256), InstallerCheck::Mismatch);
}

TEST(Installer, StartsDetachedWithTheExecutePermission) {
  TempDir dir;
  const QString marker = dir.file("marker");
  // The marker appears whole: written aside, then renamed.
  const QString path = dir.write("setup", "#!/bin/sh\npwd > '" + marker.toUtf8() + ".part' && mv '" + marker.toUtf8() +
                                              ".part' '" + marker.toUtf8() + "'\n");
  // Asserting that the bit is absent first is what lets the later check prove that StartInstaller
  // set it.
  ASSERT_FALSE(QFile::permissions(path) & QFileDevice::ExeOwner);
  // An empty returned string means that the start succeeded.
  EXPECT_EQ(StartInstaller(path), "");
  EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ExeOwner);
  ASSERT_TRUE(WaitForFile(marker));
  // The script wrote its working directory, which must be the installer's own folder; chopped(1)
  // drops the trailing slash of the TempDir path.
  EXPECT_EQ(TempDir::read(marker).trimmed(), QFile::encodeName(dir.path().chopped(1)));
}

TEST(Installer, AFileThatCannotStartSaysWhy) {
  TempDir dir;
  // A file that does not exist returns a non-empty reason.
  EXPECT_NE(StartInstaller(dir.file("missing")), "");
  // A file whose start looks like a program but whose body is not one also fails to start and says
  // why.
  const QString junk = dir.write("junk", QByteArray("\x7f"
                                                    "ELF\x01\x02\x03 not a program",
                                                    23));
  EXPECT_NE(StartInstaller(junk), "");
}
