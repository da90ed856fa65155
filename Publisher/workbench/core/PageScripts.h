#pragma once
// The scripts of an HTML page, found as a browser reads the page: comments, tags with attributes
// in any quoting and letter case, elements whose text is not markup (style, textarea, title...),
// the comment-like escapes inside script text, and SVG or MathML content whose scripts are left
// alone. The page is taken as bytes in an ASCII-compatible encoding.
#include <QByteArrayView>
#include <vector>

namespace zorb3d {

// Where the text of one inline script lies in the page, in bytes.
struct ScriptText {
  qsizetype start = 0;
  qsizetype length = 0;
  friend bool operator==(const ScriptText&, const ScriptText&) = default;
};

// The inline scripts that run as JavaScript, in page order: script elements without a src
// attribute whose type is absent, empty, a JavaScript MIME type or "module" (or, without a type,
// whose language names JavaScript). A script whose end tag is missing is not listed.
std::vector<ScriptText> FindPageScripts(QByteArrayView page);

// Whether `text` can stand as a script element's text without changing how the page is read:
// it holds no "</script" that would end the element early, and no "<!--" or "-->" that would
// start an escape or hide a line as a comment.
bool FitsScriptElement(QByteArrayView text);

}  // namespace zorb3d
