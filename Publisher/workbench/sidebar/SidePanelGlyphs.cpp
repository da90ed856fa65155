/*
 * Paints the side panel glyphs into square pixmaps with antialiasing. DrawSidePanelGlyph picks one
 * painting routine per glyph, and each routine works in fractions of the side length s, so every
 * glyph scales with the requested size. DrawSheet is shared by the clipboard and from-editor
 * drawings. BlockFromClipboard and ClipboardPanel share one drawing, and Collapse and Expand
 * differ only in the direction of their chevrons.
 */
#include "SidePanelGlyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace zorb3d {
namespace {

const QColor kInk{40, 120, 40};
const QColor kPaper{252, 252, 248};
const QColor kTextLines{120, 120, 120};

// A sheet with text lines, in the box (x, y, w, h) of a unit square scaled by s.
void DrawSheet(QPainter& p, qreal s, QRectF box) {
  // The box is given in fractions of the unit square and multiplied by s to get pixels, e.g. box
  // (0.22, 0.24, 0.56, 0.62) at s = 16 becomes about (3.5, 3.8, 9, 9.9).
  const QRectF sheet(box.x() * s, box.y() * s, box.width() * s, box.height() * s);
  // The pen is s/16 wide but never thinner than one pixel, so strokes stay visible on small
  // glyphs; at s = 16 it is exactly 1.
  p.setPen(QPen(kInk, qMax(1.0, s / 16)));
  p.setBrush(kPaper);
  p.drawRect(sheet);
  p.setPen(QPen(kTextLines, qMax(1.0, s / 16)));
  // Lines start 30% down the sheet and repeat every 0.16 s until 0.08 s above its bottom; for the
  // clipboard's sheet at s = 16 (top 3.84, bottom 13.76) they fall at y 6.82, 9.38 and 11.94, and
  // 14.50 passes the limit 12.48, so three lines.
  for (qreal y = sheet.top() + sheet.height() * 0.3; y < sheet.bottom() - s * 0.08; y += s * 0.16)
    p.drawLine(QPointF(sheet.left() + s * 0.1, y), QPointF(sheet.right() - s * 0.1, y));
}

void DrawClipboard(QPainter& p, qreal s) {
  p.setPen(QPen(kInk.darker(130), qMax(1.0, s / 16)));
  p.setBrush(QColor(196, 160, 110));
  // The board is painted before the sheet so the sheet lies on it, and the clip, painted last,
  // overlaps the board's top edge.
  p.drawRoundedRect(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.82), s * 0.08, s * 0.08);
  DrawSheet(p, s, QRectF(0.22, 0.24, 0.56, 0.62));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 110, 110));
  p.drawRoundedRect(QRectF(s * 0.34, s * 0.05, s * 0.32, s * 0.16), s * 0.05, s * 0.05);
}

void DrawFromEditor(QPainter& p, qreal s) {
  DrawSheet(p, s, QRectF(0.08, 0.06, 0.62, 0.84));
  // An arrow leaving the page towards the right.
  QPainterPath arrow;
  // The shaft runs from x 0.42 to 0.72 between y 0.62 and 0.82; the head stands at x 0.72 from y
  // 0.48 to 0.96 with its tip at (0.96, 0.72), and closeSubpath returns to the start.
  arrow.moveTo(s * 0.42, s * 0.62);
  arrow.lineTo(s * 0.72, s * 0.62);
  arrow.lineTo(s * 0.72, s * 0.48);
  arrow.lineTo(s * 0.96, s * 0.72);
  arrow.lineTo(s * 0.72, s * 0.96);
  arrow.lineTo(s * 0.72, s * 0.82);
  arrow.lineTo(s * 0.42, s * 0.82);
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPath(arrow);
}

void DrawStructure(QPainter& p, qreal s) {
  p.setPen(QPen(kInk, qMax(1.0, s / 14)));
  // The trunk drops from the parent box, and branches at y 0.52 and 0.8 meet the middles of the
  // two child boxes (top 0.42 and 0.7, height 0.2).
  p.drawLine(QPointF(s * 0.22, s * 0.3), QPointF(s * 0.22, s * 0.8));
  for (const qreal y : {0.52, 0.8}) p.drawLine(QPointF(s * 0.22, s * y), QPointF(s * 0.45, s * y));
  p.setBrush(kInk);
  p.drawRect(QRectF(s * 0.1, s * 0.1, s * 0.26, s * 0.2));
  p.setBrush(kPaper);
  for (const qreal y : {0.42, 0.7}) p.drawRect(QRectF(s * 0.45, s * y, s * 0.45, s * 0.2));
}

void DrawFolder(QPainter& p, qreal s) {
  p.setPen(QPen(QColor(150, 110, 20), qMax(1.0, s / 16)));
  p.setBrush(QColor(240, 200, 90));
  QPainterPath folder;
  // The outline rises into a tab at the top left; the line at y 0.42 marks the front flap.
  folder.moveTo(s * 0.08, s * 0.22);
  folder.lineTo(s * 0.4, s * 0.22);
  folder.lineTo(s * 0.48, s * 0.32);
  folder.lineTo(s * 0.92, s * 0.32);
  folder.lineTo(s * 0.92, s * 0.84);
  folder.lineTo(s * 0.08, s * 0.84);
  folder.closeSubpath();
  p.drawPath(folder);
  p.drawLine(QPointF(s * 0.08, s * 0.42), QPointF(s * 0.92, s * 0.42));
}

// Two chevrons pointing left (collapse) or right (expand).
void DrawChevrons(QPainter& p, qreal s, bool left) {
  p.setPen(QPen(QColor(200, 200, 200), qMax(1.5, s / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const qreal x : {0.3, 0.58}) {
    // For a left chevron the tip is at x and the base 0.16 to its right; for a right one they
    // swap, so both directions cover the same span, e.g. x = 0.3 gives tip 0.3 and base 0.46 when
    // pointing left.
    const qreal tip = left ? x : x + 0.16;
    const qreal base = left ? x + 0.16 : x;
    p.drawPolyline(QPolygonF{{base * s, s * 0.28}, {tip * s, s * 0.5}, {base * s, s * 0.72}});
  }
}

}  // namespace

QPixmap DrawSidePanelGlyph(SidePanelGlyph glyph, int size) {
  QPixmap pixmap(size, size);
  // A new QPixmap has undefined content, so it is cleared to transparent before painting.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  // Each of the seven glyph values reaches a routine; two pairs of values share one.
  switch (glyph) {
    case SidePanelGlyph::BlockFromEditor:
      DrawFromEditor(p, s);
      break;
    case SidePanelGlyph::BlockFromClipboard:
    case SidePanelGlyph::ClipboardPanel:
      DrawClipboard(p, s);
      break;
    case SidePanelGlyph::StructurePanel:
      DrawStructure(p, s);
      break;
    case SidePanelGlyph::FoldersPanel:
      DrawFolder(p, s);
      break;
    case SidePanelGlyph::Collapse:
    case SidePanelGlyph::Expand:
      DrawChevrons(p, s, glyph == SidePanelGlyph::Collapse);
      break;
  }
  return pixmap;
}

}  // namespace zorb3d
