/*
 * Paints the update window's background into a pixmap of the given size. The layers are a pale
 * green diagonal gradient, a faded perspective grid, a dark band kUpdateBandHeight high across the
 * top with a light sheen and a green rule under it, the logo at the band's left, a download mark
 * at its right, and a one-pixel frame. The helpers draw on the caller's painter. The grid is first
 * drawn into its own transparent pixmap, so that its fading masks reduce only the grid and not the
 * gradient already painted.
 */
#include "BrevloPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Pictures.h"

namespace zorb3d {
namespace {

// A download mark: a ring with an arrow pointing down into a tray.
void DrawDownloadMark(QPainter& p, QPointF centre, qreal radius) {
  p.setPen(QPen(QColor(255, 255, 255, 70), 2));
  p.setBrush(QColor(255, 255, 255, 18));
  p.drawEllipse(centre, radius, radius);
  p.setPen(QPen(QColor(255, 255, 255, 220), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The mark is designed on a 20-unit scale. At the radius of 22 used below, s = 1.1, so the arrow
  // runs from 11 above the centre to 5.5 below it.
  const qreal s = radius / 20.0;
  p.drawLine(centre + QPointF(0, -10 * s), centre + QPointF(0, 5 * s));
  p.drawLine(centre + QPointF(-6 * s, -1 * s), centre + QPointF(0, 5 * s));
  p.drawLine(centre + QPointF(6 * s, -1 * s), centre + QPointF(0, 5 * s));
  QPainterPath tray;
  tray.moveTo(centre + QPointF(-10 * s, 4 * s));
  tray.lineTo(centre + QPointF(-10 * s, 10 * s));
  tray.lineTo(centre + QPointF(10 * s, 10 * s));
  tray.lineTo(centre + QPointF(10 * s, 4 * s));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tray);
}

// A quiet floor grid in perspective under the text, fading in from the left and the horizon.
void DrawFloor(QPainter& p, const QSize& size) {
  QPixmap floor(size);
  floor.fill(Qt::transparent);
  {
    QPainter f(&floor);
    f.setRenderHint(QPainter::Antialiasing);
    f.setPen(QPen(QColor(0, 140, 0, 40), 1));
    const qreal vanish = size.width() * 0.7;
    const qreal horizon = size.height() * 0.7;
    // Thirty-three rays, 56 pixels apart at the bottom edge, start from one point 70% across and
    // 70% down.
    for (int i = -16; i <= 16; ++i) f.drawLine(QPointF(vanish, horizon), QPointF(vanish + i * 56, size.height()));
    // The line spacing grows by 1.45 at each step, which gives the perspective. The first line is
    // drawn at horizon + 4, the next at horizon + 9.8, then at horizon + 18.21.
    for (qreal y = horizon + 4, step = 4; y < size.height(); step *= 1.45, y += step)
      f.drawLine(QPointF(0, y), QPointF(size.width(), y));
    // DestinationIn keeps the grid scaled by each gradient's alpha. The first gradient fades from
    // nothing at the left edge to full at 75% across. The second fades from nothing at the horizon
    // to full halfway down to the bottom. The two masks multiply.
    f.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient fade(0, 0, size.width(), 0);
    fade.setColorAt(0, QColor(0, 0, 0, 0));
    fade.setColorAt(0.75, QColor(0, 0, 0, 255));
    f.fillRect(floor.rect(), fade);
    QLinearGradient rise(0, horizon, 0, size.height());
    rise.setColorAt(0, QColor(0, 0, 0, 0));
    rise.setColorAt(0.5, QColor(0, 0, 0, 255));
    f.fillRect(floor.rect(), rise);
  }
  p.drawPixmap(0, 0, floor);
}

}  // namespace

QPixmap UpdateBackground(const QSize& size) {
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);

  // The body gradient runs from the band's bottom-left corner to the pixmap's bottom-right corner.
  // The fill covers the whole unfilled pixmap, band included, before the band is painted over it.
  QLinearGradient body(0, kUpdateBandHeight, size.width(), size.height());
  body.setColorAt(0, QColor(255, 255, 255));
  body.setColorAt(0.55, QColor(244, 250, 242));
  body.setColorAt(1, QColor(220, 238, 214));
  p.fillRect(pixmap.rect(), body);
  DrawFloor(p, size);

  const QRectF band(0, 0, size.width(), kUpdateBandHeight);
  QLinearGradient dark(band.topLeft(), band.topRight());
  dark.setColorAt(0, pictures::kBrandDark);
  dark.setColorAt(1, QColor(0, 92, 0));
  p.fillRect(band, dark);
  QLinearGradient sheen(band.topLeft(), band.bottomLeft());
  sheen.setColorAt(0, QColor(255, 255, 255, 28));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(band, sheen);
  // A three-pixel green rule directly under the band.
  p.fillRect(QRectF(0, kUpdateBandHeight, size.width(), 3), pictures::kBrandGreen);

  const int logo = 44;
  // The 44-pixel logo is centred in the 72-pixel band: (72 - 44) / 2 = 14 from the top.
  p.drawPixmap(20, (kUpdateBandHeight - logo) / 2, pictures::Logo(logo));
  DrawDownloadMark(p, QPointF(size.width() - 48, kUpdateBandHeight / 2.0), 22);

  // Antialiasing is turned off so that the one-pixel frame stays sharp. The adjusted rectangle
  // keeps the right and bottom edges inside the pixmap.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(0, 84, 0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return pixmap;
}

}  // namespace zorb3d
