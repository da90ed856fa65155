#include "PageScripts.h"

#include <QByteArray>
#include <algorithm>
#include <optional>
#include <utility>

namespace zorb3d {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

QByteArray LowerCopy(QByteArrayView text) {
  QByteArray lower(text.data(), text.size());
  std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
  return lower;
}

// The MIME types a browser runs as classic scripts, compared in lower case.
constexpr const char* kJavaScriptTypes[] = {
    "application/ecmascript", "application/javascript", "application/x-ecmascript", "application/x-javascript",
    "text/ecmascript",        "text/javascript",        "text/javascript1.0",       "text/javascript1.1",
    "text/javascript1.2",     "text/javascript1.3",     "text/javascript1.4",       "text/javascript1.5",
    "text/jscript",           "text/livescript",        "text/x-ecmascript",        "text/x-javascript",
};

// Elements whose text runs to their end tag without markup in it.
constexpr const char* kTextOnlyElements[] = {"style",    "xmp",      "iframe",   "noembed",
                                             "noframes", "noscript", "textarea", "title"};

struct Tag {
  QByteArray name;                                            // lower case
  std::vector<std::pair<QByteArray, QByteArray>> attributes;  // names in lower case, values as written
  bool selfClosing = false;

  const QByteArray* Attribute(const char* name) const {
    for (const auto& [key, value] : attributes)
      if (key == name) return &value;
    return nullptr;
  }
};

bool RunsAsJavaScript(const Tag& tag) {
  if (tag.Attribute("src")) return false;
  const QByteArray* type = tag.Attribute("type");
  const QByteArray* language = tag.Attribute("language");
  QByteArray kind;
  if (type) {
    if (type->isEmpty()) return true;
    kind = *type;
  } else if (language && !language->isEmpty()) {
    kind = "text/" + *language;
  } else {
    return true;
  }
  kind = LowerCopy(kind.trimmed());
  if (kind == "module") return true;
  return std::any_of(std::begin(kJavaScriptTypes), std::end(kJavaScriptTypes),
                     [&kind](const char* known) { return kind == known; });
}

class PageReader {
 public:
  explicit PageReader(QByteArrayView page) : page_(page) {}

  std::vector<ScriptText> Scripts() {
    std::vector<ScriptText> scripts;
    while (at_ < page_.size()) {
      const qsizetype open = page_.indexOf('<', at_);
      if (open < 0) break;
      at_ = open + 1;
      if (at_ >= page_.size()) break;
      const char c = page_[at_];
      if (c == '!') {
        SkipMarkupDeclaration();
      } else if (c == '?') {
        SkipPast('>');
      } else if (c == '/') {
        if (!EndTag()) break;
      } else if (IsLetter(c)) {
        std::optional<Tag> tag = ReadTag();
        if (!tag) break;
        if (!StartTag(*tag, scripts)) break;
      }
    }
    return scripts;
  }

  // Where the script text from `from` ends: the '<' of its end tag, or nullopt when the text runs
  // to the end of the page. Follows the escapes a "<!--" starts: inside them "<script" opens a
  // stretch where "</script" does not end the element.
  std::optional<qsizetype> ScriptEnd(qsizetype from) const {
    enum class State { Plain, Escaped, DoubleEscaped } state = State::Plain;
    int dashes = 0;  // dashes just seen inside an escape; "-->" ends it
    qsizetype i = from;
    while (i < page_.size()) {
      const char c = page_[i];
      if (state == State::Plain) {
        if (c == '<' && At(i + 1) == '/' && NameAt(i + 2, "script")) return i;
        if (c == '<' && At(i + 1) == '!' && At(i + 2) == '-' && At(i + 3) == '-') {
          state = State::Escaped;
          dashes = 2;
          i += 4;
          continue;
        }
        ++i;
        continue;
      }
      if (c == '-') {
        ++dashes;
        ++i;
        continue;
      }
      if (c == '>') {
        if (dashes >= 2) state = State::Plain;
        dashes = 0;
        ++i;
        continue;
      }
      dashes = 0;
      if (c != '<') {
        ++i;
        continue;
      }
      if (state == State::Escaped) {
        if (At(i + 1) == '/' && NameAt(i + 2, "script")) return i;
        if (NameAt(i + 1, "script")) {
          state = State::DoubleEscaped;
          i += 8;  // "<script" and the character after it
          continue;
        }
      } else if (At(i + 1) == '/' && NameAt(i + 2, "script")) {
        state = State::Escaped;
        i += 9;  // "</script" and the character after it
        continue;
      }
      ++i;
    }
    return std::nullopt;
  }

 private:
  char At(qsizetype i) const { return i < page_.size() ? page_[i] : '\0'; }

  // Whether `name` (lower case) starts at `i` in any letter case, followed by a space, '/' or '>'.
  bool NameAt(qsizetype i, QByteArrayView name) const {
    if (i + name.size() >= page_.size()) return false;
    for (qsizetype k = 0; k < name.size(); ++k)
      if (Lower(page_[i + k]) != name[k]) return false;
    const char after = page_[i + name.size()];
    return IsSpace(after) || after == '/' || after == '>';
  }

  void SkipPast(char c) {
    const qsizetype found = page_.indexOf(c, at_);
    at_ = found < 0 ? page_.size() : found + 1;
  }

  void SkipPast(QByteArrayView text) {
    const qsizetype found = page_.indexOf(text, at_);
    at_ = found < 0 ? page_.size() : found + text.size();
  }

  // At the '!' of "<!": a comment, a CDATA section in SVG or MathML, or a declaration.
  void SkipMarkupDeclaration() {
    if (At(at_ + 1) == '-' && At(at_ + 2) == '-') {
      at_ += 3;
      if (At(at_) == '>') {
        ++at_;
      } else if (At(at_) == '-' && At(at_ + 1) == '>') {
        at_ += 2;
      } else {
        SkipComment();
      }
    } else if (foreignDepth_ > 0 && page_.sliced(at_ + 1).startsWith("[CDATA[")) {
      SkipPast("]]>");
    } else {
      SkipPast('>');
    }
  }

  // A comment ends at "-->" or "--!>".
  void SkipComment() {
    for (qsizetype dashes = page_.indexOf("--", at_); dashes >= 0; dashes = page_.indexOf("--", dashes + 1)) {
      if (At(dashes + 2) == '>') {
        at_ = dashes + 3;
        return;
      }
      if (At(dashes + 2) == '!' && At(dashes + 3) == '>') {
        at_ = dashes + 4;
        return;
      }
    }
    at_ = page_.size();
  }

  // At the '/' of "</". False when the page ends inside the tag.
  bool EndTag() {
    ++at_;
    if (At(at_) == '>') {
      ++at_;
      return true;
    }
    if (!IsLetter(At(at_))) {
      SkipPast('>');
      return true;
    }
    const std::optional<Tag> tag = ReadTag();
    if (!tag) return false;
    if (foreignDepth_ > 0 && (tag->name == "svg" || tag->name == "math")) --foreignDepth_;
    return true;
  }

  // After a start tag: skips the text of elements that hold no markup and notes the scripts.
  // False when the page ends inside an element's text.
  bool StartTag(const Tag& tag, std::vector<ScriptText>& scripts) {
    if (tag.name == "svg" || tag.name == "math") {
      if (!tag.selfClosing) ++foreignDepth_;
      return true;
    }
    if (foreignDepth_ > 0) return true;  // its scripts and styles are markup there
    if (tag.name == "plaintext") {
      at_ = page_.size();
      return true;
    }
    std::optional<qsizetype> end;
    if (tag.name == "script") {
      end = ScriptEnd(at_);
    } else if (std::any_of(std::begin(kTextOnlyElements), std::end(kTextOnlyElements),
                           [&tag](const char* name) { return tag.name == name; })) {
      end = TextEnd(tag.name);
    } else {
      return true;
    }
    if (!end) return false;
    const qsizetype start = at_;
    at_ = *end + 2;  // at the end tag's name
    if (!ReadTag()) return false;
    if (tag.name == "script" && RunsAsJavaScript(tag)) scripts.push_back({start, *end - start});
    return true;
  }

  std::optional<qsizetype> TextEnd(QByteArrayView name) const {
    for (qsizetype i = page_.indexOf("</", at_); i >= 0; i = page_.indexOf("</", i + 1))
      if (NameAt(i + 2, name)) return i;
    return std::nullopt;
  }

  // At the first letter of a tag's name: reads the name and the attributes up to and past the
  // closing '>'. nullopt when the page ends first.
  std::optional<Tag> ReadTag() {
    Tag tag;
    const qsizetype nameStart = at_;
    while (at_ < page_.size() && !IsSpace(page_[at_]) && page_[at_] != '/' && page_[at_] != '>') ++at_;
    tag.name = LowerCopy(page_.sliced(nameStart, at_ - nameStart));
    for (;;) {
      while (at_ < page_.size() && IsSpace(page_[at_])) ++at_;
      if (at_ >= page_.size()) return std::nullopt;
      if (page_[at_] == '>') {
        ++at_;
        return tag;
      }
      if (page_[at_] == '/') {
        ++at_;
        if (At(at_) == '>') {
          ++at_;
          tag.selfClosing = true;
          return tag;
        }
        continue;
      }
      const qsizetype attributeStart = at_;
      ++at_;  // a first '=' belongs to the name
      while (at_ < page_.size() && !IsSpace(page_[at_]) && page_[at_] != '/' && page_[at_] != '>' && page_[at_] != '=')
        ++at_;
      QByteArray name = LowerCopy(page_.sliced(attributeStart, at_ - attributeStart));
      QByteArray value;
      while (at_ < page_.size() && IsSpace(page_[at_])) ++at_;
      if (At(at_) == '=') {
        ++at_;
        while (at_ < page_.size() && IsSpace(page_[at_])) ++at_;
        if (at_ >= page_.size()) return std::nullopt;
        const char quote = page_[at_];
        if (quote == '"' || quote == '\'') {
          const qsizetype close = page_.indexOf(quote, at_ + 1);
          if (close < 0) return std::nullopt;
          value = page_.sliced(at_ + 1, close - at_ - 1).toByteArray();
          at_ = close + 1;
        } else if (quote != '>') {
          const qsizetype valueStart = at_;
          while (at_ < page_.size() && !IsSpace(page_[at_]) && page_[at_] != '>') ++at_;
          value = page_.sliced(valueStart, at_ - valueStart).toByteArray();
        }
      }
      if (!tag.Attribute(name.constData())) tag.attributes.emplace_back(std::move(name), std::move(value));
    }
  }

  QByteArrayView page_;
  qsizetype at_ = 0;
  int foreignDepth_ = 0;  // open svg and math elements
};

}  // namespace

std::vector<ScriptText> FindPageScripts(QByteArrayView page) { return PageReader(page).Scripts(); }

bool FitsScriptElement(QByteArrayView text) {
  const QByteArray lower = LowerCopy(text);
  return !lower.contains("</script") && !lower.contains("<!--") && !lower.contains("-->");
}

}  // namespace zorb3d
