/*
 * Tests ParseStructure, which turns editor lines into module, variable, function and struct
 * declarations with zero-based line and column. It also tests StructureDeclarations, which keeps
 * the last list and tells whether a new one needs the tree rebuilt. The root table and node-data
 * helpers that place declarations in the structure tree and word its hints are tested too. So is
 * StructureUpdater, which reads lines only when its dirty flag is set or its timer fires, and
 * hands the list to a rebuild callback only when it changed. The parser rules run as one table of
 * cases through a single parameterized test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "StructureDeclarations.h"
#include "StructureParser.h"
#include "TempDir.h"

using namespace zorb3d;

namespace zorb3d {
// gtest calls this to print a TStringData when an expectation fails. A mismatched list then shows
// group, quoted name, line and column, and marks entries whose Valid is false or whose Caption
// differs from Name.
void PrintTo(const TStringData& d, std::ostream* os) {
  *os << "{" << d.Group.toStdString() << " \"" << d.Name.toStdString() << "\" line " << d.Line << " column " << d.Column
      << (d.Valid ? "" : " invalid") << (d.Caption == d.Name ? "" : " caption differs") << "}";
}
}  // namespace zorb3d

namespace {

// Builds a valid "modules" declaration whose caption and name are both the given name. The three
// helpers below differ only in the group string, which must equal a caption in kStructureRoots.
TStringData Module(int line, int column, const char* name) {
  return {true, line, column, name, name, QStringLiteral("modules")};
}
TStringData Variable(int line, int column, const char* name) {
  return {true, line, column, name, name, QStringLiteral("variables")};
}
TStringData Function(int line, int column, const char* name) {
  return {true, line, column, name, name, QStringLiteral("functions")};
}
TStringData Struct(int line, int column, const char* name) {
  return {true, line, column, name, name, QStringLiteral("struct")};
}

// One page (the editor's lines) and the declarations it holds.
struct ParseCase {
  // Label of the instantiated test, printed for it by the PrintTo below.
  const char* name;
  QStringList lines;
  // Expected result, compared as a whole list, so order and count matter as much as each entry.
  StructureDeclarationList declarations;
};

// Prints only the case name, so a failing parameter is reported by its label instead of gtest's
// byte dump.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class StructureParserCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StructureParserCases, FindTheDeclarations) {
  EXPECT_EQ(ParseStructure(GetParam().lines), GetParam().declarations);
}

// Variables, functions and modules are found only inside a script, structs anywhere outside
// comments. A keyword counts only when a space (not a tab) follows it, even at the end of a longer
// word or inside a quoted string, and only in lower case. Struct names end only at a space,
// variable names at a space or semicolon, and a one-character name reaching the line end is
// dropped. Module names here start two characters after "require", three for "(('", and end at a
// single quote, so "require(x);" yields ");".
INSTANTIATE_TEST_SUITE_P(
    Rules, StructureParserCases,
    ::testing::Values(
        ParseCase{"EmptyPage", {}, {}},
        ParseCase{
            "OneOfEachInScript",
            {"<script>", "o3djs.require('o3djs.util');", "var g_client;", "function init() {", "}", "struct Light {",
             "</script>"},
            {Module(1, 15, "o3djs.util"), Variable(2, 4, "g_client"), Function(3, 9, "init"), Struct(5, 7, "Light")}},
        ParseCase{"WithoutScriptOnlyStructsAreFound",
                  {"<html>", "<pre>", "struct Light {", "var x = 1;", "function f() {}", "o3djs.require('a.b');",
                   "</pre>", "</html>"},
                  {Struct(2, 7, "Light")}},
        ParseCase{
            "HtmlCommentEndsAtAGreaterThanWithTwoMoreCharacters", {"<!-- a > b struct Sx -->"}, {Struct(0, 18, "Sx")}},
        ParseCase{"HtmlCommentDoesNotEndAtAGreaterThanNearTheLineEnd",
                  {"<!-- a >", "struct Hidden x", "a >b", "struct Hidden y", "-->", "struct Shown z"},
                  {Struct(5, 7, "Shown")}},
        ParseCase{"HtmlCommentEndsAtItsCloserAndTheLineGoesOn",
                  {"<!-- struct Hidden x --> struct Shown y"},
                  {Struct(0, 32, "Shown")}},
        ParseCase{"ShortHtmlCommentStaysOpen",
                  {"<!-->", "struct Hidden x", "<!-- -->", "struct Shown y"},
                  {Struct(3, 7, "Shown")}},
        ParseCase{"HtmlCommentHidesAScriptTag", {"<!-- <script>", "var hidden;", "-->", "var outside;"}, {}},
        ParseCase{"HtmlCommentOpenerInsideScriptIsText",
                  {"<script>", "<!--", "var shown;", "// -->", "</script>"},
                  {Variable(2, 4, "shown")}},
        ParseCase{"LineCommentHidesADeclaration",
                  {"<script>", "x = 1; // var yy", "// function hidden() {", "var after;", "</script>"},
                  {Variable(3, 4, "after")}},
        ParseCase{"LineCommentEndingInTheClosingTagEndsTheScript",
                  {"<script>", "var a1; // </script>", "var after;"},
                  {Variable(1, 4, "a1")}},
        ParseCase{"ClosingTagInsideABlockCommentDoesNotEndTheScript",
                  {"<script>", "/* </script>", "*/ var inside;", "</script>", "var outside;"},
                  {Variable(2, 7, "inside")}},
        ParseCase{"BlockCommentWithinALine",
                  {"<script>", "/* var a1; */ var b1; /* var c1;", "function hidden() {", "*/ function f1() {"},
                  {Variable(1, 18, "b1"), Function(3, 12, "f1")}},
        ParseCase{"SlashStarSlashOpensAndClosesAComment", {"<script>", "/*/ var seen;"}, {Variable(1, 8, "seen")}},
        ParseCase{"UnclosedBlockCommentRunsToTheEnd",
                  {"<script>", "var a1;", "/* started", "var hidden;", "</script>", "<script>", "var hidden2;",
                   "struct Hidden x"},
                  {Variable(1, 4, "a1")}},
        ParseCase{"UnclosedHtmlCommentRunsToTheEnd",
                  {"<!-- open", "<script>", "var hidden;", "</script>", "struct Hidden x"},
                  {}},
        ParseCase{"UnclosedScriptRunsToTheEnd",
                  {"<script>", "", "var a1;", "<html>", "var a2;"},
                  {Variable(2, 4, "a1"), Variable(4, 4, "a2")}},
        ParseCase{"OneCharacterNameAtTheLineEndIsNotRecorded",
                  {"<script>", "var a", "var ab", "function f", "struct s", "var  ", "var", "var x ", "var q;"},
                  {Variable(2, 4, "ab"), Variable(7, 4, "x"), Variable(8, 4, "q")}},
        ParseCase{"FunctionNames",
                  {"<script>", "function foo(x) {", "function  foo", "function (a) {", "var f = function(a) {",
                   "nofunction go() {}"},
                  {Function(1, 9, "foo"), Function(2, 10, "foo"), Function(3, 9, "(a)"), Variable(4, 4, "f"),
                   Function(5, 11, "go")}},
        ParseCase{"StructNamesEndOnlyAtABlank",
                  {"struct Light{", "struct a(b);c d", "  struct   Wide {"},
                  {Struct(0, 7, "Light{"), Struct(1, 7, "a(b);c"), Struct(2, 11, "Wide")}},
        ParseCase{"VariableNamesEndAtABlankOrASemicolon",
                  {"<script>", "var count=0;", "var a=1, b;", "for (var i = 0; i < n; ++i) {"},
                  {Variable(1, 4, "count=0"), Variable(2, 4, "a=1,"), Variable(3, 9, "i")}},
        ParseCase{"KeywordAtTheEndOfALongerWord",
                  {"<script>", "myvar x = 1;", "*myvar x*"},
                  {Variable(1, 6, "x"), Variable(2, 7, "x*")}},
        ParseCase{"KeywordsInsideQuotedStrings",
                  {"<script>", "alert(\"var hidden = 1\");", "s = 'function go() {}';"},
                  {Variable(1, 11, "hidden"), Function(2, 14, "go")}},
        ParseCase{"KeywordsAreCaseSensitive", {"<script>", "VAR big;", "Function Go() {}", "Struct S x"}, {}},
        ParseCase{"ScriptTagsIgnoreCase",
                  {"<SCRIPT LANGUAGE=\"JavaScript\">", "var up;", "</Script>", "var down;", "<sCrIpT>", "var again;"},
                  {Variable(1, 4, "up"), Variable(5, 4, "again")}},
        ParseCase{"ScriptTagAtTheLineEnd", {"<p><script", "var x1;"}, {Variable(1, 4, "x1")}},
        ParseCase{
            "ScriptOnOneLine",
            {"<script src=\"o3djs/base.js\"></script>", "var outside;", "<script>var inside;</script>var outside;"},
            {Variable(2, 12, "inside")}},
        ParseCase{"NameRunningToTheLineEndMayCloseTheScript",
                  {"<script>", "var t</script>", "var after;"},
                  {Variable(1, 4, "t</script>")}},
        ParseCase{
            "OnlyTheSpaceIsABlank", {"<script>", "var\tx;", "function\tf() {", "var y\tz;"}, {Variable(3, 4, "y\tz")}},
        ParseCase{"Modules",
                  {"<script>", "o3djs.require('o3djs.util');", "require(('a.b'));", "require(x);", "require(\"x\");",
                   "require('a'); var b1;", "require 'x';", "require  yz", "require"},
                  {Module(1, 15, "o3djs.util"), Module(2, 10, "a.b"), Module(3, 9, ");"), Module(4, 9, "x\");"),
                   Module(5, 9, "a"), Variable(5, 18, "b1"), Module(6, 9, "x"), Module(7, 9, "yz")}},
        ParseCase{"ModuleNamesCutShortAtTheLineEnd",
                  {"<script>", "require(", "require('", "require('x", "require('xy", "require(((", "require '",
                   "require('''"},
                  {Module(4, 9, "xy")}},
        ParseCase{"ModulesAreFoundOnlyInScript", {"require('a.b');", "<!-- <script> -->", "require('c.d');"}, {}}));

// Our default template page, as the editor shows it.
QStringList TemplateLines() {
  // Reads the template kept under data/o3dbl in the source tree. Carriage returns are dropped
  // before splitting on line feeds, so CRLF text gives the same lines and line numbers the editor
  // shows.
  QString text = QString::fromUtf8(zorb3d::testing::TempDir::read(QStringLiteral(ZORB3D_SOURCE_DIR "/data/o3dbl")));
  text.remove(u'\r');
  return text.split(u'\n');
}

TEST(StructureParser, FindsTheDeclarationsOfTheDefaultTemplate) {
  const QStringList lines = TemplateLines();
  // These guards fail with a plain message if the template itself changes, before the declaration
  // list below gives a harder mismatch to read.
  ASSERT_GT(lines.size(), 30);
  ASSERT_EQ(lines[20], "function init() {");
  // Expected entries are in page order, which for this template is also root order: modules,
  // variables, functions.
  EXPECT_EQ(ParseStructure(lines), (StructureDeclarationList{Module(14, 15, "o3djs.webgl"),
                                                             Module(15, 15, "o3djs.scene"), Variable(17, 4, "g_client"),
                                                             Function(20, 9, "init"), Function(24, 9, "initStep2")}));
}

TEST(StructureParser, LeavesItsLinesAlone) {
  QStringList lines{"<script>", "var a1;"};
  const QStringList before = lines;
  // ParseStructure returns a new list, and the page passed in must come back unchanged.
  ParseStructure(lines);
  EXPECT_EQ(lines, before);
}

// Comparison with the previous declarations.

StructureDeclarationList Parse(std::initializer_list<const char*> lines) {
  QStringList page{"<script>"};
  for (const char* line : lines) page << line;
  return ParseStructure(page);
}

TEST(StructureDeclarations, FirstUpdateRebuildsEvenWithoutDeclarations) {
  StructureDeclarations declarations;
  // A fresh object holds one default entry whose Valid is false, so its first Update differs even
  // from an empty list.
  ASSERT_EQ(declarations.Previous().size(), 1);
  EXPECT_FALSE(declarations.Previous()[0].Valid);
  // Update returns true when the tree needs a rebuild, and keeps the new list as Previous.
  EXPECT_TRUE(declarations.Update({}));
  EXPECT_TRUE(declarations.Previous().isEmpty());
  // Once Previous is empty, another empty list counts as unchanged.
  EXPECT_FALSE(declarations.Update({}));
}

TEST(StructureDeclarations, FirstUpdateRebuilds) {
  StructureDeclarations declarations;
  EXPECT_TRUE(declarations.Update(Parse({"var a1;"})));
}

TEST(StructureDeclarations, UnchangedDeclarationsDoNotRebuild) {
  StructureDeclarations declarations;
  ASSERT_TRUE(declarations.Update(Parse({"var a1;", "function go() {"})));
  // Same two declarations at the same places: no rebuild.
  EXPECT_FALSE(declarations.Update(Parse({"var a1;", "function go() {"})));
  // Typing elsewhere on the lines leaves every line, column and name as it was.
  EXPECT_FALSE(declarations.Update(Parse({"var a1 = 2;", "function go(x, y) { return 1; }"})));
}

TEST(StructureDeclarations, InsertedLineRebuilds) {
  StructureDeclarations declarations;
  ASSERT_TRUE(declarations.Update(Parse({"var a1;", "function go() {"})));
  EXPECT_TRUE(declarations.Update(Parse({"", "var a1;", "function go() {"})));
  EXPECT_EQ(declarations.Previous()[0].Line, 2);
}

TEST(StructureDeclarations, ChangedColumnOrNameRebuilds) {
  StructureDeclarations declarations;
  ASSERT_TRUE(declarations.Update(Parse({"var a1;", "var b1;"})));
  // The extra space moves b1 from column 4 to 5. The next update keeps that column but renames it
  // to b2, which also rebuilds.
  EXPECT_TRUE(declarations.Update(Parse({"var a1;", "var  b1;"})));
  EXPECT_TRUE(declarations.Update(Parse({"var a1;", "var  b2;"})));
}

TEST(StructureDeclarations, DifferentNumberRebuilds) {
  StructureDeclarations declarations;
  ASSERT_TRUE(declarations.Update(Parse({"var a1;"})));
  // Two declarations on one line still give two entries, so a change in count rebuilds in either
  // direction.
  EXPECT_TRUE(declarations.Update(Parse({"var a1; var b1;"})));
  EXPECT_EQ(declarations.Previous().size(), 2);
  EXPECT_TRUE(declarations.Update(Parse({"var a1;"})));
  EXPECT_EQ(declarations.Previous().size(), 1);
}

TEST(StructureDeclarations, OnlyLineColumnAndCaptionCount) {
  StructureDeclarations declarations;
  ASSERT_TRUE(declarations.Update(Parse({"abcvar xy"})));
  const StructureDeclarationList asStruct = Parse({"struct xy"});
  ASSERT_EQ(asStruct.size(), 1);
  ASSERT_EQ(asStruct[0].Group, "struct");
  // Only the group differs, and the group is not compared, so there is no rebuild.
  EXPECT_FALSE(declarations.Update(asStruct));
  // The previous declarations still take every field of the new ones.
  EXPECT_EQ(declarations.Previous(), asStruct);
}

TEST(StructureDeclarations, ResetAndClear) {
  StructureDeclarations declarations;
  declarations.Update(Parse({"var a1;"}));
  // Clear leaves an empty list. Reset brings back the single invalid entry, which makes even an
  // empty update rebuild.
  declarations.Clear();
  EXPECT_TRUE(declarations.Previous().isEmpty());
  declarations.Reset();
  EXPECT_EQ(declarations.Previous(), StructureDeclarationList(1));
  EXPECT_TRUE(declarations.Update({}));
}

// The tree's top nodes and the data of its nodes.

TEST(StructureTree, RootsInTheirOrderWithTheirIcons) {
  // Five top nodes: index 0 is the O3D node, 1 to 4 are the declaration groups.
  ASSERT_EQ(kStructureRoots.size(), 5u);
  const char* captions[] = {"O3D", "modules", "variables", "functions", "struct"};
  for (std::size_t i = 0; i < kStructureRoots.size(); ++i) {
    const StructureRoot& root = kStructureRoots[i];
    EXPECT_EQ(root.Caption, QString::fromLatin1(captions[i]));
    EXPECT_EQ(root.Icon, int(i));
    EXPECT_EQ(root.IsGroup(), i > 0);
    if (!root.IsGroup()) continue;
    // A group's own icon is its index, and its selected icon and its declarations' selected icon
    // are index plus 4. Its declarations' icon is index plus 8, so the groups use indexes 1 to 12
    // and the O3D node uses 0.
    EXPECT_EQ(root.SelectedIcon, int(i) + 4);
    EXPECT_EQ(root.DeclarationIcon, int(i) + 8);
    EXPECT_EQ(root.DeclarationSelectedIcon, int(i) + 4);
  }
  // The O3D node is not a group and keeps icon 0 when selected.
  EXPECT_EQ(kStructureRoots[0].SelectedIcon, 0);
  EXPECT_EQ(kStructureRoots[kModulesGroup].Caption, u"modules");
  EXPECT_EQ(kStructureRoots[kVariablesGroup].Caption, u"variables");
  EXPECT_EQ(kStructureRoots[kFunctionsGroup].Caption, u"functions");
  EXPECT_EQ(kStructureRoots[kStructGroup].Caption, u"struct");
}

TEST(StructureTree, ParsedGroupsAreTheRootCaptions) {
  const StructureDeclarationList found = Parse({"require('m.n');", "var v1;", "function f1() {", "struct s1 {"});
  ASSERT_EQ(found.size(), 4);
  // Parsed Group strings equal the root captions in index order, from modules at 1 to struct at 4.
  for (qsizetype i = 0; i < found.size(); ++i) EXPECT_EQ(found[i].Group, kStructureRoots[i + 1].Caption);
}

TEST(StructureTree, RootNodeData) {
  // The O3D root carries default node data, equal to a default-constructed TNodeData.
  EXPECT_EQ(RootNodeData(kStructureRoots[0]), TNodeData{});
  const TNodeData modules = RootNodeData(kStructureRoots[kModulesGroup]);
  EXPECT_FALSE(modules.IsDeclaration);
  EXPECT_EQ(modules.Group, "modules");
  EXPECT_TRUE(modules.Caption.isEmpty());
  EXPECT_EQ(modules.Line, 0);
  // A group node has its group name but no caption or line, and double-clicking it must not move
  // the editor.
  EXPECT_FALSE(SelectsEditorLine(modules));
}

TEST(StructureTree, HintOfAFunctionGivesTheLineFromOne) {
  // Eleven empty lines, the first replaced by "<script>", then the function appended as line index
  // 11.
  QStringList page(11, QString());
  page[0] = "<script>";
  page << "function init() {";
  const StructureDeclarationList found = ParseStructure(page);
  ASSERT_EQ(found.size(), 1);
  const TNodeData node = DeclarationNodeData(found[0]);
  EXPECT_TRUE(node.IsDeclaration);
  EXPECT_EQ(node.Line, 11);
  EXPECT_EQ(node.Column, 9);
  EXPECT_EQ(node.Name, "init");
  EXPECT_EQ(node.Caption, "init");
  // The hint counts the line from one (11 becomes 12) and gives the column as parsed. "Colom" is
  // the exact text produced.
  EXPECT_EQ(StructureHint(node), "functions Declared at Line 12 Colom 9");
  EXPECT_TRUE(SelectsEditorLine(node));
}

TEST(StructureTree, TopNodesHaveNoHint) {
  for (const StructureRoot& root : kStructureRoots) EXPECT_TRUE(StructureHint(RootNodeData(root)).isEmpty());
}

TEST(StructureTree, DeclarationOnTheFirstLineSelectsNothing) {
  const StructureDeclarationList found = ParseStructure({"<script>var a1;"});
  ASSERT_EQ(found.size(), 1);
  const TNodeData node = DeclarationNodeData(found[0]);
  EXPECT_EQ(StructureHint(node), "variables Declared at Line 1 Colom 12");
  // A declaration on line index 0 still gets a hint but selects no editor line.
  EXPECT_FALSE(SelectsEditorLine(node));
}

// The update requests.

struct UpdaterBench {
  // Page read by the updater; tests change it between requests as typing would.
  QStringList lines{"<script>", "var a1;"};
  int reads = 0;
  QList<StructureDeclarationList> rebuilds;
  // The updater gets a reader, which counts each call in reads, and a rebuild callback, which
  // records each list it receives.
  StructureUpdater updater{[this] {
                             ++reads;
                             return lines;
                           },
                           [this](const StructureDeclarationList& d) { rebuilds << d; }};
};

TEST(StructureUpdater, ParsesOnlyWhenDirty) {
  UpdaterBench b;
  bool dirty = false;
  // A clear flag means no read and no callback. The false return says no parse happened.
  EXPECT_FALSE(b.updater.RequestStructureUpdate(dirty));
  EXPECT_EQ(b.reads, 0);
  EXPECT_TRUE(b.rebuilds.isEmpty());
}

TEST(StructureUpdater, FirstParseRebuildsAndClearsTheFlag) {
  UpdaterBench b;
  bool dirty = true;
  EXPECT_TRUE(b.updater.RequestStructureUpdate(dirty));
  EXPECT_FALSE(dirty);
  EXPECT_EQ(b.reads, 1);
  ASSERT_EQ(b.rebuilds.size(), 1);
  EXPECT_EQ(b.rebuilds[0], StructureDeclarationList{Variable(1, 4, "a1")});
  EXPECT_EQ(b.updater.Declarations().Previous(), b.rebuilds[0]);
}

TEST(StructureUpdater, RebuildsOnlyWhenTheDeclarationsChanged) {
  UpdaterBench b;
  bool dirty = true;
  b.updater.RequestStructureUpdate(dirty);
  dirty = true;
  b.lines[1] = "var a1 = 3;";
  // The set flag forces a parse, so the call returns true. The declarations match, though, so the
  // callback is not called again.
  EXPECT_TRUE(b.updater.RequestStructureUpdate(dirty));
  EXPECT_EQ(b.rebuilds.size(), 1);
  b.lines.insert(1, "");
  // dirty was cleared by the last request, so this call neither reads nor sees the inserted line.
  EXPECT_FALSE(b.updater.RequestStructureUpdate(dirty));  // not marked
  EXPECT_EQ(b.rebuilds.size(), 1);
  b.updater.StructureTimerFired(dirty);
  EXPECT_FALSE(dirty);
  EXPECT_EQ(b.reads, 3);
  ASSERT_EQ(b.rebuilds.size(), 2);
  EXPECT_EQ(b.rebuilds[1], StructureDeclarationList{Variable(2, 4, "a1")});
}

TEST(StructureUpdater, ResetMakesTheNextParseRebuild) {
  UpdaterBench b;
  bool dirty = true;
  b.updater.RequestStructureUpdate(dirty);
  b.updater.Declarations().Reset();
  // After Reset, the same unchanged page still gives a second rebuild.
  b.updater.StructureTimerFired(dirty);
  EXPECT_EQ(b.rebuilds.size(), 2);
}

}  // namespace
