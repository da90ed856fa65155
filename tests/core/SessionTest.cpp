// The session's start and close steps, without a window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "RecordingStatusChannels.h"
#include "Session.h"
#include "TempDir.h"

using namespace zorb3d;
using zorb3d::testing::TempDir;

namespace {

// A local layout: the workspace beside the program, with its data.
struct LocalSession {
  TempDir dir;
  PublisherState state;
  RecordingStatusChannels status;
  // state and status are declared before session because members are built in declaration order,
  // and the session is built from both of them.
  Session session{state, status};

  // Lays out the program folder with both start files and the assets and settings folders, plus a
  // documents folder, and then chooses the workspace. The first test checks that AppDir then lies
  // under the program folder.
  LocalSession() {
    dir.write("program/ZORB3D/data/zb", "<html>start</html>");
    dir.write("program/ZORB3D/data/zbt", "texture");
    QDir().mkpath(dir.path() + "program/ZORB3D/o3d/assets");
    QDir().mkpath(dir.path() + "program/ZORB3D/settings");
    QDir().mkpath(dir.path() + "Documents");
    session.ChooseWorkspace({dir.path() + "Documents", dir.path() + "program/", dir.path() + "system/", "ada"});
  }
  // Joins a name onto state.paths.AppDir, so it only gives a real path after the constructor's
  // ChooseWorkspace has filled the paths.
  QString Ws(const QString& name) const { return state.paths.AppDir + name; }
};

}  // namespace

TEST(Session, CloseSavesTheSettingsAndRemovesOnlyWhatTheRunMadeOnce) {
  LocalSession s;
  ASSERT_EQ(s.state.paths.AppDir, s.dir.path() + "program/ZORB3D/");
  s.session.LoadSettings();
  s.session.CopyStartFiles();
  EXPECT_TRUE(QFile::exists(s.Ws("o3d/zb.html")));
  // chair.o3dtgz stands for the package this run made and mine.o3dtgz for one the user had; only
  // the first is named in the runtime state below.
  const QString made = s.dir.write("program/ZORB3D/o3d/assets/chair.o3dtgz", "converted");
  const QString users = s.dir.write("program/ZORB3D/o3d/assets/mine.o3dtgz", "the user's");
  const QString work = s.dir.write("site/page_temp.html", "working copy");
  // PackageFileName together with PackageMade marks chair.o3dtgz as this run's own, so Close
  // deletes it and leaves mine.o3dtgz alone.
  s.state.runtime.PackageFileName = "chair.o3dtgz";
  s.state.runtime.PackageMade = true;
  s.state.runtime.SceneWorkPath = work;
  // A changed setting, so Close has something to save into settings/zgsf.
  s.state.settings.CommentStyle = 2;

  s.session.Close();
  EXPECT_TRUE(s.session.Closed());
  // Close removes the made package, the working page copy and both start files that CopyStartFiles
  // put into o3d.
  for (const QString& gone : {made, work, s.Ws("o3d/zb.html"), s.Ws("o3d/assets/zorbtex.jpg")})
    EXPECT_FALSE(QFile::exists(gone)) << gone.toStdString();
  EXPECT_TRUE(QFile::exists(users));
  EXPECT_TRUE(QFile::exists(s.Ws("settings/zgsf")));

  // A second close (the window's close event after its question) does nothing more.
  QFile::remove(s.Ws("settings/zgsf"));
  // If the second Close saved again, the settings file deleted just above would reappear.
  s.session.Close();
  EXPECT_FALSE(QFile::exists(s.Ws("settings/zgsf")));
}

// A start file this run could not put in place is not its to remove.
TEST(Session, CloseLeavesAStartFileTheRunDidNotMake) {
  LocalSession s;
  // Without data/zbt, CopyStartFiles cannot place the texture. The zorbtex.jpg written here must
  // then survive Close, while zb.html, which it did copy, is removed.
  QFile::remove(s.dir.path() + "program/ZORB3D/data/zbt");
  const QString texture = s.dir.write("program/ZORB3D/o3d/assets/zorbtex.jpg", "not from this run");
  s.session.CopyStartFiles();
  s.session.Close();
  EXPECT_EQ(TempDir::read(texture), "not from this run");
  EXPECT_FALSE(QFile::exists(s.Ws("o3d/zb.html")));
}

TEST(Session, ASettingsFileThatCannotBeReadIsKeptAsItIs) {
  LocalSession s;
  // The second line is not a number, so loading fails. KeepSettingsFile then stops Close from
  // writing over the unreadable file, and the last check reads back exactly these bytes.
  const QByteArray bad = "1\r\nnot a number\r\n";
  s.dir.write("program/ZORB3D/settings/zgsf", bad);
  s.session.LoadSettings();
  EXPECT_TRUE(s.state.runtime.KeepSettingsFile);
  ASSERT_EQ(s.status.errors.size(), 1);
  EXPECT_TRUE(s.status.LineTexts().value(0).startsWith("The general settings file "))
      << s.status.LineTexts().value(0).toStdString();
  s.session.Close();
  EXPECT_EQ(TempDir::read(s.Ws("settings/zgsf")), bad);
}
