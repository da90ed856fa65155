#pragma once
// The update window's background picture, drawn in code.
#include <QPixmap>

namespace zorb3d {

// The height of the dark band at the top that carries the window's title.
inline constexpr int kUpdateBandHeight = 72;

QPixmap UpdateBackground(const QSize& size);

}  // namespace zorb3d
