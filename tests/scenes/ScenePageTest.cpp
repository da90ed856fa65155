/*
 * Tests how a template becomes the imported scene page. SubstitutePackage swaps the exact
 * placeholder reference for the package name, escaped for a single-quoted script string.
 * BuildImportedScenePage takes the user base scene while it is enabled and its file exists, and
 * the default template otherwise. It puts the lines into the editor with the undo history cleared
 * and writes the working file. RebuildScenePage repeats this only after an import, and only with
 * base scenes enabled. Workspace supplies the paths, the default template and a package named
 * car.o3dtgz.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "Errors.h"
#include "FakeWorkbench.h"
#include "TempDir.h"
#include "gwsResourceManagerZ3D.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

struct Workspace {
  TempDir dir;
  PublisherState state;
  ScenePageGenerator generator;
  FakeEditor editor;
  FakeViewer viewer;

  Workspace() {
    state.paths.AppDir = dir.path() + "ZORB3D/";
    state.paths.BaseSceneDir = dir.path() + "ZORB3D/data/cbsl/";
    state.paths.ScenePagePath = state.paths.AppDir + "o3d/temp.html";
    dir.write("ZORB3D/data/o3dbl",
              "<script>\r\nload('assets/importexternal3d.o3dtgz');  \r\nmakeClients(initStep2);\r\n</script>\r\n");
    QDir().mkpath(state.paths.AppDir + "o3d/assets");
    state.runtime.PackageFileName = "car.o3dtgz";
  }
  QByteArray Page() const { return TempDir::read(state.paths.ScenePagePath); }
};

}  // namespace

// Only the exact, case-sensitive placeholder is replaced, every occurrence of it, with the name
// inserted as given, spaces included.
TEST(ScenePage, SubstitutionReplacesEveryExactOccurrenceVerbatim) {
  const QStringList page =
      SubstitutePackage({"a('assets/importexternal3d.o3dtgz', 'assets/importexternal3d.o3dtgz');",
                         "b('assets/importexternal3d.o3dtgz')", "c('assets/ImportExternal3D.o3dtgz')", "plain"},
                        "my model.o3dtgz");
  EXPECT_EQ(page, QStringList({"a('assets/my model.o3dtgz', 'assets/my model.o3dtgz');", "b('assets/my model.o3dtgz')",
                               "c('assets/ImportExternal3D.o3dtgz')", "plain"}));
}

// The text of a single-quoted JavaScript string's content, its escapes undone; empty when a quote, a backslash
// before anything but a quote or backslash, or "<" would end or change the string or its script element.
QString ReadSingleQuotedJs(const QString& text) {
  QString value;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\'' || text[i] == u'<') return {};
    if (text[i] == u'\\') {
      // After a backslash, the next character is taken literally; a trailing backslash, or an
      // escape of any other character, rejects the text. For example, Bob\'s gives Bob's.
      if (++i == text.size() || (text[i] != u'\\' && text[i] != u'\'')) return {};
    }
    value += text[i];
  }
  return value;
}

// In the expected references, characters that are special in a URL or could end the string or the
// script are percent-encoded, including the slash inside a name, while the assets/ prefix keeps
// its slash. An apostrophe is escaped with a backslash, and letters, including non-ASCII ones, are
// kept. For example, 100%.o3dtgz becomes 100%25.o3dtgz.
TEST(ScenePage, PackageNamesAreWrittenAsAUrlInASingleQuotedScriptString) {
  const struct {
    const char* name;       // UTF-8
    const char* reference;  // what the page holds between the quotes
  } cases[] = {
      {"Part.o3dtgz", "assets/Part.o3dtgz"},
      {"my model.o3dtgz", "assets/my model.o3dtgz"},
      {"mod\xC3\xA8le_\xC3\xB1-2.o3dtgz", "assets/mod\xC3\xA8le_\xC3\xB1-2.o3dtgz"},
      {"\xCE\x95\xCE\xBB\xCE\xB1\xCC\x81.o3dtgz", "assets/\xCE\x95\xCE\xBB\xCE\xB1\xCC\x81.o3dtgz"},
      {"Chair (2) & co.o3dtgz", "assets/Chair (2) & co.o3dtgz"},
      {"Bob's chair.o3dtgz", "assets/Bob\\'s chair.o3dtgz"},
      {"back\\slash.o3dtgz", "assets/back%5Cslash.o3dtgz"},
      {"#1?.o3dtgz", "assets/%231%3F.o3dtgz"},
      {"100%.o3dtgz", "assets/100%25.o3dtgz"},
      {"a%41.o3dtgz", "assets/a%2541.o3dtgz"},
      {"say \"hi\".o3dtgz", "assets/say %22hi%22.o3dtgz"},
      {"a<b>.o3dtgz", "assets/a%3Cb%3E.o3dtgz"},
      {"x</script><script>alert(1)</script>.o3dtgz",
       "assets/x%3C%2Fscript%3E%3Cscript%3Ealert(1)%3C%2Fscript%3E.o3dtgz"},
      {"a');alert(1);//.o3dtgz", "assets/a\\');alert(1);%2F%2F.o3dtgz"},
      {"a\\');alert(1);('.o3dtgz", "assets/a%5C\\');alert(1);(\\'.o3dtgz"},
      {"line\nbreak\xE2\x80\xA8.o3dtgz", "assets/line%0Abreak%E2%80%A8.o3dtgz"},
      {"`${x}`^|{}.o3dtgz", "assets/%60$%7Bx%7D%60%5E%7C%7B%7D.o3dtgz"},
  };
  for (const auto& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    const QStringList page = SubstitutePackage({"load('assets/importexternal3d.o3dtgz');"}, name);
    ASSERT_EQ(page.size(), 1);
    EXPECT_EQ(page[0].toStdString(), "load('" + std::string(c.reference) + "');") << c.name;
    // Undoing the string escapes and then the percent-encoding must give back assets/ followed by
    // the original name.
    const QString value = ReadSingleQuotedJs(QString::fromUtf8(c.reference));
    EXPECT_EQ(QUrl::fromPercentEncoding(value.toUtf8()).toStdString(), "assets/" + std::string(c.name)) << c.name;
  }
}

// Building marks a model as imported and closes any open scene.
TEST(ScenePage, BuildPutsThePageInTheEditorAndTheWorkingFile) {
  Workspace w;
  w.state.runtime.SceneOpen = true;
  BuildImportedScenePage(w.state, w.generator, w.editor);
  EXPECT_TRUE(w.state.runtime.ModelImported);
  EXPECT_FALSE(w.state.runtime.SceneOpen);
  EXPECT_EQ(w.editor.lines[1], "load('assets/car.o3dtgz');  ");
  // SetLines marks the page as undoable, so a false canUndo shows that the build cleared the
  // history afterwards.
  EXPECT_FALSE(w.editor.canUndo);
  EXPECT_EQ(w.Page(), "<script>\r\nload('assets/car.o3dtgz');\r\nmakeClients(initStep2);\r\n</script>\r\n");
  // The generator keeps the same lines that the editor shows.
  EXPECT_EQ(w.generator.ScenePageLines(), w.editor.lines);

  w.state.runtime.PackageFileName = "boat.o3dtgz";  // a second import replaces the first page
  BuildImportedScenePage(w.state, w.generator, w.editor);
  EXPECT_TRUE(w.Page().contains("assets/boat.o3dtgz"));
  EXPECT_FALSE(w.Page().contains("car"));
}

TEST(ScenePage, UserBaseSceneIsTheTemplateWhileItExists) {
  Workspace w;
  w.state.settings.UseUserBaseScene = true;
  w.state.settings.UserBaseSceneFile = "mine.html";
  const QString mine = w.dir.write("ZORB3D/data/cbsl/mine.html", "<p>mine 'assets/importexternal3d.o3dtgz'</p>");
  BuildImportedScenePage(w.state, w.generator, w.editor);
  // The user's file replaces the default template, and its placeholder is substituted in the same
  // way.
  EXPECT_EQ(w.editor.lines, QStringList{"<p>mine 'assets/car.o3dtgz'</p>"});

  QFile::remove(mine);
  // Once the user's file is gone, the default template is used even though the setting still asks
  // for the user's file.
  BuildImportedScenePage(w.state, w.generator, w.editor);  // silently back to the default template
  EXPECT_EQ(w.editor.lines.value(0), "<script>");
}

TEST(ScenePage, MissingTemplateRaisesAndTouchesNothing) {
  Workspace w;
  QFile::remove(DefaultTemplatePath(w.state.paths));
  w.editor.lines = {"kept"};
  // A missing default template raises Error.
  EXPECT_THROW(BuildImportedScenePage(w.state, w.generator, w.editor), Error);
  // ModelImported is already true after the throw, while the generator, the editor and the working
  // file are left untouched.
  EXPECT_TRUE(w.state.runtime.ModelImported);
  EXPECT_FALSE(w.generator.ListsExist());
  EXPECT_EQ(w.editor.lines, QStringList{"kept"});
  EXPECT_FALSE(QFile::exists(w.state.paths.ScenePagePath));
}

// A rebuild happens only with a model imported and NoBaseScene off. A rebuild replaces the page,
// clears its undo history, navigates the viewer once, writes the working file and clears
// StructureDirty, and it leaves ModelImported, SceneOpen and SceneModified as they were.
TEST(ScenePage, RebuildOnlyForAnImportedModelWithABaseScene) {
  struct Case {
    const char* name;
    bool modelImported;
    bool sceneOpen;
    bool noBaseScene;
    bool rebuilds;
  };
  const Case cases[] = {
      {"after an import", true, false, false, true},
      {"after Open Scene only", false, true, false, false},
      {"No Base Scene", true, false, true, false},
  };
  for (const Case& c : cases) {
    Workspace w;
    w.state.runtime.ModelImported = c.modelImported;
    w.state.runtime.SceneOpen = c.sceneOpen;
    w.state.runtime.SceneModified = true;
    w.state.runtime.StructureDirty = true;
    w.state.options.NoBaseScene = c.noBaseScene;
    w.editor.lines = {"edited by the user"};
    w.editor.canUndo = true;
    RebuildScenePage(w.state, w.generator, w.editor, w.viewer);
    EXPECT_EQ(w.editor.canUndo, !c.rebuilds) << c.name;  // a rebuilt page starts a new history
    EXPECT_EQ(w.viewer.navigations.size(), c.rebuilds ? 1 : 0) << c.name;
    EXPECT_EQ(w.editor.lines.value(0), c.rebuilds ? "<script>" : "edited by the user") << c.name;
    EXPECT_EQ(QFile::exists(w.state.paths.ScenePagePath), c.rebuilds) << c.name;
    EXPECT_EQ(w.state.runtime.StructureDirty, !c.rebuilds) << c.name;
    EXPECT_EQ(w.state.runtime.ModelImported, c.modelImported) << c.name;
    EXPECT_EQ(w.state.runtime.SceneOpen, c.sceneOpen) << c.name;
    EXPECT_TRUE(w.state.runtime.SceneModified) << c.name;
  }
}
