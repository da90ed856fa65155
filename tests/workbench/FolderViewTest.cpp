// The folder views' rules: lists kept in their folders, folder history, typed names, dropped files.
#include <gtest/gtest.h>

#include "FolderView.h"

using namespace zorb3d;

namespace {

// A list's current path, whether that folder exists, and what KeptFolderPath must return, where
// nullopt means the list may stay where it is.
struct KeepRow {
  const char* name;
  const char* current;
  bool exists;
  std::optional<QString> kept;
};

class KeptFolders : public ::testing::TestWithParam<KeepRow> {};

TEST_P(KeptFolders, ListsStayInsideTheirFolder) {
  // Every row keeps the list in the same folder, /ws/o3d/assets/.
  EXPECT_EQ(KeptFolderPath(GetParam().current, "/ws/o3d/assets/", GetParam().exists), GetParam().kept);
}

// As the rows show, the folder and its subfolders are accepted by a case-kept prefix, so
// /ws/o3d/Assets/ counts as outside. When the folder is missing the result is an empty path, and a
// path that is already empty is left alone.
INSTANTIATE_TEST_SUITE_P(Rows, KeptFolders,
                         ::testing::Values(KeepRow{"itself", "/ws/o3d/assets/", true, std::nullopt},
                                           KeepRow{"subfolder", "/ws/o3d/assets/textures/", true, std::nullopt},
                                           KeepRow{"parent", "/ws/o3d/", true, QString("/ws/o3d/assets/")},
                                           KeepRow{"elsewhere", "/home/ada/", true, QString("/ws/o3d/assets/")},
                                           KeepRow{"otherCase", "/ws/o3d/Assets/", true, QString("/ws/o3d/assets/")},
                                           KeepRow{"missingFolder", "/ws/o3d/", false, QString("")},
                                           KeepRow{"alreadyEmpty", "", false, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FolderView, FolderPathsEndWithASlash) {
  EXPECT_EQ(FolderPathOf("/ws/o3d"), "/ws/o3d/");
  EXPECT_EQ(FolderPathOf("/ws/o3d/"), "/ws/o3d/");
  // An empty path stays empty rather than becoming "/".
  EXPECT_EQ(FolderPathOf(""), "");
}

TEST(FolderView, HistoryGoesBackAndForward) {
  FolderHistory history;
  EXPECT_FALSE(history.Back());
  for (const char* folder : {"/a/", "/b/", "/c/"}) history.Visit(folder);
  // Visiting the current folder again adds no entry.
  history.Visit("/c/");  // the same folder again is no step
  EXPECT_EQ(history.Back(), QString("/b/"));
  EXPECT_EQ(history.Back(), QString("/a/"));
  EXPECT_FALSE(history.Back());
  EXPECT_EQ(history.Forward(), QString("/b/"));
  // A new visit after going back drops the forward entries, so Back from /d/ returns /b/.
  history.Visit("/d/");
  EXPECT_FALSE(history.CanGoForward());
  EXPECT_EQ(history.Back(), QString("/b/"));
  EXPECT_EQ(history.Current(), "/b/");
}

TEST(FolderView, AFolderPutBackTakesNoStep) {
  FolderHistory history;
  history.Visit("/ws/assets/");
  history.Visit("/ws/");           // left its folder
  // Replace swaps the current entry instead of adding one, so only /ws/assets/ remains and there
  // is no back step.
  history.Replace("/ws/assets/");  // and put back
  EXPECT_FALSE(history.CanGoBack());
  history.Visit("/ws/assets/sub/");
  history.Visit("/elsewhere/");
  history.Replace("/ws/assets/");
  // The replaced /elsewhere/ entry is gone, so Back returns to the subfolder visited before it.
  EXPECT_EQ(history.Back(), QString("/ws/assets/sub/"));
}

struct NameRow {
  const char* name;
  bool stays;
};

class TypedNames : public ::testing::TestWithParam<NameRow> {};

TEST_P(TypedNames, StayInTheirFolder) { EXPECT_EQ(NameStaysInFolder(GetParam().name), GetParam().stays); }

// A typed name is accepted only as a single entry of the folder. Empty, "." and "..", and any name
// with a slash are refused, while a name that merely starts with dots is kept.
INSTANTIATE_TEST_SUITE_P(Rows, TypedNames,
                         ::testing::Values(NameRow{"scene.html", true}, NameRow{"a b $(x).js", true},
                                           NameRow{"..hidden", true}, NameRow{"", false}, NameRow{".", false},
                                           NameRow{"..", false}, NameRow{"../up.html", false},
                                           NameRow{"sub/down.html", false}, NameRow{"/etc/passwd", false}));

struct DropRow {
  const char* path;
  DroppedFileAction action;
};

class DroppedFiles : public ::testing::TestWithParam<DropRow> {};

TEST_P(DroppedFiles, ModelsImportPagesOpenWorkingCopiesAreIgnored) {
  EXPECT_EQ(ActionForDroppedFile(GetParam().path), GetParam().action);
}

// As the rows show, only the file's own name decides. .html and .htm open a scene in any case, the
// same names ending in _temp are ignored as working copies, and every other file is imported, even
// page.html.bak.
INSTANTIATE_TEST_SUITE_P(Rows, DroppedFiles,
                         ::testing::Values(DropRow{"/m/model.stl", DroppedFileAction::Import},
                                           DropRow{"/m/cube.dae", DroppedFileAction::Import},
                                           DropRow{"/m/notes.txt", DroppedFileAction::Import},
                                           DropRow{"/m/page.html.bak", DroppedFileAction::Import},
                                           DropRow{"/m/scene.html", DroppedFileAction::OpenScene},
                                           DropRow{"/m/SCENE.HTM", DroppedFileAction::OpenScene},
                                           DropRow{"/m/my_temp.d/scene.html", DroppedFileAction::OpenScene},
                                           DropRow{"/m/scene_temp.html", DroppedFileAction::Ignore},
                                           DropRow{"/m/scene_temp.htm", DroppedFileAction::Ignore}));

}  // namespace
