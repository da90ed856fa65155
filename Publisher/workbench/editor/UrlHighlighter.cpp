/*
 * Underlines web addresses and colours them blue through two Scintilla indicators, re-marking only
 * the lines an edit touches. The constructor defines both indicators and hooks the editor's
 * modification notice. Highlight clears and refills both indicators line by line from a regular
 * expression, and IsUrlAt reads the underline indicator back.
 */
#include "UrlHighlighter.h"

#include <Qsci/qsciscintilla.h>

#include <QRegularExpression>

namespace zorb3d {
namespace {

const QColor kUrlBlue{0, 0, 255};

const QRegularExpression& UrlPattern() {
  static const QRegularExpression pattern(QStringLiteral(R"((?:https?|ftp|file)://[^\s"'<>()]+|www\.[^\s"'<>()]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
  return pattern;
}

}  // namespace

UrlHighlighter::UrlHighlighter(QsciScintilla& editor) : QObject(&editor), editor_(editor) {
  editor_.indicatorDefine(QsciScintilla::PlainIndicator, kUnderline);
  editor_.setIndicatorForegroundColor(kUrlBlue, kUnderline);
  editor_.indicatorDefine(QsciScintilla::TextColorIndicator, kTextColour);
  editor_.setIndicatorForegroundColor(kUrlBlue, kTextColour);
  connect(&editor_, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int position, int type, const char*, int, int linesAdded, int, int, int, int, int) {
            // Style and other changes are ignored, since only insertions and deletions can create
            // or break an address.
            if (!(type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))) return;
            const int first = int(editor_.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position));
            Highlight(first, first + qMax(0, linesAdded));
          });
}

bool UrlHighlighter::IsUrlAt(int position) const {
  return editor_.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, kUnderline, position) != 0;
}

void UrlHighlighter::Highlight(int first, int last) {
  // A range running past the document's end stops at the last line.
  last = qMin(last, editor_.lines() - 1);
  for (int line = first; line <= last; ++line) {
    const QString text = editor_.text(line);
    for (const int indicator : {kUnderline, kTextColour})
      editor_.clearIndicatorRange(line, 0, line, int(text.size()), indicator);
    for (auto match = UrlPattern().globalMatch(text); match.hasNext();) {
      const auto found = match.next();
      const int start = int(found.capturedStart());
      const int end = int(found.capturedEnd());
      for (const int indicator : {kUnderline, kTextColour})
        editor_.fillIndicatorRange(line, start, line, end, indicator);
    }
  }
}

}  // namespace zorb3d
