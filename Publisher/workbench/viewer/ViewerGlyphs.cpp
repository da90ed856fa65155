/*
 * Paints each toolbar glyph on a transparent square pixmap, using coordinates that are fractions
 * of the side so the glyph scales to any size. The default pen is green with round caps, width
 * max(1.5, size/10), which is 1.8 for the toolbar's 18. Arrows and the stop sign replace that pen
 * with a filled shape; the other glyphs are outlines.
 */
#include "ViewerGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zorb3d {
namespace {

const QColor kInk{40, 120, 40};
const QColor kIdleRed{150, 150, 150};
const QColor kBusyRed{220, 30, 30};

// The points are in unit coordinates; for a right arrow x becomes 1 − x before everything is
// scaled by s.
QPolygonF Arrow(qreal s, bool left) {
  // A fat arrow pointing left or right, in a box of side s.
  QPolygonF shape{{0.15, 0.5}, {0.5, 0.15}, {0.5, 0.35}, {0.85, 0.35}, {0.85, 0.65}, {0.5, 0.65}, {0.5, 0.85}};
  for (QPointF& p : shape) p = QPointF((left ? p.x() : 1 - p.x()) * s, p.y() * s);
  return shape;
}

void DrawCorners(QPainter& p, qreal s, bool outward) {
  // Four corner marks, their tips pointing out of the box (full screen) or into it (normal).
  const qreal a = s * 0.18, b = s * 0.42, c = s * 0.58, d = s * 0.82;
  // For s = 18, a = 3.24 and b = 7.56, so the first mark runs from (3.24, 3.24) to (7.56, 7.56).
  // Its two short legs are 0.55 × 4.32 ≈ 2.38 long.
  const QPointF tips[4] = {{a, a}, {d, a}, {a, d}, {d, d}};
  const QPointF inner[4] = {{b, b}, {c, b}, {b, c}, {c, c}};
  for (int i = 0; i < 4; ++i) {
    const QPointF tip = outward ? tips[i] : inner[i];
    const QPointF base = outward ? inner[i] : tips[i];
    const QPointF along = (base - tip) * 0.55;
    p.drawLine(tip, base);
    // The two legs leave the tip horizontally and vertically towards the base, forming an
    // arrowhead.
    p.drawLine(tip, tip + QPointF(along.x(), 0));
    p.drawLine(tip, tip + QPointF(0, along.y()));
  }
}

}  // namespace

QPixmap DrawViewerGlyph(ViewerGlyph glyph, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  p.setPen(QPen(kInk, qMax(1.5, s / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  switch (glyph) {
    case ViewerGlyph::Back:
    case ViewerGlyph::Forward:
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawPolygon(Arrow(s, glyph == ViewerGlyph::Back));
      break;
    case ViewerGlyph::StopIdle:
    case ViewerGlyph::StopBusy: {
      const QColor colour = glyph == ViewerGlyph::StopBusy ? kBusyRed : kIdleRed;
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      const qreal k = s * 0.29;  // the cross inside the octagon
      QPolygonF octagon;
      for (int i = 0; i < 8; ++i) {
        // Starting at 22.5° and stepping by 45° gives the octagon flat sides at the top, bottom
        // and edges. Its radius is 0.38 × s.
        const qreal angle = (22.5 + 45.0 * i) * M_PI / 180.0;
        octagon << QPointF(s / 2 + std::cos(angle) * s * 0.38, s / 2 + std::sin(angle) * s * 0.38);
      }
      p.drawPolygon(octagon);
      p.setPen(QPen(Qt::white, qMax(1.5, s / 10)));
      p.drawLine(QPointF(s / 2 - k / 2, s / 2 - k / 2), QPointF(s / 2 + k / 2, s / 2 + k / 2));
      p.drawLine(QPointF(s / 2 + k / 2, s / 2 - k / 2), QPointF(s / 2 - k / 2, s / 2 + k / 2));
      break;
    }
    case ViewerGlyph::Home: {
      QPainterPath house;
      house.moveTo(s * 0.12, s * 0.5);
      house.lineTo(s * 0.5, s * 0.15);
      house.lineTo(s * 0.88, s * 0.5);
      p.drawPath(house);
      p.drawRect(QRectF(s * 0.25, s * 0.5, s * 0.5, s * 0.35));
      p.drawLine(QPointF(s * 0.5, s * 0.85), QPointF(s * 0.5, s * 0.65));
      break;
    }
    case ViewerGlyph::BaseSceneList:
      for (int row = 0; row < 3; ++row) {
        const qreal y = s * (0.25 + 0.25 * row);
        p.drawPoint(QPointF(s * 0.18, y));
        p.drawLine(QPointF(s * 0.35, y), QPointF(s * 0.85, y));
      }
      break;
    case ViewerGlyph::SnapShot:
      p.drawRoundedRect(QRectF(s * 0.1, s * 0.3, s * 0.8, s * 0.55), s * 0.08, s * 0.08);
      p.drawRect(QRectF(s * 0.35, s * 0.18, s * 0.3, s * 0.12));
      p.drawEllipse(QPointF(s * 0.5, s * 0.575), s * 0.16, s * 0.16);
      break;
    case ViewerGlyph::FullScreen:
    case ViewerGlyph::NormalScreen:
      DrawCorners(p, s, glyph == ViewerGlyph::FullScreen);
      break;
  }
  return pixmap;
}

}  // namespace zorb3d
