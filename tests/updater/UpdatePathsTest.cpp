// The update folder follows the workspace rule, or lies in the user's data folder while no
// workspace exists; the server's URLs follow the build setting or BREVLO_SERVER.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "Errors.h"
#include "ScopedEnvironment.h"
#include "TempDir.h"
#include "UpdatePaths.h"

using namespace zorb3d;
using zorb3d::testing::ScopedEnvironment;
using zorb3d::testing::TempDir;

// The marker file settings/acs under Documents/ZORB3D wins even beside a local workspace. Without
// it, program/ZORB3D is used if it exists; otherwise the data folder given, plus a slash.
TEST(UpdatePaths, TheWorkspaceRuleOfThePublisherOrTheUsersDataFolder) {
  const struct {
    const char* name;
    bool marker;
    bool localWorkspace;
    const char* appDir;
  } cases[] = {{"marker under the documents folder", true, false, "Documents/ZORB3D/"},
               {"marker and a local workspace", true, true, "Documents/ZORB3D/"},
               {"no marker: the workspace beside the program", false, true, "program/ZORB3D/"},
               {"no workspace yet: the data folder", false, false, "data/Brevlo/"}};
  for (const auto& c : cases) {
    TempDir root;
    // Writing the marker also creates the folders above it.
    if (c.marker) root.write("Documents/ZORB3D/settings/acs", "");
    if (c.localWorkspace) QDir().mkpath(root.path() + "program/ZORB3D");
    const QString appDir =
        UpdateAppDir(root.path() + "Documents", root.path() + "program/", root.path() + "data/Brevlo");
    EXPECT_EQ(appDir, root.path() + c.appDir) << c.name;
    // The update folder and the version file's path are built only by appending to appDir.
    EXPECT_EQ(UpdateFolder(appDir), appDir + "update/") << c.name;
    EXPECT_EQ(VersionFilePath(appDir), appDir + "update/cvpb.txt") << c.name;
  }
}

// A missing documents or data path throws Error with a fixed text, but an empty data path is
// accepted once a workspace lies beside the program.
TEST(UpdatePaths, AnUnknownFolderThatIsNeededIsAnError) {
  TempDir root;
  const struct {
    QString documents;
    QString data;
    const char* error;
  } cases[] = {{"", root.path() + "data", "Could Not find MyDocuments Folder Location"},
               {root.path() + "Documents", "", "Could Not find the User Data Folder Location"}};
  for (const auto& c : cases) {
    try {
      UpdateAppDir(c.documents, root.path() + "program/", c.data);
      // Reached only when nothing was thrown; the expected text serves as the failure message.
      ADD_FAILURE() << c.error;
    } catch (const Error& error) {
      EXPECT_EQ(error.text(), c.error);
    }
  }
  QDir().mkpath(root.path() + "program/ZORB3D");
  EXPECT_EQ(UpdateAppDir(root.path() + "Documents", root.path() + "program/", ""), root.path() + "program/ZORB3D/")
      << "a workspace needs no data folder";
}

// XDG_DATA_HOME plus the application name when it is set; otherwise HOME/.local/share plus the
// name.
TEST(UpdatePaths, TheUsersDataFolderFollowsXdg) {
  TempDir home;
  const QString app = QCoreApplication::applicationName();
  const struct {
    QByteArray dataHome;  // null: unset
    QString folder;
  } cases[] = {{(home.path() + "xdg-data").toUtf8(), home.path() + "xdg-data/" + app},
               {QByteArray(), home.path() + ".local/share/" + app}};
  // HOME stays set across both rows, since the fallback row derives from it.
  const ScopedEnvironment homeVariable("HOME", home.path().toUtf8());
  for (const auto& c : cases) {
    const ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(UserDataFolder(), c.folder);
  }
}

// MakeUpdateFolder creates update/ under the given folder and throws Error when a regular file
// already holds that path.
TEST(UpdatePaths, TheUpdateFolderIsMadeWhenMissing) {
  TempDir root;
  MakeUpdateFolder(root.path() + "ZORB3D/");
  EXPECT_TRUE(QDir(root.path() + "ZORB3D/update").exists());
  root.write("blocked/ZORB3D/update", "a file where the folder belongs");
  EXPECT_THROW(MakeUpdateFolder(root.path() + "blocked/ZORB3D/"), Error);
}

TEST(UpdatePaths, TheServerComesFromTheBuildOrTheEnvironment) {
  {
    // A null value unsets the variable, leaving the build's https server.
    const ScopedEnvironment unset("BREVLO_SERVER", QByteArray());
    EXPECT_EQ(VersionFileUrl().scheme(), "https");
    EXPECT_EQ(VersionFileUrl().path(), "/download/applications/versioncheck/cvpb.txt");
    EXPECT_EQ(InstallerUrl().path(), "/download/applications/ZORB3DV1Setup.exe");
  }
  // A base with or without a trailing slash gives the same URLs, with no doubled slash.
  for (const QByteArray& base : {QByteArray("http://127.0.0.1:8080"), QByteArray("http://127.0.0.1:8080/")}) {
    const ScopedEnvironment set("BREVLO_SERVER", base);
    EXPECT_EQ(VersionFileUrl().toString(), "http://127.0.0.1:8080/download/applications/versioncheck/cvpb.txt");
    EXPECT_EQ(InstallerUrl().toString(), "http://127.0.0.1:8080/download/applications/ZORB3DV1Setup.exe");
    EXPECT_EQ(ChecksumUrl().toString(), "http://127.0.0.1:8080/download/applications/ZORB3DV1Setup.exe.sha256");
  }
}

TEST(UpdatePaths, ADownloadKeepsTheLastSegmentOfItsUrl) {
  EXPECT_EQ(DownloadTarget(QUrl("https://host/download/applications/ZORB3DV1Setup.exe"), "/w/update/"),
            "/w/update/ZORB3DV1Setup.exe");
  // The query is dropped, leaving only the last path segment as the file name.
  EXPECT_EQ(DownloadTarget(QUrl("https://host/a/cvpb.txt?x=1"), "/w/update/"), "/w/update/cvpb.txt");
}
