#pragma once
// The declarations of a page source: modules loaded with require, variables, functions and
// struct blocks, found by one character scan over the editor's lines. The scanner knows nothing
// of JavaScript beyond a few keywords, the script tags and the two kinds of comment.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace zorb3d {

// The structure tree's top nodes in the order they are created, with their icons in the
// structure image list. All but "O3D" are declaration groups, in the order a rebuild walks them;
// a group's caption is also the Group of its declarations.
struct StructureRoot {
  QStringView Caption;
  int Icon;
  int SelectedIcon;
  int DeclarationIcon;  // of the declarations under it; -1 for a root that is no group
  int DeclarationSelectedIcon;
  constexpr bool IsGroup() const { return DeclarationIcon >= 0; }
};

inline constexpr std::array<StructureRoot, 5> kStructureRoots = {{
    {u"O3D", 0, 0, -1, -1},
    {u"modules", 1, 5, 9, 5},
    {u"variables", 2, 6, 10, 6},
    {u"functions", 3, 7, 11, 7},
    {u"struct", 4, 8, 12, 8},
}};

// Indexes of the groups in kStructureRoots.
enum StructureGroup { kModulesGroup = 1, kVariablesGroup = 2, kFunctionsGroup = 3, kStructGroup = 4 };

// One declaration found in the page.
struct TStringData {
  bool Valid = false;  // true for every declaration found
  int Line = 0;        // 0-based editor line of the name
  int Column = 0;      // 0-based column of the name's first character
  QString Name;
  QString Caption;  // the tree's text; always Name
  QString Group;    // "modules", "variables", "functions" or "struct"
  friend bool operator==(const TStringData&, const TStringData&) = default;
};

using StructureDeclarationList = QList<TStringData>;

// The declarations of `lines` (the editor's lines, without line ends), in the order found; the
// lines are only read.
//
// The scan keeps three flags across lines, all off at the start: inside a script block
// ("<script" up to "/script>", ASCII letter case ignored), inside an HTML comment ("<!--" up to
// "-->", or a ">" with two more characters after it on the line; outside script only) and inside
// a block comment ("/*" up to "*/", inside script only). A "//" in script skips the rest of its
// line except the last character, so a line comment may end in the closing script tag.
//
// Inside script and outside comments, "var ", "function " and "require(" or "require " declare
// variables, functions and modules; "struct " declares a struct anywhere outside comments.
// Keywords are lower case and count wherever they stand, also at the end of a longer word and
// inside quoted strings; a blank is the space character only. A name starts at the first
// non-blank after the keyword and ends before a blank (all), "(" (functions) or ";" (variables),
// or at the line's end; its first character is taken whatever it is, and a name that would start
// on the line's last character is not recorded. A module name starts after "require(", further
// "(", the character after them (the quote) and single quotes right after it, or after "require "
// with its blanks and an opening quote; it ends before the next single quote or at the line's end.
//
// An unclosed script block or comment runs to the end of the text.
StructureDeclarationList ParseStructure(const QStringList& lines);

}  // namespace zorb3d
