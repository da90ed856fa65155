/*
 * Draws the info glyph into a transparent square pixmap with antialiasing. Every shape is placed
 * as a fraction of the size, so the glyph scales to any pixel size.
 */
#include "FolderGlyphs.h"

#include <QPainter>

namespace zorb3d {
namespace {

QPixmap Blank(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QPixmap DrawInfoGlyph(int size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  // The outline is a sixteenth of the size but at least one pixel: 1 pixel at size 16, 3 at size
  // 48.
  p.setPen(QPen(QColor(20, 70, 150), qMax(1.0, s / 16)));
  p.setBrush(QColor(40, 110, 210));
  p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(s * 0.43, s * 0.2, s * 0.14, s * 0.14));
  p.drawRoundedRect(QRectF(s * 0.435, s * 0.41, s * 0.13, s * 0.38), s * 0.04, s * 0.04);
  return pixmap;
}

}  // namespace zorb3d
