#pragma once
// The minifier's character classes, one table lookup each.
#include <array>
#include <string_view>

namespace jsmin {

constexpr int kEnd = -1;  // past the last byte

namespace bytes {

enum Class : unsigned char {
  kPlain = 1,        // needs no decision: above ' ', neither a quote nor one of "+-*/"
  kRegexBefore = 2,  // a '/' after it starts a regular expression
  kOperator = 4,     // one of "+-*/"
  kQuote = 8,        // one of the three quotes
};

// What decides a step: the kind of the character to write next and of the one after it.
enum Role : unsigned char { kSpace, kNewline, kWord, kKeptAround, kOther, kRoles };

struct Tables {
  std::array<unsigned char, 256> translated{};  // control characters as ' ', CR as '\n'
  // Indexed by a character + 1, so that kEnd has its entry.
  std::array<unsigned char, 257> classes{};
  std::array<Role, 257> asFirst{};   // kKeptAround: "}])+-" and the quotes keep a following line end
  std::array<Role, 257> asSecond{};  // kKeptAround: "{[(+-!~" keep a line end before them
};

constexpr Tables MakeTables() {
  Tables t;
  auto mark = [&t](std::string_view chars, Class c) {
    for (char ch : chars) t.classes[static_cast<unsigned char>(ch) + 1] |= c;
  };
  t.asFirst[0] = t.asSecond[0] = kOther;
  for (int c = 0; c < 256; ++c) {
    t.translated[c] = c >= ' ' ? c : (c == '\n' || c == '\r') ? '\n' : ' ';
    // letters, digits, '_', '$', '\\' and every byte above 126
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '$' || c == '\\' || c > 126;
    if (c > ' ') t.classes[c + 1] |= kPlain;
    const Role role = c == ' ' ? kSpace : c == '\n' ? kNewline : word ? kWord : kOther;
    t.asFirst[c + 1] = t.asSecond[c + 1] = role;
  }
  for (char ch : std::string_view("'\"`/+-*")) t.classes[static_cast<unsigned char>(ch) + 1] &= ~kPlain;
  for (char ch : std::string_view("}])+-'\"`")) t.asFirst[static_cast<unsigned char>(ch) + 1] = kKeptAround;
  for (char ch : std::string_view("{[(+-!~")) t.asSecond[static_cast<unsigned char>(ch) + 1] = kKeptAround;
  mark("(,=:[!&|?+-~*/{\n", kRegexBefore);
  mark("+-*/", kOperator);
  mark("'\"`", kQuote);
  return t;
}

inline constexpr Tables kTables = MakeTables();

// `c` is a byte value or kEnd.
inline bool Is(int c, Class what) { return (kTables.classes[c + 1] & what) != 0; }

}  // namespace bytes

inline bool IsPlain(int c) { return bytes::Is(c, bytes::kPlain); }
inline bool IsOperator(int c) { return bytes::Is(c, bytes::kOperator); }
inline bool IsQuote(int c) { return bytes::Is(c, bytes::kQuote); }
inline bool RegexMayFollow(int c) { return bytes::Is(c, bytes::kRegexBefore); }

}  // namespace jsmin
