// Files dropped on the page editor: a model is imported, a scene page opened, a working copy
// ignored; a drag from the folder tree acts when it ends over the tree.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "EditorFileDrop.h"
#include "FilesFoldersPanel.h"
#include "FolderTree.h"
#include "FolderWorkbench.h"
#include "SourceEditor.h"
#include "SourcePage.h"

using namespace zorb3d;
using zorb3d::testing::DropFiles;
using zorb3d::testing::FolderWorkbench;

namespace {

// Extends the folder workbench with spies on the frame's two drop signals, so each test can read
// which paths reached the model import and which reached the scene opening.
struct DroppedWorkbench : FolderWorkbench {
  QSignalSpy models{&frame, &TgwsViewPanelFrame::ModelFileDropped};
  QSignalSpy scenes{&frame, &TgwsViewPanelFrame::SceneFileDropped};
  EditorFileDrop& drop() { return *frame.Folders()->FileDrop(); }
  FolderTree* tree() { return frame.Folders()->FilesPanel()->Tree(); }
  QWidget* editor() { return frame.Source()->Editor()->viewport(); }
  // Collects the first argument of every recorded signal in the order they were emitted, so an
  // empty list means the signal never fired.
  QStringList Taken(const QSignalSpy& spy) {
    QStringList paths;
    for (const auto& call : spy) paths << call.value(0).toString();
    return paths;
  }
};

// One dropped file and what it must lead to: imported as a model, opened as a scene page, or
// neither when both flags are false, as in the working copy row.
struct DropRow {
  const char* name;
  const char* file;
  bool imported;
  bool opened;
};

class DroppedFromOutside : public ::testing::TestWithParam<DropRow> {};

TEST_P(DroppedFromOutside, ActsOnceTheDropIsOver) {
  DroppedWorkbench w;
  w.ShowFolders();
  w.frame.SetLines({"<html>"});
  const QString file = w.dir.write(QString("models/") + GetParam().file, "solid x\nendsolid x\n");
  // Two files are dropped, but only the first one's path is expected in either signal list.
  ASSERT_TRUE(DropFiles(w.editor(), {file, w.dir.write("models/second.stl", "")}));
  EXPECT_TRUE(w.models.isEmpty());  // not inside the drop
  // The signals fire only once processEvents runs the work queued by the drop, not inside the drop
  // event itself.
  QApplication::processEvents();
  EXPECT_EQ(w.Taken(w.models), GetParam().imported ? QStringList{file} : QStringList());
  EXPECT_EQ(w.Taken(w.scenes), GetParam().opened ? QStringList{file} : QStringList());
  EXPECT_FALSE(w.drop().FileDropPending());
  // The editor text is unchanged, so the drop inserts nothing into the page.
  EXPECT_EQ(w.frame.Lines(), QStringList{"<html>"});
  EXPECT_TRUE(w.status.messages.isEmpty());
}

// The lambda names each instance after its row, e.g. Rows/DroppedFromOutside/sceneInCapitals.
INSTANTIATE_TEST_SUITE_P(Rows, DroppedFromOutside,
                         ::testing::Values(DropRow{"model", "part.stl", true, false},
                                           DropRow{"scene", "scene.html", false, true},
                                           DropRow{"sceneInCapitals", "SCENE.HTM", false, true},
                                           DropRow{"workingCopy", "scene_temp.html", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditorFileDrop, ADragFromTheTreeActsWhenItEndsOverTheTree) {
  DroppedWorkbench w;
  w.ShowFolders();
  const QString model = w.dir.write("models/part.stl", "solid x\nendsolid x\n");
  // A drop aimed at the tree's viewport is held as pending with its path rather than acted on
  // right away.
  w.drop().JamDropFiles1Drop({model}, w.tree()->viewport());
  QApplication::processEvents();
  EXPECT_TRUE(w.drop().FileDropPending());
  EXPECT_EQ(w.drop().DroppedFilePath(), model);
  EXPECT_TRUE(w.models.isEmpty());

  // The release over the tree completes the pending drop; the second release finds nothing
  // pending, so the count stays at 1.
  QTest::mouseRelease(w.tree()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  EXPECT_EQ(w.Taken(w.models), QStringList{model});
  EXPECT_FALSE(w.drop().FileDropPending());
  QTest::mouseRelease(w.tree()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  EXPECT_EQ(w.models.count(), 1);
}

TEST(EditorFileDrop, AFileThatIsNotThereIsReported) {
  DroppedWorkbench w;
  // A path inside an archive name does not exist on disk, so the drop shows the unzip hint and
  // leaves nothing pending.
  w.drop().JamDropFiles1Drop({w.dir.file("archive.zip/model.stl")}, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(w.status.statusBar, "Cannot Resolve File Path. If this is Zipped Content Please First Unzip");
  EXPECT_FALSE(w.drop().FileDropPending());
  EXPECT_TRUE(w.models.isEmpty());
}

TEST(EditorFileDrop, WithoutTheConverterAPendingFileIsDiscarded) {
  DroppedWorkbench w;
  QFile::remove(w.state.paths.ConverterPath);
  const QString model = w.dir.write("models/part.stl", "solid x\nendsolid x\n");
  w.drop().JamDropFiles1Drop({model}, w.tree());
  // With the converter removed, the mouse-up discards the pending file and logs the dependency
  // message instead of emitting.
  w.drop().JamShellTree1MouseUp();
  EXPECT_FALSE(w.drop().FileDropPending());
  EXPECT_TRUE(w.models.isEmpty());
  ASSERT_FALSE(w.status.lines.empty());
  EXPECT_EQ(w.status.lines.back().text,
            "O3D Converter Dependency Not Found. Please Consult Documents Button on Main Tab for More Info");
}

TEST(EditorFileDrop, ClicksInTheTreeWithoutADropCheckNothing) {
  DroppedWorkbench w;
  QFile::remove(w.state.paths.ConverterPath);
  w.ShowFolders();
  // The line count before the click is the baseline; with no drop pending, the click adds no
  // status line even though the converter is missing.
  const std::size_t lines = w.status.lines.size();
  QTest::mouseClick(w.tree()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  EXPECT_EQ(w.status.lines.size(), lines);
}

}  // namespace
