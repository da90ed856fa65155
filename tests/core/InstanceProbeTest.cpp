/*
 * PublisherSocketName puts the TgwsMainForm socket in zorb3d-<uid> under the temporary folder when
 * that is a real directory of this user with mode 0700, creating it that way if absent, and
 * otherwise in zorb3d-<uid> under the home folder's .cache. In each case the folder used ends with
 * mode 0700. Folders points TMPDIR and HOME into a fresh temporary tree for each case and restores
 * the three variables when destroyed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "InstanceProbe.h"
#include "TempDir.h"

using zorb3d::testing::TempDir;

namespace {

// Points the temporary and home folders into `root` and leaves XDG_RUNTIME_DIR unset.
struct Folders {
  TempDir root;
  QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
  QByteArray savedTemp = qgetenv("TMPDIR");
  QByteArray savedHome = qgetenv("HOME");
  Folders() {
    QDir().mkpath(root.path() + "tmp");
    QDir().mkpath(root.path() + "home");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", (root.path() + "tmp").toLocal8Bit());
    qputenv("HOME", (root.path() + "home").toLocal8Bit());
  }
  ~Folders() {
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("TMPDIR", savedTemp);
    qputenv("HOME", savedHome);
  }
  QString Shared() const { return root.path() + QString("tmp/zorb3d-%1").arg(getuid()); }
  QString Private() const { return root.path() + QString("home/.cache/zorb3d-%1").arg(getuid()); }
};

}  // namespace

TEST(InstanceProbe, TheSocketFolderBelongsToTheUserAlone) {
  const struct {
    const char* name;
    void (*prepare)(const Folders&);
    bool shared;  // the shared temporary folder serves
  } cases[] = {
      {"made here", [](const Folders&) {}, true},
      {"already ours", [](const Folders& f) { ASSERT_EQ(mkdir(QFile::encodeName(f.Shared()), 0700), 0); }, true},
      {"open to others",
       [](const Folders& f) {
         // chmod follows mkdir because the process umask can remove bits from the mode mkdir is
         // given.
         ASSERT_EQ(mkdir(QFile::encodeName(f.Shared()), 0777), 0);
         chmod(QFile::encodeName(f.Shared()), 0777);
       },
       false},
      {"a link elsewhere",
       [](const Folders& f) {
         QDir().mkpath(f.root.path() + "elsewhere");
         ASSERT_TRUE(QFile::link(f.root.path() + "elsewhere", f.Shared()));
       },
       false},
      {"a file", [](const Folders& f) { f.root.write(f.Shared().mid(f.root.path().size()), "x"); }, false},
  };
  for (const auto& c : cases) {
    Folders folders;
    c.prepare(folders);
    const QString expected = (c.shared ? folders.Shared() : folders.Private()) + "/TgwsMainForm";
    EXPECT_EQ(zorb3d::PublisherSocketName(), expected) << c.name;
    struct stat info {};
    // lstat checks the folder itself, not a link's target.
    ASSERT_EQ(lstat(QFile::encodeName(QFileInfo(expected).path()), &info), 0) << c.name;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << c.name;
  }
}

TEST(InstanceProbe, AFolderOfAnotherUserIsNotUsed) {
  // Giving the folder to another user with chown needs root, so other runs skip this test.
  if (getuid() != 0) GTEST_SKIP() << "needs root to give a folder to another user";
  Folders folders;
  ASSERT_EQ(mkdir(QFile::encodeName(folders.Shared()), 0700), 0);
  ASSERT_EQ(chown(QFile::encodeName(folders.Shared()), 65534, 65534), 0);
  EXPECT_EQ(zorb3d::PublisherSocketName(), folders.Private() + "/TgwsMainForm");
}
