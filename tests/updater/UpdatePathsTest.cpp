// The update folder follows the workspace rule; the server's URLs follow the build setting or
// BREVLO_SERVER.
#include <gtest/gtest.h>

#include <QDir>

#include "Errors.h"
#include "ScopedEnvironment.h"
#include "TempDir.h"
#include "UpdatePaths.h"

using namespace zorb3d;
using zorb3d::testing::ScopedEnvironment;
using zorb3d::testing::TempDir;

TEST(UpdatePaths, TheWorkspaceRuleOfThePublisher) {
  const struct {
    const char* name;
    bool marker;
    const char* appDir;
  } cases[] = {{"marker under the documents folder", true, "Documents/ZORB3D/"},
               {"no marker: beside the program", false, "program/ZORB3D/"}};
  for (const auto& c : cases) {
    TempDir root;
    if (c.marker) root.write("Documents/ZORB3D/settings/acs", "");
    const QString appDir = UpdateAppDir(root.path() + "Documents", root.path() + "program/");
    EXPECT_EQ(appDir, root.path() + c.appDir) << c.name;
    EXPECT_EQ(UpdateFolder(appDir), appDir + "update/") << c.name;
    EXPECT_EQ(VersionFilePath(appDir), appDir + "update/cvpb.txt") << c.name;
  }
}

TEST(UpdatePaths, AnUnknownDocumentsFolderIsAnError) {
  try {
    UpdateAppDir("", "/opt/zorb/");
    FAIL();
  } catch (const Error& error) {
    EXPECT_EQ(error.text(), "Could Not find MyDocuments Folder Location");
  }
}

TEST(UpdatePaths, TheUpdateFolderIsMadeWhenMissing) {
  TempDir root;
  MakeUpdateFolder(root.path() + "ZORB3D/");
  EXPECT_TRUE(QDir(root.path() + "ZORB3D/update").exists());
  root.write("blocked/ZORB3D/update", "a file where the folder belongs");
  EXPECT_THROW(MakeUpdateFolder(root.path() + "blocked/ZORB3D/"), Error);
}

TEST(UpdatePaths, TheServerComesFromTheBuildOrTheEnvironment) {
  {
    const ScopedEnvironment unset("BREVLO_SERVER", QByteArray());
    EXPECT_EQ(VersionFileUrl().scheme(), "https");
    EXPECT_EQ(VersionFileUrl().path(), "/download/applications/versioncheck/cvpb.txt");
    EXPECT_EQ(InstallerUrl().path(), "/download/applications/ZORB3DV1Setup.exe");
  }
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
  EXPECT_EQ(DownloadTarget(QUrl("https://host/a/cvpb.txt?x=1"), "/w/update/"), "/w/update/cvpb.txt");
}
