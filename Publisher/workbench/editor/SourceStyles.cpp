/*
 * Holds the editor's six syntax styles as one constant table and turns each row into a QScintilla
 * lexer. A row names its lexer kind and keyword groups; KeywordSets merges the groups' words into
 * lexer keyword sets, NewLexer wraps the matching QScintilla lexer in KeywordLexer so those sets
 * replace the built-in ones, and MakeStyleLexer then sets the default, comment, number, string and
 * group colours and fonts. ScriptStyleRowOf maps any out-of-range number to row 0, which has no
 * lexer, and ScriptStyleLexers makes one lexer per row once, indexed by row number.
 */
#include "SourceStyles.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerxml.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <map>

namespace zorb3d {
namespace {

// Colours of the style table.
constexpr QRgb kBlack = 0x000000;
// Colours as 0xRRGGBB, turned into QColor by QColor::fromRgb.
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kOlive = 0x808000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kFuchsia = 0xFF00FF;
constexpr QRgb kGreen = 0x008000;
constexpr QRgb kGrey = 0x808080;
constexpr QRgb kWhite = 0xFFFFFF;
// Strings take the colour of the bracket groups.
constexpr QRgb kBracketColour = 0x008080;

// Sizes in pixels; EditorFont turns them into points for the current screen.
constexpr int kEditorPixels = 13;
constexpr int kGroupPixels = 11;
constexpr int kScriptKeywordPixels = 12;

using Js = QsciLexerJavaScript;
using Html = QsciLexerHTML;
using Css = QsciLexerCSS;

// Lexer styles of each group.
constexpr int kJsKeywordStyles[] = {Js::Keyword};
constexpr int kJsFunctionStyles[] = {Js::KeywordSet2};
constexpr int kTagStyles[] = {Html::Tag};
constexpr int kAttributeStyles[] = {Html::Attribute};
// The style of JavaScript keywords inside an HTML page.
constexpr int kEmbeddedScriptKeywordStyles[] = {Html::JavaScriptKeyword};
constexpr int kCssClassStyles[] = {Css::ClassSelector};

// The JavaScript row's keyword list; the WEB row carries its own shorter copy of its start.
constexpr const char* kScriptStandardWords =
    "SCRIPT OBJECT FOR IF THEN THIS DO WHILE BREAK { } ( ) SWITCH ELSE FUNCTION WINDOW DOCUMENT ; RETURN STYLE VAR "
    "WINDOW LOCATION DEFAULT CASE COMMENT CONTINUE DELETE EXPORT IMPORT IN LABEL NEW TYPEOF VOID WITH CATCH CLASS "
    "CONST DEBUGGER ENUM EXTENDS FINALLY SUPER THROW TRY";

// All three groups feed keyword set 1, so KeywordSets joins their words into one list, lower-cased
// because the HTML lexer is made case-insensitive here.
constexpr KeywordGroup kHtmlGroups[] = {
    {"HTML Standard Default", 1,
     "&lt ABREV ACRONYM ADDRESS APPLET AREA AU AUTHOR B BANNER BASE BASEFONT BGSOUND BIG BLINK BLOCQUOTE BODY BQ BR "
     "CAPTION CENTER CITE CODE COL COLGROUP COMMENT CREDIT DEL DFN DIR DIV DL DT DD EM EMBED FIG FN FONT FORM FRAME "
     "FRAMESET HEAD H1 H2 H3 H4 H5 H6 HR HTML I IFRAME IMG INPUT INS ISINDEX KBD LANG LH LI LINK LISTING MAP MARQUEE "
     "MATH MENU META MULTICOL NOBR NOFRAMES NOTE OL OVERLAY P PARAM PERSON PLAINTEXT PRE Q RANGE SAMP SCRIPT SELECT "
     "SMALL SPACER SPOT STRIKE STRONG SUB SUP TAB TBODY TEXTAREA TEXTFLOW TFOOT TH THEAD TITLE TT U UL VAR WBR XMP "
     "DOCTYPE PUBLIC",
     kNavy, false, kGroupPixels, kTagStyles},
    {"HTML Table Keywords", 1, "TABLE BORDER TD TR STYLE BORDERCOLOR WIDTH ID BORDERCOLORLIGHT BORDERCOLORDARK", kOlive,
     false, kGroupPixels, kAttributeStyles},
    // The lexer has one colour for every known tag: the link words are known, not red.
    {"HTML Link Keywords", 1, "A HREF", kRed, false, kGroupPixels, {}},
};

// The JavaScript lexer is made case-sensitive, so a mixed-case word such as indexOf enters its set
// as both indexOf and indexof.
constexpr KeywordGroup kJavaScriptGroups[] = {
    {"Script Standard Default", 1, kScriptStandardWords, kBlue, true, kScriptKeywordPixels, kJsKeywordStyles},
    {"JavaScript Functions", 2,
     "indexOf write alert eval Link outerHeight scrollTo Anchor FileUpload location outerWidth Select Area find "
     "Location Packages self arguments focus locationbar pageXoffset setInterval Array Form Math pageYoffset "
     "setTimeout assign Frame menubar parent status blur frames MimeType parseFloat statusbar Boolean Function moveBy "
     "parseInt stop Button getClass moveTo Password String callee Hidden name personalbar Submit caller history NaN "
     "Plugin sun captureEvents History navigate print taint Checkbox home navigator prompt Text clearInterval Image "
     "Navigator prototype Textarea clearTimeout Infinity netscape Radio toolbar close innerHeight Number ref top "
     "closed innerWidth Object RegExp toString confirm isFinite onBlur releaseEvents unescape constructor isNan "
     "onError Reset untaint Date java onFocus resizeBy unwatch defaultStatus JavaArray onLoad resizeTo valueOf "
     "document JavaClass onUnload routeEvent watch Document JavaObject open scroll window Element JavaPackage opener "
     "scrollbars Window escape length Option scrollBy abstract implements protected boolean instanceOf public byte "
     "int short char interface static double long synchronized false native throws final null transient float "
     "package true goto private",
     kNavy, true, kGroupPixels, kJsFunctionStyles},
};

// Groups with keyword set -1 are skipped by KeywordSets, so only their colours take effect, on the
// styles they list.
constexpr KeywordGroup kWebGroups[] = {
    {"Script Standard Default", 2,
     "SCRIPT OBJECT FOR IF THEN THIS DO WHILE BREAK { } ( ) SWITCH ELSE FUNCTION WINDOW DOCUMENT ; RETURN STYLE VAR "
     "WINDOW LOCATION",
     kFuchsia, true, kGroupPixels, kEmbeddedScriptKeywordStyles},
    {"HTML Standard Default", 1,
     "A B I U P BASE BLINK LINK FONT STRONG IMG BASEFONT BGSOUND DD DEL DFN DIR DIV DL DT COL BR HR COLGROUP TABLE "
     "MULTICOL TBODY TD TEXTAREA TFOOT TH THEAD TR TT CAPTION CENTER CITE CODE BLOCKQUOTE FORM FRAME IFRAME ILAYER "
     "FRAMESET BUTTON LABEL LAYER OPTION",
     kFuchsia, true, kGroupPixels, kTagStyles},
    // Script inside a page has one keyword set: these words get no colour of their own.
    {"JavaScript Functions", -1, "alert confirm prompt indexOf select write focus", kGreen, true, kGroupPixels, {}},
};

// The class selectors are not words to the lexer: the group colours every class selector.
constexpr KeywordGroup kCssGroups[] = {
    {"CSS Standard Default", -1, ".H1 .H2 .H3 .H4 .H5 .BORDER .COMMENT", kGreen, false, kGroupPixels, kCssClassStyles},
};

// XML attributes are all known to the lexer: the group colours every attribute.
constexpr KeywordGroup kXmlGroups[] = {
    {"XML Default", -1, "val encoding xml version", kGreen, false, kGroupPixels, kAttributeStyles},
};

// Rows in ScriptStyle order; each row's number must equal its index, because menu items and
// ScriptStyleLexers index by it. Rows 2 and 5 share the HTML lexer but differ in groups and looks.
constexpr ScriptStyleRow kStyles[] = {
    {0, "None1", QT_TRANSLATE_NOOP("ScriptStyles", "None"), "-", LexerKind::None, "", "", "", "", {kBlack, false}, {}},
    {1,
     "JS1",
     QT_TRANSLATE_NOOP("ScriptStyles", "JavaScript"),
     "JS",
     LexerKind::JavaScript,
     "JavaScript",
     "JavaScript",
     ".js",
     "Javascript Files (*.js)|*.js",
     {kBlack, true},
     kJavaScriptGroups},
    {2,
     "HTML1",
     QT_TRANSLATE_NOOP("ScriptStyles", "HTML"),
     "</>",
     LexerKind::Html,
     "HTML document",
     "Web pages",
     ".html",
     "HTML Document (*.htm,*.html)|*.htm;*.html",
     {kGrey, false},
     kHtmlGroups},
    {3,
     "CSS1",
     QT_TRANSLATE_NOOP("ScriptStyles", "CSS"),
     "{ }",
     LexerKind::Css,
     "Cascading Style Sheets",
     "Cascading Style Sheets (CSS)",
     ".css",
     "Cascading Stylesheets (*.css)|*.css",
     {kGrey, true},
     kCssGroups},
    {4,
     "XML1",
     QT_TRANSLATE_NOOP("ScriptStyles", "XML"),
     "XML",
     LexerKind::Xml,
     "XML Files",
     "XML Files (XML)",
     ".xml",
     "XML Files (*.xml)|*.xml",
     {kGrey, true},
     kXmlGroups},
    {5,
     "WEB1",
     QT_TRANSLATE_NOOP("ScriptStyles", "WEB"),
     "WEB",
     LexerKind::Html,
     "HTML document",
     "Web pages",
     ".html",
     "HTML Document (*.htm,*.html)|*.htm;*.html",
     {kGrey, true},
     kWebGroups},
};
// The table and the style count must agree, and the completion style must be the JavaScript row.
static_assert(std::size(kStyles) == kScriptStyleCount);
static_assert(kStyles[kJavaScriptStyle].lexer == LexerKind::JavaScript);

// Which lexer styles are comments, numbers and strings, per lexer.
struct LexerRoles {
  std::span<const int> comments;
  std::span<const int> numbers;
  std::span<const int> strings;
};

constexpr int kJsComments[] = {Js::Comment, Js::CommentLine, Js::CommentDoc, Js::CommentLineDoc};
constexpr int kJsNumbers[] = {Js::Number};
constexpr int kJsStrings[] = {Js::DoubleQuotedString, Js::SingleQuotedString};
// The HTML lexer also colours script embedded in a page, so its JavaScript comment styles are
// listed too.
constexpr int kHtmlComments[] = {Html::HTMLComment, Html::SGMLComment, Html::JavaScriptComment,
                                 Html::JavaScriptCommentLine, Html::JavaScriptCommentDoc};
constexpr int kHtmlNumbers[] = {Html::HTMLNumber, Html::JavaScriptNumber};
constexpr int kHtmlStrings[] = {Html::HTMLDoubleQuotedString, Html::HTMLSingleQuotedString,
                                Html::JavaScriptDoubleQuotedString, Html::JavaScriptSingleQuotedString};
constexpr int kCssComments[] = {Css::Comment};
constexpr int kCssStrings[] = {Css::DoubleQuotedString, Css::SingleQuotedString};
// QsciLexerXML derives from QsciLexerHTML, so XML styles use the HTML style numbers.
constexpr int kXmlComments[] = {Html::HTMLComment};
constexpr int kXmlNumbers[] = {Html::HTMLNumber};
constexpr int kXmlStrings[] = {Html::HTMLDoubleQuotedString, Html::HTMLSingleQuotedString};

// CSS has no number styles; LexerKind::None gets empty spans.
LexerRoles RolesOf(LexerKind kind) {
  switch (kind) {
    case LexerKind::JavaScript:
      return {kJsComments, kJsNumbers, kJsStrings};
    case LexerKind::Html:
      return {kHtmlComments, kHtmlNumbers, kHtmlStrings};
    case LexerKind::Css:
      return {kCssComments, {}, kCssStrings};
    case LexerKind::Xml:
      return {kXmlComments, kXmlNumbers, kXmlStrings};
    case LexerKind::None:
      break;
  }
  return {};
}

// A lexer whose keyword sets come from the style table; sets the table leaves alone keep the
// lexer's own words.
template <typename Base>
class KeywordLexer : public Base, public CompletionSeparators {
 public:
  KeywordLexer(std::map<int, QByteArray> sets, QObject* parent) : Base(parent), sets_(std::move(sets)) {}
  // Sets missing from the table fall back to the base lexer's words; the returned pointer stays
  // valid because sets_ never changes after construction.
  const char* keywords(int set) const override {
    const auto found = sets_.find(set);
    return found == sets_.end() ? Base::keywords(set) : found->second.constData();
  }
  // Until separators are given, the base lexer's own are used.
  QStringList autoCompletionWordSeparators() const override {
    return separators_.isEmpty() ? Base::autoCompletionWordSeparators() : separators_;
  }
  void SetCompletionSeparators(const QStringList& separators) override { separators_ = separators; }

 private:
  std::map<int, QByteArray> sets_;
  QStringList separators_;
};

// The keyword sets of a row. A lexer that ignores case wants lower-case words; one that heeds it
// gets each word as written and in lower case, as the styles match words whatever their case.
std::map<int, QByteArray> KeywordSets(const ScriptStyleRow& row, bool caseSensitive) {
  // For example, IF gives if in a case-insensitive set, while indexOf gives indexOf indexof when
  // case counts. Groups with the same set number append to one entry through operator[], and the
  // trailing blank is trimmed at the end.
  std::map<int, QByteArray> sets;
  for (const KeywordGroup& group : row.groups) {
    if (group.keywordSet < 0) continue;
    QByteArray& words = sets[group.keywordSet];
    for (const QByteArray& word : QByteArray(group.words).split(' ')) {
      const QByteArray lower = word.toLower();
      if (caseSensitive && word != lower) words += word + ' ';
      words += lower + ' ';
    }
  }
  for (auto& [set, words] : sets) words = words.trimmed();
  return sets;
}

// JavaScript is the only lexer given case-sensitive sets; style 0 gets no lexer.
QsciLexer* NewLexer(const ScriptStyleRow& row, QObject* parent) {
  switch (row.lexer) {
    case LexerKind::JavaScript:
      return new KeywordLexer<QsciLexerJavaScript>(KeywordSets(row, true), parent);
    case LexerKind::Html:
      return new KeywordLexer<QsciLexerHTML>(KeywordSets(row, false), parent);
    case LexerKind::Css:
      return new KeywordLexer<QsciLexerCSS>(KeywordSets(row, false), parent);
    case LexerKind::Xml:
      return new KeywordLexer<QsciLexerXML>(KeywordSets(row, false), parent);
    case LexerKind::None:
      break;
  }
  return nullptr;
}

// Each listed style gets the colour and font; an empty list changes nothing.
void SetLook(QsciLexer& lexer, std::span<const int> styles, QRgb colour, const QFont& font) {
  for (const int style : styles) {
    lexer.setColor(QColor::fromRgb(colour), style);
    lexer.setFont(font, style);
  }
}

}  // namespace

std::span<const ScriptStyleRow> ScriptStyleTable() { return kStyles; }

// Both -1 and 6 give row 0.
const ScriptStyleRow& ScriptStyleRowOf(int style) {
  return style >= 0 && style < kScriptStyleCount ? kStyles[style] : kStyles[0];
}

QString ScriptStyleCaption(const ScriptStyleRow& row) {
  // The context matches the QT_TRANSLATE_NOOP marks of the table's captions.
  return QCoreApplication::translate("ScriptStyles", row.caption);
}

// Example: 13 pixels at 96 dpi give 13 * 72 / 96 = 9.75 points, and at 144 dpi 6.5 points. With no
// screen or a non-positive dpi, 96 is assumed.
QFont EditorFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  // The editor takes sizes in points.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  font.setPointSizeF(pixels * 72.0 / (dpi > 0 ? dpi : 96.0));
  font.setBold(bold);
  return font;
}

// Style -1 sets every style; the role looks come next and the group looks last, so a style listed
// in a group takes the group's look. Strings use the 11-pixel size, not the editor's 13.
QsciLexer* MakeStyleLexer(const ScriptStyleRow& row, QObject* parent) {
  QsciLexer* lexer = NewLexer(row, parent);
  if (!lexer) return lexer;
  const QFont plain = EditorFont(kEditorPixels);
  lexer->setDefaultFont(plain);
  lexer->setDefaultColor(QColor::fromRgb(kBlack));
  lexer->setDefaultPaper(QColor::fromRgb(kWhite));
  lexer->setFont(plain, -1);
  lexer->setColor(QColor::fromRgb(kBlack), -1);
  lexer->setPaper(QColor::fromRgb(kWhite), -1);
  const LexerRoles roles = RolesOf(row.lexer);
  QFont comment = plain;
  comment.setItalic(true);
  SetLook(*lexer, roles.comments, kGreen, comment);
  SetLook(*lexer, roles.numbers, row.numbers.colour, EditorFont(kEditorPixels, row.numbers.bold));
  SetLook(*lexer, roles.strings, kBracketColour, EditorFont(kGroupPixels));
  for (const KeywordGroup& group : row.groups)
    SetLook(*lexer, group.lexerStyles, group.colour, EditorFont(group.pixels, group.bold));
  return lexer;
}

ScriptStyleLexers::ScriptStyleLexers(QObject* owner) {
  // Row 0 stores null; each lexer belongs to owner.
  for (const ScriptStyleRow& row : kStyles) lexers_[std::size_t(row.number)] = MakeStyleLexer(row, owner);
}

// Going through ScriptStyleRowOf, an out-of-range style also gives null.
QsciLexer* ScriptStyleLexers::Lexer(int style) const { return lexers_[std::size_t(ScriptStyleRowOf(style).number)]; }

}  // namespace zorb3d
