#pragma once
// The six syntax styles of the page editor (ScriptStyle 0-5) as one table, and the lexers made
// from it.
#include <QFont>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

class QsciLexer;
class QObject;

namespace zorb3d {

enum class LexerKind { None, JavaScript, Html, Css, Xml };

// A keyword group of a style: its words join one keyword set of the lexer (none: -1) and the
// lexer styles listed take the group's colour and font.
struct KeywordGroup {
  const char* name;
  int keywordSet;
  const char* words;  // separated by blanks; "xml version" is one word of the XML group
  QRgb colour;
  bool bold;
  int pixels;
  std::span<const int> lexerStyles;
};

struct NumberLook {
  QRgb colour;
  bool bold;
};

struct ScriptStyleRow {
  int number;            // ScriptStyle
  const char* itemName;  // the menu item's object name
  const char* caption;   // menu item caption and hint (translated)
  const char* badge;     // label of the Script Style button's image
  LexerKind lexer;
  const char* stylerName;
  const char* description;
  const char* extension;  // default extension
  const char* filter;     // file dialog filter
  NumberLook numbers;
  std::span<const KeywordGroup> groups;
};

inline constexpr int kScriptStyleCount = 6;
// The style whose lexer holds the completion lists.
inline constexpr int kJavaScriptStyle = 1;

// Every style in ScriptStyle order.
std::span<const ScriptStyleRow> ScriptStyleTable();
// The row of a style; out-of-range numbers give style 0.
const ScriptStyleRow& ScriptStyleRowOf(int style);
// The menu caption of a style, translated.
QString ScriptStyleCaption(const ScriptStyleRow& row);

// The style table's lexers let the completion set the sequences that separate the words of a
// completion entry.
class CompletionSeparators {
 public:
  virtual ~CompletionSeparators() = default;
  virtual void SetCompletionSeparators(const QStringList& separators) = 0;
};

// The editor's font: Courier New (or what fontconfig puts in its place) at `pixels` pixels.
QFont EditorFont(int pixels = 13, bool bold = false);

// A new lexer for the style with its keyword sets, colours and fonts, owned by `parent`; none
// for style 0.
QsciLexer* MakeStyleLexer(const ScriptStyleRow& row, QObject* parent);

// The lexers of the five styles that have one, made once so that each keeps its own state (the
// JavaScript lexer keeps its completion lists).
class ScriptStyleLexers {
 public:
  // The lexers belong to `owner`.
  explicit ScriptStyleLexers(QObject* owner);
  // The lexer of a style; null for style 0.
  QsciLexer* Lexer(int style) const;

 private:
  std::array<QsciLexer*, kScriptStyleCount> lexers_{};
};

}  // namespace zorb3d
