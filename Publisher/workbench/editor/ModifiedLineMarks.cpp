/*
 * Marks edited lines with a marker in a narrow gutter margin. The constructor defines the marker
 * and the margin and listens to SCN_MODIFIED. Each insertion or deletion marks the lines it
 * touches, and Clear removes every mark. The object is a child of the editor, so it is deleted
 * with it.
 */
#include "ModifiedLineMarks.h"

#include <Qsci/qsciscintilla.h>

namespace zorb3d {
namespace {

const QColor kMark{0, 212, 0};
const QColor kStrip{192, 192, 192};
constexpr int kStripWidth = 4;

}  // namespace

ModifiedLineMarks::ModifiedLineMarks(QsciScintilla& editor, int margin) : QObject(&editor), editor_(editor) {
  editor_.markerDefine(QsciScintilla::FullRectangle, kMarker);
  editor_.setMarkerBackgroundColor(kMark, kMarker);
  editor_.setMarkerForegroundColor(kMark, kMarker);
  editor_.setMarginType(margin, QsciScintilla::SymbolMarginColor);
  editor_.setMarginBackgroundColor(margin, kStrip);
  editor_.setMarginWidth(margin, kStripWidth);
  // The mask lets this margin show only this marker.
  editor_.setMarginMarkerMask(margin, 1 << kMarker);
  connect(&editor_, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int position, int type, const char*, int, int linesAdded, int, int, int, int, int) {
            TextModified(position, type, linesAdded);
          });
}

void ModifiedLineMarks::Clear() { editor_.markerDeleteAll(kMarker); }

bool ModifiedLineMarks::IsMarked(int line) const { return (editor_.markersAtLine(line) & (1u << kMarker)) != 0; }

void ModifiedLineMarks::TextModified(int position, int modificationType, int linesAdded) {
  // Only insertions and deletions count; other notifications, such as style changes, are ignored.
  if (!(modificationType & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))) return;
  const int first = int(editor_.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position));
  const int last = first + qMax(0, linesAdded);
  for (int line = first; line <= last; ++line) {
    if (!IsMarked(line)) editor_.markerAdd(line, kMarker);
  }
}

}  // namespace zorb3d
