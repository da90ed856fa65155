// The two rewrites that turn a scene page into a base scene.
#include <gtest/gtest.h>

#include "BaseSceneRewrites.h"
#include "FakeWorkbench.h"
#include "RecordingStatusChannels.h"
#include "TempDir.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

// Shared by both parameterised suites: the input line, the expected line after rewriting, and
// whether the rewrite reports a find.
struct RewriteCase {
  const char* name;
  const char* line;
  const char* rewritten;
  bool found;
};

// Lets gtest print a parameter by its case name instead of by its bytes.
void PrintTo(const RewriteCase& c, std::ostream* out) { *out << c.name; }

class LoadPathRewrite : public ::testing::TestWithParam<RewriteCase> {};

// ReplaceLoadPath edits the line in place and returns whether it found a reference.
TEST_P(LoadPathRewrite, QuotedPackageReferenceBecomesThePlaceholder) {
  QString line = QString::fromUtf8(GetParam().line);
  EXPECT_EQ(ReplaceLoadPath(line), GetParam().found);
  EXPECT_EQ(line.toStdString(), GetParam().rewritten);
}

// The cases show the rules. A reference is a name running from the nearest apostrophe back before
// ".o3dtgz". Finding ignores letter case, but only a lower-case extension is rewritten. Every
// occurrence of the found name in the line is rewritten, quoted or not. Double quotes, an empty
// name or a cut-short extension count as no find.
INSTANTIATE_TEST_SUITE_P(
    Lines, LoadPathRewrite,
    ::testing::Values(
        RewriteCase{"assets path", "  o3djs.scene.loadScene(g_client, 'assets/tower.o3dtgz');",
                    "  o3djs.scene.loadScene(g_client, 'assets/importexternal3d.o3dtgz');", true},
        RewriteCase{"capitalised extension found, line unchanged", "load('assets/Tower.O3DTGZ');",
                    "load('assets/Tower.O3DTGZ');", true},
        RewriteCase{"mixed case extension", "load('assets/tower.O3dTgz');", "load('assets/tower.O3dTgz');", true},
        RewriteCase{"every occurrence of that name in the line",
                    "a('assets/m.o3dtgz'); b('assets/m.o3dtgz'); c(assets/m.o3dtgz);",
                    "a('assets/importexternal3d.o3dtgz'); b('assets/importexternal3d.o3dtgz'); "
                    "c(assets/importexternal3d.o3dtgz);",
                    true},
        RewriteCase{"another name in the line stays", "a('assets/m.o3dtgz', 'assets/n.o3dtgz');",
                    "a('assets/importexternal3d.o3dtgz', 'assets/n.o3dtgz');", true},
        RewriteCase{"the nearest apostrophe opens the name", "f('x', 'deep/er/z.o3dtgz')",
                    "f('x', 'assets/importexternal3d.o3dtgz')", true},
        RewriteCase{"a name of one character", "x'a.o3dtgz", "x'assets/importexternal3d.o3dtgz", true},
        RewriteCase{"the extension in lower case only is replaced", "a('m.o3dtgz', 'm.O3DTGZ')",
                    "a('assets/importexternal3d.o3dtgz', 'm.O3DTGZ')", true},
        RewriteCase{"a candidate without apostrophe is passed over", "see.o3dtgz then 'assets/k.o3dtgz'",
                    "see.o3dtgz then 'assets/importexternal3d.o3dtgz'", true},
        RewriteCase{"double quotes", "load(\"assets/tower.o3dtgz\");", "load(\"assets/tower.o3dtgz\");", false},
        RewriteCase{"apostrophe right before the dot", "load('.o3dtgz')", "load('.o3dtgz')", false},
        RewriteCase{"extension cut short", "load('assets/tower.o3dtg", "load('assets/tower.o3dtg", false},
        RewriteCase{"no reference", "var g_client;", "var g_client;", false}));

class LargeGeometryRewrite : public ::testing::TestWithParam<RewriteCase> {};

// AddLargeGeometryOption replaces everything after "makeClients(initStep2" up to the first ")"
// with ", 'LargeGeometry'"; the match is case-sensitive and only takes the initStep2 callback.
TEST_P(LargeGeometryRewrite, ClientSetUpGetsTheOption) {
  QString line = QString::fromUtf8(GetParam().line);
  EXPECT_EQ(AddLargeGeometryOption(line), GetParam().found);
  EXPECT_EQ(line.toStdString(), GetParam().rewritten);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LargeGeometryRewrite,
    ::testing::Values(RewriteCase{"no arguments", "  o3djs.webgl.makeClients(initStep2);",
                                  "  o3djs.webgl.makeClients(initStep2, 'LargeGeometry');", true},
                      RewriteCase{"arguments replaced", "o3djs.webgl.makeClients(initStep2, 'FloatingPointTextures');",
                                  "o3djs.webgl.makeClients(initStep2, 'LargeGeometry');", true},
                      RewriteCase{"already there", "makeClients(initStep2, 'LargeGeometry');",
                                  "makeClients(initStep2, 'LargeGeometry');", true},
                      RewriteCase{"arguments end at the first )", "makeClients(initStep2, f(1));",
                                  "makeClients(initStep2, 'LargeGeometry'));", true},
                      RewriteCase{"every equal call in the line", "makeClients(initStep2); makeClients(initStep2);",
                                  "makeClients(initStep2, 'LargeGeometry'); makeClients(initStep2, 'LargeGeometry');",
                                  true},
                      RewriteCase{"no ) in the line", "makeClients(initStep2,", "makeClients(initStep2,", false},
                      RewriteCase{"other letter case", "makeclients(initStep2);", "makeclients(initStep2);", false},
                      RewriteCase{"another callback", "makeClients(initStep3);", "makeClients(initStep3);", false}));

// RewriteFirstLine applies the rewrite line by line and stops at the first line that reports a
// find. Because a capitalised reference counts as a find without being changed, the scan can end
// with nothing rewritten and still return true.
TEST(BaseSceneRewrites, OnlyTheFirstLineWithAFindIsRewritten) {
  const struct {
    const char* name;
    QStringList lines;
    QStringList rewritten;
  } cases[] = {
      {"two references",
       {"a;", "load('assets/one.o3dtgz');", "load('assets/two.o3dtgz');"},
       {"a;", "load('assets/importexternal3d.o3dtgz');", "load('assets/two.o3dtgz');"}},
      {"a capitalised reference ends the scan unchanged",
       {"load('assets/one.O3DTGZ');", "load('assets/two.o3dtgz');"},
       {"load('assets/one.O3DTGZ');", "load('assets/two.o3dtgz');"}},
  };
  for (const auto& c : cases) {
    QStringList lines = c.lines;
    EXPECT_TRUE(RewriteFirstLine(lines, ReplaceLoadPath)) << c.name;
    EXPECT_EQ(lines, c.rewritten) << c.name;
  }
}

// The base scene folder lives under the temporary directory and is created up front, because the
// rewrites write their candidate file into it.
struct Candidate {
  TempDir dir;
  WorkspacePaths paths;
  FakeEditor editor;
  RecordingStatusChannels status;
  Candidate() {
    paths.BaseSceneDir = dir.path() + "cbsl/";
    QDir().mkpath(paths.BaseSceneDir);
  }
};

// InsertLoadPath writes the editor's page, load path rewritten, to the candidate file without
// touching the editor; InsertLargeGeometryReference then rewrites that file in place, so it must
// run second.
TEST(BaseSceneRewrites, TheCandidateFileHoldsThePageWithBothRewrites) {
  Candidate c;
  c.editor.lines = {"<script>", "  makeClients(initStep2);  ", "  load(g, 'assets/tower.o3dtgz');", "</script>"};
  EXPECT_EQ(CandidateFile(c.paths), c.paths.BaseSceneDir + "acbs");
  ASSERT_TRUE(InsertLoadPath(c.paths, c.editor, c.status));
  EXPECT_EQ(c.editor.lines.value(2), "  load(g, 'assets/tower.o3dtgz');");  // the editor keeps its page
  ASSERT_TRUE(InsertLargeGeometryReference(c.paths, c.status));
  // The written makeClients line has lost its two trailing spaces, so writing trims trailing
  // whitespace.
  EXPECT_EQ(TempDir::read(CandidateFile(c.paths)),
            "<script>\r\n  makeClients(initStep2, 'LargeGeometry');\r\n"
            "  load(g, 'assets/importexternal3d.o3dtgz');\r\n</script>\r\n");
  EXPECT_TRUE(c.status.messages.isEmpty());
}

// Without a reference, InsertLoadPath returns false but still writes the page unchanged, and no
// message is shown.
TEST(BaseSceneRewrites, APageWithoutReferenceIsStillWritten) {
  Candidate c;
  c.editor.lines = {"<p>plain</p>"};
  EXPECT_FALSE(InsertLoadPath(c.paths, c.editor, c.status));
  EXPECT_EQ(TempDir::read(CandidateFile(c.paths)), "<p>plain</p>\r\n");
  EXPECT_FALSE(InsertLargeGeometryReference(c.paths, c.status));
  EXPECT_TRUE(c.status.messages.isEmpty());
}

// With the folder missing, each step fails and posts its own message, in call order.
TEST(BaseSceneRewrites, FailuresShowTheirMessage) {
  Candidate c;
  c.paths.BaseSceneDir = c.dir.path() + "missing/";
  c.editor.lines = {"load('assets/tower.o3dtgz');"};
  EXPECT_FALSE(InsertLoadPath(c.paths, c.editor, c.status));
  EXPECT_FALSE(InsertLargeGeometryReference(c.paths, c.status));
  EXPECT_EQ(c.status.messages, QStringList({"Adding Load Path Failed", "Adding LargeGeometry Reference Failed"}));
}

}  // namespace
