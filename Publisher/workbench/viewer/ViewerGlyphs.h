#pragma once
// The glyphs of the Scene toolbar, drawn in code.
#include <QPixmap>

namespace zorb3d {

enum class ViewerGlyph { Back, Forward, StopIdle, StopBusy, Home, BaseSceneList, SnapShot, FullScreen, NormalScreen };

QPixmap DrawViewerGlyph(ViewerGlyph glyph, int size);

}  // namespace zorb3d
