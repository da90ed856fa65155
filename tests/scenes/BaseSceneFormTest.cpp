// The base scene window on the offscreen platform, over a workspace with recording fakes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "BaseSceneWorkspace.h"
#include "Pauses.h"
#include "gwsSetBaseSceneFormZ3D.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

// Records each pause with the Default button as it looks meanwhile.
class RecordingPauses : public Pauses {
 public:
  // The pointer is held by reference, so RecordingPauses can be built before the form exists;
  // Window fills in defaultButton afterwards, and each Pause reads whatever button the pointer
  // holds at that moment.
  explicit RecordingPauses(QPushButton* const& watched) : watched_(watched) {}
  // Records the Default button's caption and boldness at the moment of the pause, so a test can
  // see what the button showed during the pause even after it has been restored; it dereferences
  // watched_, so defaultButton must be set before the first pause.
  void Pause(int milliseconds) override { pauses.push_back({milliseconds, watched_->text(), watched_->font().bold()}); }
  struct Seen {
    int milliseconds;
    QString caption;
    bool bold;
  };
  std::vector<Seen> pauses;

 private:
  // Refers to Window::defaultButton, so this object must not outlive the Window that owns that
  // pointer.
  QPushButton* const& watched_;
};

// Member order matters: defaultButton comes before pauses, which binds to it, and main comes
// before form, which takes &main as its parent. Declared the other way round, main's destructor
// would delete form, which is not a heap object, as one of its Qt children.
struct Window {
  BaseScenes b;
  QPushButton* defaultButton = nullptr;
  RecordingPauses pauses{defaultButton};
  QWidget main;
  TgwsSetBaseSceneForm form{b.host, pauses, &main};
  Window() {
    // The Default button exists only once the form is built; until this line a pause would
    // dereference a null pointer.
    defaultButton = form.Button3;
    main.setGeometry(100, 100, 900, 700);
  }
  template <typename T>
  T* Find(const char* name) {
    // findChild searches all descendants by object name; on a miss EXPECT_NE records the missing
    // name, and the test carries on with a null pointer.
    T* control = form.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
};

// Checks the look the form has as soon as it is built, before it is first shown.
TEST(TgwsSetBaseSceneForm, ControlsAndLook) {
  Window w;
  TgwsSetBaseSceneForm& f = w.form;
  EXPECT_EQ(f.objectName(), "TgwsSetBaseSceneForm");
  EXPECT_EQ(f.size(), QSize(375, 275));
  EXPECT_EQ(f.windowTitle(), " Set Base Scene");
  EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(f.isModal());
  const QRegion mask = f.mask();  // corners cut by 5 x 5 ellipses
  // The corner pixels fall outside the region, while mid-edge points and (4, 4), just inside the
  // corner cut, stay inside it.
  EXPECT_FALSE(mask.contains(QPoint(0, 0)));
  EXPECT_FALSE(mask.contains(QPoint(374, 274)));
  EXPECT_TRUE(mask.contains(QPoint(187, 0)));
  EXPECT_TRUE(mask.contains(QPoint(0, 137)));
  EXPECT_TRUE(mask.contains(QPoint(4, 4)));

  EXPECT_EQ(w.Find<QWidget>("AdvPanel2")->geometry(), QRect(0, 0, 375, 275));
  EXPECT_EQ(w.Find<QLabel>("Label3")->text(), "Set Base Scene");
  EXPECT_EQ(w.Find<QLabel>("Label2")->text(), "Set Scene Name");
  EXPECT_EQ(w.Find<QLabel>("Label1")->text(), "Status");
  QLabel* close = w.Find<QLabel>("Image1");
  EXPECT_EQ(close->size(), QSize(16, 16));
  EXPECT_EQ(close->toolTip(), "Close");
  EXPECT_NE(w.Find<QLineEdit>("Edit1"), nullptr);
  // One row per push button: object name, caption and tooltip; the Default button is expected to
  // have an empty tooltip.
  const struct {
    const char* name;
    const char* caption;
    const char* hint;
  } buttons[] = {{"Button4", "Add", "Add Current Scene to Base Scene List"},
                 {"Button1", "Set", "Set Selected Scene from List"},
                 {"Button2", "Remove", "Remove Selected Scene from List"},
                 {"Button3", "Default", ""}};
  for (const auto& b : buttons) {
    QPushButton* button = w.Find<QPushButton>(b.name);
    // Stops this test before a null button is dereferenced, because Find only reports a miss.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), b.caption) << b.name;
    EXPECT_EQ(button->toolTip(), b.hint) << b.name;
  }
  QListWidget* list = w.Find<QListWidget>("FileListBoxEx1");
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(list->count(), 0);
}

TEST(TgwsSetBaseSceneForm, ShowingFillsTheListAndDeletesStrayFiles) {
  Window w;
  // Write's default content holds the placeholder reference; only the .html and .htm files are
  // listed, and the .txt file is deleted while the list is filled.
  w.b.Write("mine.html");
  w.b.Write("old.htm");
  const QString stray = w.b.Write("readme.txt", "stray");
  w.form.ShowBaseSceneList(std::nullopt);
  EXPECT_TRUE(w.form.isVisible());
  EXPECT_FALSE(QFile::exists(stray));
  QListWidget* list = w.form.FileListBoxEx1;
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "mine.html");
  EXPECT_EQ(list->item(1)->text(), "old.htm");
  // Each list row is expected to be 16 pixels high.
  EXPECT_EQ(list->visualItemRect(list->item(0)).height(), 16);
  EXPECT_TRUE(list->selectedItems().isEmpty());
  // No user base scene is set in the settings, so the status reads Default.
  EXPECT_EQ(w.form.Label1->text(), "Current Base Scene: Default");
  // Shown over main, the form is centred on main's frame.
  EXPECT_EQ(w.form.geometry().center(), w.main.frameGeometry().center());

  // A stray file written while the form is hidden disappears at the next show, which shows that
  // every show fills the list again.
  w.b.Write("later.txt", "stray");
  w.form.hide();
  // A given name is copied into Edit1.
  w.form.ShowBaseSceneList(QStringLiteral("tower"));  // shown again: filled again
  EXPECT_FALSE(QFile::exists(w.b.Scene("later.txt")));
  EXPECT_EQ(w.form.Edit1->text(), "tower");
  w.form.ShowBaseSceneList(std::nullopt);  // no name keeps the text
  EXPECT_EQ(w.form.Edit1->text(), "tower");
}

TEST(TgwsSetBaseSceneForm, AddThenSetRebuildsThePageFromTheNewBaseScene) {
  Window w;
  // A marker line at index 1 makes the stored base scene recognisable after the rebuild.
  w.b.editor.lines.insert(1, "<!-- my scene -->");
  w.form.ShowBaseSceneList(std::nullopt);
  w.Find<QLineEdit>("Edit1")->setText("mine");
  // Add with "mine" typed stores the editor's page as mine.html in the base scene folder.
  w.Find<QPushButton>("Button4")->click();
  QListWidget* list = w.Find<QListWidget>("FileListBoxEx1");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(w.b.status.LineTexts().last(), "mine.html was Added to Base Scene File List");

  // Replacing the editor's page means that whatever follows Set can only come from the stored base
  // scene file.
  w.b.editor.lines = {"edited away"};
  list->setCurrentRow(0);
  w.Find<QPushButton>("Button1")->click();
  EXPECT_EQ(w.form.Label1->text(), "Selected Base Scene: mine.html");
  // The rebuilt page keeps the marker and the makeClients call with its LargeGeometry option, and
  // has its placeholder substituted back to the imported package, tower.o3dtgz.
  EXPECT_EQ(w.b.editor.lines, QStringList({"<script>", "<!-- my scene -->", "makeClients(initStep2, 'LargeGeometry');",
                                           "load('assets/tower.o3dtgz');"}));
  // The working file holds the same lines joined with CRLF, and each line ends with one.
  EXPECT_EQ(TempDir::read(w.b.state.paths.ScenePagePath),
            "<script>\r\n<!-- my scene -->\r\nmakeClients(initStep2, 'LargeGeometry');\r\n"
            "load('assets/tower.o3dtgz');\r\n");

  list->setCurrentRow(0);
  w.Find<QPushButton>("Button2")->click();  // Remove
  EXPECT_EQ(list->count(), 0);
  // After removing its only entry, the list is empty and UseUserBaseScene is false.
  EXPECT_FALSE(w.b.state.settings.UseUserBaseScene);
}

TEST(TgwsSetBaseSceneForm, DefaultShowsLoadedInBoldWhileItPauses) {
  Window w;
  w.b.Write("mine.html");
  w.b.state.settings.UseUserBaseScene = true;
  w.b.state.settings.UserBaseSceneFile = "mine.html";
  w.form.ShowBaseSceneList(std::nullopt);
  w.form.FileListBoxEx1->setCurrentRow(0);
  // Button3 is Default. Its caption turns bold "Loaded" for one 500 ms pause and is then restored.
  w.form.Button3->click();
  ASSERT_EQ(w.pauses.pauses.size(), 1u);
  EXPECT_EQ(w.pauses.pauses[0].milliseconds, 500);
  EXPECT_EQ(w.pauses.pauses[0].caption, "Loaded");
  EXPECT_TRUE(w.pauses.pauses[0].bold);
  EXPECT_EQ(w.form.Button3->text(), "Default");
  EXPECT_FALSE(w.form.Button3->font().bold());
  // Default clears the selection, reports Default, turns the user base scene setting off and
  // rebuilds the page from the default template, whose first line is <script>; mine.html starts
  // with <p>, so it was not used.
  EXPECT_TRUE(w.form.FileListBoxEx1->selectedItems().isEmpty());
  EXPECT_EQ(w.form.Label1->text(), "Current Base Scene: Default");
  EXPECT_FALSE(w.b.state.settings.UseUserBaseScene);
  EXPECT_EQ(w.b.editor.lines.value(0), "<script>");
}

TEST(TgwsSetBaseSceneForm, DraggingByThePanelIsSemiTransparent) {
  Window w;
  w.form.ShowBaseSceneList(std::nullopt);
  QWidget* panel = w.form.AdvPanel2;
  const QPoint start = w.form.pos();
  // Pressing on the panel makes the window semi-transparent, with an opacity of 128/255.
  QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(150, 10));
  EXPECT_NEAR(w.form.windowOpacity(), 128 / 255.0, 0.01);
  // Where the window system does not move the window, it follows the mouse.
  QMouseEvent move(QEvent::MouseMove, QPointF(180, 30), panel->mapToGlobal(QPointF(180, 30)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(panel, &move);
  // The window moves by the mouse delta: (180 - 150, 30 - 10) = (30, 20).
  EXPECT_EQ(w.form.pos(), start + QPoint(30, 20));
  QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(180, 30));
  // Releasing the button restores full opacity.
  EXPECT_EQ(w.form.windowOpacity(), 1.0);

  QTest::mousePress(w.form.Image1, Qt::LeftButton);  // the close icon does not move the window
  EXPECT_EQ(w.form.windowOpacity(), 1.0);
  QTest::mouseRelease(w.form.Image1, Qt::LeftButton);
  // A click on the close icon hides the form.
  EXPECT_FALSE(w.form.isVisible());
}

}  // namespace
