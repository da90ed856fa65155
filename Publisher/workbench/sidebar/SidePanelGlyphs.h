#pragma once
// The glyphs of the side panels, drawn in code: the ClipBoard Tracker's two block images, the
// navigation bar's panel buttons and its collapse and expand arrows.
#include <QPixmap>

namespace zorb3d {

enum class SidePanelGlyph {
  BlockFromEditor,     // block image 0: text dragged from the editor
  BlockFromClipboard,  // block image 1: text that reached the clipboard
  ClipboardPanel,
  StructurePanel,
  FoldersPanel,
  Collapse,
  Expand
};

QPixmap DrawSidePanelGlyph(SidePanelGlyph glyph, int size);

}  // namespace zorb3d
