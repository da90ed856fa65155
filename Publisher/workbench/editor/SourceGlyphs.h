#pragma once
// The glyphs of the Source toolbar and of the editor's menus, drawn in code in the look of the
// Scene toolbar.
#include <QPixmap>
#include <QString>

namespace zorb3d {

enum class SourceGlyph { Undo, Redo, Find, Replace, Run, RunOptions, CheckMark, Bookmark };

QPixmap DrawSourceGlyph(SourceGlyph glyph, int size);

// A short label in a rounded badge: the Script Style button's image of a style.
QPixmap DrawLabelBadge(const QString& label, int size);

// A mode button's glyph: its label in green when the mode is active, in grey otherwise.
QPixmap DrawModeGlyph(const QString& label, bool active, QSize size);

// A comment style's menu image: its marker, on a green ground when marked.
QPixmap DrawCommentGlyph(const QString& marker, bool marked, int size);

}  // namespace zorb3d
