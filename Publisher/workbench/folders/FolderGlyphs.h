#pragma once
// The info image of the folder tabs, drawn in code.
#include <QPixmap>

namespace zorb3d {

// A white "i" on a blue disc.
QPixmap DrawInfoGlyph(int size);

}  // namespace zorb3d
