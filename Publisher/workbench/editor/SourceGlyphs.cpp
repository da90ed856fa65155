/*
 * Draws toolbar and menu images with QPainter on transparent square pixmaps. All coordinates are
 * fractions of the size, so the same shapes scale to any size. DrawSourceGlyph draws line or
 * filled shapes chosen by the enum. The badge, mode and comment functions draw text labels and
 * pick a smaller font for longer labels. Each function paints on a new pixmap with its own
 * painter.
 */
#include "SourceGlyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace zorb3d {
namespace {

const QColor kInk{40, 120, 40};
const QColor kModeActive{0, 170, 0};
const QColor kModeInactive{160, 160, 160};
const QColor kMarkedGround{200, 236, 200};
const QColor kRunGreen{30, 150, 30};

QPixmap EmptyPixmap(QSize size) {
  QPixmap pixmap(size);
  // A new QPixmap has undefined contents; filling it makes every unpainted pixel transparent.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

void DrawTurningArrow(QPainter& p, qreal s, bool redo) {
  // An arrow that turns back: undo points left, redo right.
  p.save();
  // Translating by s and then scaling x by -1 maps x to s - x, so redo is undo mirrored; for
  // example 0.22s becomes 0.78s.
  if (redo) {
    p.translate(s, 0);
    p.scale(-1, 1);
  }
  QPainterPath path;
  path.moveTo(s * 0.22, s * 0.35);
  path.lineTo(s * 0.58, s * 0.35);
  // The arc's box spans x 0.36s to 0.80s and y 0.35s to 0.79s. Its 90° start is the top point
  // (0.58s, 0.35s), where the line ended. The -180° sweep runs clockwise round the right side to
  // the bottom (0.58s, 0.79s).
  path.arcTo(QRectF(s * 0.36, s * 0.35, s * 0.44, s * 0.44), 90, -180);
  path.lineTo(s * 0.4, s * 0.79);
  p.drawPath(path);
  // The two strokes from the start point form the arrowhead at the left end.
  p.drawLine(QPointF(s * 0.22, s * 0.35), QPointF(s * 0.38, s * 0.19));
  p.drawLine(QPointF(s * 0.22, s * 0.35), QPointF(s * 0.38, s * 0.51));
  // Restoring drops the mirroring, so the pen and later drawing are unaffected.
  p.restore();
}

void DrawLens(QPainter& p, qreal s) {
  p.drawEllipse(QPointF(s * 0.42, s * 0.42), s * 0.22, s * 0.22);
  p.drawLine(QPointF(s * 0.58, s * 0.58), QPointF(s * 0.85, s * 0.85));
}

}  // namespace

QPixmap DrawSourceGlyph(SourceGlyph glyph, int size) {
  QPixmap pixmap = EmptyPixmap(QSize(size, size));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  // The pen width is a tenth of the size but at least 1.5; for example, 16 gives 1.6 and 12 gives
  // 1.5.
  p.setPen(QPen(kInk, qMax(1.5, s / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  switch (glyph) {
    case SourceGlyph::Undo:
    case SourceGlyph::Redo:
      DrawTurningArrow(p, s, glyph == SourceGlyph::Redo);
      break;
    case SourceGlyph::Find:
      DrawLens(p, s);
      break;
    case SourceGlyph::Replace:
      // The lens is drawn at 0.8 scale to leave room for a right-pointing arrow along the bottom
      // edge.
      DrawLens(p, s * 0.8);
      p.drawLine(QPointF(s * 0.55, s * 0.85), QPointF(s * 0.92, s * 0.85));
      p.drawLine(QPointF(s * 0.8, s * 0.72), QPointF(s * 0.92, s * 0.85));
      break;
    case SourceGlyph::Run:
      // Filled shapes turn the pen off, so their edges are not stroked in the ink colour.
      p.setPen(Qt::NoPen);
      p.setBrush(kRunGreen);
      p.drawPolygon(QPolygonF{{s * 0.25, s * 0.15}, {s * 0.85, s * 0.5}, {s * 0.25, s * 0.85}});
      break;
    case SourceGlyph::RunOptions:
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawPolygon(QPolygonF{{s * 0.25, s * 0.4}, {s * 0.75, s * 0.4}, {s * 0.5, s * 0.7}});
      break;
    case SourceGlyph::CheckMark:
      p.drawPolyline(QPolygonF{{s * 0.18, s * 0.52}, {s * 0.42, s * 0.76}, {s * 0.84, s * 0.26}});
      break;
    case SourceGlyph::Bookmark:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 90, 200));
      p.drawPolygon(QPolygonF{
          {s * 0.25, s * 0.1}, {s * 0.75, s * 0.1}, {s * 0.75, s * 0.9}, {s * 0.5, s * 0.68}, {s * 0.25, s * 0.9}});
      break;
  }
  return pixmap;
}

QPixmap DrawLabelBadge(const QString& label, int size) {
  QPixmap pixmap = EmptyPixmap(QSize(size, size));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The box is 70% of the height, centred vertically; the half-pixel offset puts the 1-pixel
  // border on pixel centres. At size 16 it runs from y 2.4 with a height of 11.2.
  const QRectF box(0.5, size * 0.15, size - 1.0, size * 0.7);
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(box, 3, 3);
  QFont font = p.font();
  font.setBold(true);
  // At size 16, "JS" gets int(7.36) = 7 pixels; a label of three or more characters gets int(5.76)
  // = 5, raised to the minimum of 6.
  font.setPixelSize(qMax(6, int(size * (label.size() > 2 ? 0.36 : 0.46))));
  p.setFont(font);
  p.setPen(kInk);
  p.drawText(box, Qt::AlignCenter, label);
  return pixmap;
}

QPixmap DrawModeGlyph(const QString& label, bool active, QSize size) {
  QPixmap pixmap = EmptyPixmap(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font = p.font();
  font.setBold(true);
  // For example, a height of 20 gives a 15-pixel font; the minimum is 8.
  font.setPixelSize(qMax(8, size.height() * 3 / 4));
  p.setFont(font);
  p.setPen(active ? kModeActive : kModeInactive);
  p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, label);
  return pixmap;
}

QPixmap DrawCommentGlyph(const QString& marker, bool marked, int size) {
  QPixmap pixmap = EmptyPixmap(QSize(size, size));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Only the marked state draws the green rounded ground and its border.
  if (marked) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kMarkedGround);
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), 3, 3);
  }
  QFont font = p.font();
  font.setBold(true);
  // At size 16, "//" gets 8 pixels, while "<!--", with more than three characters, gets int(5.44)
  // = 5, raised to 6.
  font.setPixelSize(qMax(6, int(size * (marker.size() > 3 ? 0.34 : 0.5))));
  p.setFont(font);
  p.setPen(kInk);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, marker);
  return pixmap;
}

}  // namespace zorb3d
