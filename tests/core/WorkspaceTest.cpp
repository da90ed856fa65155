/*
 * Tests how the workspace and tool paths are chosen. ChooseWorkspace picks the installed layout
 * under the documents folder when the settings marker exists there, and otherwise a local
 * workspace beside the program. SetToolPaths then places the converter and minifier under the
 * system folder or the program folder to match, so it must run after ChooseWorkspace. Machine
 * builds the three folders under one temporary root. Further tests cover CheckDependencies'
 * reports, the user name folder, copying start files, and making a user workspace from an
 * installed template.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "Errors.h"
#include "RecordingStatusChannels.h"
#include "TempDir.h"
#include "Workspace.h"

using namespace zorb3d;
using zorb3d::testing::TempDir;

namespace {

// A documents folder, a program folder and a system folder, each under one temporary folder.
struct Machine {
  TempDir root;
  // documents and system end without a slash and program ends with one, so the expectations below
  // add the separating slash only where it is missing.
  QString documents() const { return root.path() + "home/Documents"; }
  QString program() const { return root.path() + "opt/zorb/"; }
  QString system() const { return root.path() + "usr/lib"; }
  // The empty settings/acs file under the documents workspace is the marker that selects the
  // installed layout.
  void addMarker() const { root.write("home/Documents/ZORB3D/settings/acs", ""); }
  void addTool(const QString& underFolder, const QString& relative) const {
    // mid strips the root prefix, because write takes a path relative to the root.
    root.write(underFolder.mid(root.path().size()) + "/norvane/ZORB3D/" + relative, "#!/bin/sh\n");
  }
  WorkspacePaths choose() const {
    WorkspacePaths paths;
    ChooseWorkspace(paths, documents(), program());
    SetToolPaths(paths, system());
    return paths;
  }
};

}  // namespace

TEST(Workspace, MarkerSelectsTheInstalledLayout) {
  Machine m;
  m.addMarker();
  const WorkspacePaths p = m.choose();
  EXPECT_FALSE(p.LocalWorkspace);
  // In the installed layout AppDir lies under documents and the tools under system, while
  // BaseSceneDir and ScenePagePath lie under AppDir.
  EXPECT_EQ(p.AppDir, m.documents() + "/ZORB3D/");
  EXPECT_EQ(p.ConverterPath, m.system() + "/norvane/ZORB3D/converter/o3dConverter");
  EXPECT_EQ(p.MinifierPath, m.system() + "/norvane/ZORB3D/jsmin/jsmin");
  EXPECT_EQ(p.BaseSceneDir, p.AppDir + "data/cbsl/");
  EXPECT_EQ(p.ScenePagePath, p.AppDir + "o3d/temp.html");
}

TEST(Workspace, WithoutMarkerTheWorkspaceLiesBesideTheProgram) {
  Machine m;
  const WorkspacePaths p = m.choose();
  EXPECT_TRUE(p.LocalWorkspace);
  EXPECT_EQ(p.AppDir, m.program() + "ZORB3D/");
  EXPECT_EQ(p.ConverterPath, m.program() + "norvane/ZORB3D/converter/o3dConverter");
  EXPECT_EQ(p.MinifierPath, m.program() + "norvane/ZORB3D/jsmin/jsmin");
  // In the local layout BaseSceneDir lies under the program folder itself, not under AppDir.
  EXPECT_EQ(p.BaseSceneDir, m.program() + "data/cbsl/");
}

TEST(Workspace, MissingDocumentsFolderIsAnError) {
  WorkspacePaths p;
  try {
    // An empty documents path throws Error with this exact text.
    ChooseWorkspace(p, "", "/opt/zorb/");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.text(), "Could Not Locate MyDocuments Folder Location");
  }
}

TEST(Workspace, EmptySystemFolderIsAnErrorInTheInstalledLayoutOnly) {
  Machine m;
  WorkspacePaths local;
  ChooseWorkspace(local, m.documents(), m.program());
  // The local layout does not need the system folder, so an empty one passes; once the marker
  // selects the installed layout, the same call throws.
  EXPECT_NO_THROW(SetToolPaths(local, ""));
  m.addMarker();
  WorkspacePaths installed;
  ChooseWorkspace(installed, m.documents(), m.program());
  EXPECT_THROW(SetToolPaths(installed, ""), Error);
}

TEST(Workspace, UserNameDir) {
  WorkspacePaths p;
  // A non-empty name gets a trailing slash; an empty one becomes Unknown, with no slash.
  SetUserNameDir(p, "ada");
  EXPECT_EQ(p.UserNameDir, "ada/");
  SetUserNameDir(p, "");
  EXPECT_EQ(p.UserNameDir, "Unknown");
}

TEST(CheckDependencies, LocalLayoutReportsOnlyTheConverter) {
  Machine m;
  RecordingStatusChannels status;
  // Without the converter the local check fails with one plain black line. Once the converter is
  // there it passes, and the missing minifier is not reported in this layout.
  EXPECT_FALSE(CheckDependencies(m.choose(), status));
  EXPECT_EQ(
      status.LineTexts(),
      QStringList{"O3D Converter Dependency Not Found. Please Consult Documents Button on Main Tab for More Info"});
  EXPECT_FALSE(status.lines[0].bold);
  EXPECT_EQ(status.lines[0].colour, kBlack);

  m.addTool(m.program(), "converter/o3dConverter");
  RecordingStatusChannels again;
  EXPECT_TRUE(CheckDependencies(m.choose(), again));  // no minifier, yet nothing reported
  EXPECT_TRUE(again.lines.empty());
}

TEST(CheckDependencies, InstalledLayoutReportsMissingMinifierButProceeds) {
  Machine m;
  m.addMarker();
  m.addTool(m.system(), "converter/o3dConverter");
  RecordingStatusChannels status;
  // In the installed layout a missing minifier is reported, yet the check still returns true; with
  // both tools in place nothing is reported.
  EXPECT_TRUE(CheckDependencies(m.choose(), status));
  EXPECT_EQ(status.LineTexts(), QStringList{"jsmin.exe Not Found"});

  m.addTool(m.system(), "jsmin/jsmin");
  RecordingStatusChannels again;
  EXPECT_TRUE(CheckDependencies(m.choose(), again));
  EXPECT_TRUE(again.lines.empty());
}

TEST(Workspace, StartFilesAreCopiedOverOldOnesAndMissingOnesIgnored) {
  Machine m;
  const WorkspacePaths p = m.choose();
  QDir().mkpath(p.AppDir + "o3d/assets");
  m.root.write("opt/zorb/ZORB3D/data/zb", "<html>start</html>");
  m.root.write("opt/zorb/ZORB3D/o3d/zb.html", "old");
  // The older zb.html is overwritten with the contents of data/zb, while the missing data/zbt
  // leaves no zorbtex.jpg and raises no error.
  CopyStartFiles(p);  // data/zbt is missing: ignored
  EXPECT_EQ(TempDir::read(StartPagePath(p)), "<html>start</html>");
  EXPECT_FALSE(QFile::exists(p.AppDir + "o3d/assets/zorbtex.jpg"));
}

TEST(Workspace, FirstStartOfAnInstalledPublisherMakesTheWorkspaceFromItsTemplate) {
  struct Row {
    const char* name;
    bool withTemplate, localWorkspace, alreadyMarked;
    bool created;
  };
  // Only the first row creates a workspace. With no template, with a ZORB3D folder beside the
  // program, or with the marker already there, PrepareUserWorkspace returns false and copies
  // nothing.
  const Row rows[] = {
      {"installed, first start", true, false, false, true},
      {"no template: nothing to copy", false, false, false, false},
      {"a local workspace beside the program", true, true, false, false},
      {"already made", true, false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir root;
    const QString program = root.path() + "usr/bin/";
    QDir().mkpath(program);
    if (row.withTemplate) {
      // The template sits in usr/share, beside usr/bin, the program folder passed below.
      root.write("usr/share/zorb3d/ZORB3D/settings/acs", "");
      root.write("usr/share/zorb3d/ZORB3D/settings/zgsf", "template settings");
      root.write("usr/share/zorb3d/ZORB3D/o3d/o3djs/base.js", "// runtime");
      QDir().mkpath(root.path() + "usr/share/zorb3d/ZORB3D/data/cbsl");
    }
    if (row.localWorkspace) QDir().mkpath(program + "ZORB3D");
    if (row.alreadyMarked) root.write("home/Documents/ZORB3D/settings/acs", "");
    // Every row has a user settings file, so each row also checks that the template's settings
    // never replace it.
    root.write("home/Documents/ZORB3D/settings/zgsf", "the user's own settings");

    EXPECT_EQ(PrepareUserWorkspace(root.path() + "home/Documents", program), row.created);
    const QString ws = root.path() + "home/Documents/ZORB3D/";
    EXPECT_EQ(TempDir::read(ws + "settings/zgsf"), "the user's own settings");  // never replaced
    EXPECT_EQ(QFile::exists(ws + "o3d/o3djs/base.js"), row.created);
    EXPECT_EQ(QFileInfo(ws + "data/cbsl").isDir(), row.created);
    // The marker exists afterwards only when this call created the workspace or it was there
    // before.
    EXPECT_EQ(QFile::exists(ws + "settings/acs"), row.created || row.alreadyMarked);
  }
}
