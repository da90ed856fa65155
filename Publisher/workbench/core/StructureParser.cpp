#include "StructureParser.h"

#include <QStringView>
#include <array>
#include <cstdint>
#include <utility>

namespace zorb3d {
namespace {

// Positions below are 1-based as in the scan rules: At(p) is the character at p, 1 <= p <= n.
class LineScanner {
 public:
  LineScanner(QStringView line, int index, StructureDeclarationList& out)
      : s_(line.utf16()), n_(int(line.size())), index_(index), out_(out) {}

  // Runs the rules over the line, keeping the flags across lines.
  void Scan(bool& S, bool& H, bool& C);

 private:
  char16_t At(int p) const { return s_[p - 1]; }
  // Whether the characters from p on are `word` (lower-case ASCII); the caller checks the bounds.
  template <std::size_t N>
  bool Is(int p, const char16_t (&word)[N]) const;
  // The same, ignoring ASCII letter case.
  template <std::size_t N>
  bool IsIgnoringCase(int p, const char16_t (&word)[N]) const;

  // A variable, function or struct name after the blank at b; returns where the scan goes on.
  int ExtractName(int b, char16_t terminator1, char16_t terminator2, const QString& group);
  // A module name after "require", at b the "(" or blank that follows it.
  int ExtractModule(int b);
  void Append(int q, int end, const QString& group);

  const char16_t* s_;
  int n_;
  int index_;
  StructureDeclarationList& out_;
};

// A group's name over the table's static text: copies of it count no references.
QString GroupName(StructureGroup group) {
  const QStringView caption = kStructureRoots[group].Caption;
  return QString::fromRawData(reinterpret_cast<const QChar*>(caption.utf16()), caption.size());
}

// The characters that can change anything in each state of the flags; every other character
// just moves the scan on. Only four states occur: a comment flag is set only inside its kind of
// text, so H excludes S, and C needs S.
enum ScanState : std::uint8_t { kText = 1, kHtmlComment = 2, kScript = 4, kBlockComment = 8 };

constexpr std::array<std::uint8_t, 128> kRuleStates = [] {
  std::array<std::uint8_t, 128> table{};
  table['<'] = kText;
  table['s'] = kText | kScript;
  table['-'] = kHtmlComment;
  table['>'] = kHtmlComment | kScript;
  for (char c : {'/', 'f', 'r', 'v'}) table[std::size_t(c)] = kScript;
  table['*'] = kBlockComment;
  return table;
}();

ScanState StateOf(bool S, bool H, bool C) { return C ? kBlockComment : S ? kScript : H ? kHtmlComment : kText; }

template <std::size_t N>
bool LineScanner::Is(int p, const char16_t (&word)[N]) const {
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (s_[p - 1 + int(i)] != word[i]) return false;
  return true;
}

template <std::size_t N>
bool LineScanner::IsIgnoringCase(int p, const char16_t (&word)[N]) const {
  for (std::size_t i = 0; i + 1 < N; ++i) {
    char16_t c = s_[p - 1 + int(i)];
    if (c >= u'A' && c <= u'Z') c = char16_t(c + (u'a' - u'A'));
    if (c != word[i]) return false;
  }
  return true;
}

void LineScanner::Append(int q, int end, const QString& group) {
  QString name(reinterpret_cast<const QChar*>(s_ + q - 1), end - q);
  out_.append(TStringData{true, index_, q - 1, name, std::move(name), group});
}

int LineScanner::ExtractName(int b, char16_t terminator1, char16_t terminator2, const QString& group) {
  int q = b + 1;
  while (q < n_ && At(q) == u' ') ++q;
  if (q >= n_) return b;  // also a name on the line's last character
  int end = q + 1;        // the first character counts even when it is a terminator
  while (end <= n_ && At(end) != terminator1 && At(end) != terminator2) ++end;
  Append(q, end, group);
  return end <= n_ ? end : n_;
}

int LineScanner::ExtractModule(int b) {
  int q = b;
  if (At(b) == u'(') {
    q = b + 1;
    while (q < n_ && At(q) == u'(') ++q;
    if (q < n_) {  // the opening quote, and single quotes right after it
      ++q;
      while (q < n_ && At(q) == u'\'') ++q;
    }
  } else {  // "require 'name'": blanks, then an opening quote
    q = b + 1;
    while (q < n_ && At(q) == u' ') ++q;
    if (q < n_ && (At(q) == u'\'' || At(q) == u'"')) {
      ++q;
      while (q < n_ && At(q) == u'\'') ++q;
    }
  }
  if (q >= n_) return b;
  int end = q + 1;
  while (end <= n_ && At(end) != u'\'') ++end;
  Append(q, end, GroupName(kModulesGroup));
  return end <= n_ ? end : n_;
}

void LineScanner::Scan(bool& S, bool& H, bool& C) {
  const int n = n_;
  int p = 1;
  while (p <= n) {
    const std::uint8_t state = StateOf(S, H, C);
    while (p <= n && (At(p) >= 128 || !(kRuleStates[At(p)] & state))) ++p;
    if (p > n) break;
    switch (At(p)) {
      case u'*':
        if (p + 1 <= n && C && !H && S && At(p + 1) == u'/') C = false;
        ++p;
        break;
      case u'/':
        if (p + 1 <= n && !C && !H && S) {
          if (At(p + 1) == u'/') {
            p = n;  // the last character is still looked at
            break;
          }
          if (At(p + 1) == u'*') C = true;
        }
        ++p;
        break;
      case u'<':
        if (p + 3 <= n && !C && !H && !S) {
          if (Is(p, u"<!--")) {
            H = true;
            p += 3;
            break;
          }
          if (p + 6 <= n && IsIgnoringCase(p, u"<script")) {
            S = true;
            p += 6;
            break;
          }
        }
        ++p;
        break;
      case u'-':
      case u'>':
        if (p + 2 <= n && !C && H && !S) {
          if (At(p) == u'>') {
            H = false;
          } else if (Is(p, u"-->")) {
            H = false;
            p += 2;
            break;
          }
        } else if (p >= 8 && !C && !H && S && At(p) == u'>' && IsIgnoringCase(p - 7, u"/script>")) {
          S = false;
        }
        ++p;
        break;
      case u'f':
        if (!C && !H && S && p + 8 <= n && Is(p, u"function") && At(p + 8) == u' ')
          p = ExtractName(p + 8, u' ', u'(', GroupName(kFunctionsGroup));
        else
          ++p;
        break;
      case u'r':
        if (!C && !H && S && p + 7 <= n && Is(p, u"require") && (At(p + 7) == u'(' || At(p + 7) == u' '))
          p = ExtractModule(p + 7);
        else
          ++p;
        break;
      case u's':
        if (!C && !H && p + 6 <= n && Is(p, u"struct") && At(p + 6) == u' ')
          p = ExtractName(p + 6, u' ', u' ', GroupName(kStructGroup));
        else
          ++p;
        break;
      case u'v':
        if (!C && !H && S && p + 3 <= n && Is(p, u"var") && At(p + 3) == u' ')
          p = ExtractName(p + 3, u' ', u';', GroupName(kVariablesGroup));
        else
          ++p;
        break;
      default:
        ++p;
    }
  }
}

}  // namespace

StructureDeclarationList ParseStructure(const QStringList& lines) {
  StructureDeclarationList declarations;
  bool S = false;  // inside a script block
  bool H = false;  // inside an HTML comment
  bool C = false;  // inside a script block comment
  for (int index = 0; index < lines.size(); ++index) LineScanner(lines[index], index, declarations).Scan(S, H, C);
  return declarations;
}

}  // namespace zorb3d
