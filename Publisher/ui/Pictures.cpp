/*
 * Draws the program's pictures with QPainter: the cube logo, the splash and banner artwork, the
 * tab area's toggle, the language flags and small glyphs. Each function returns a new pixmap. The
 * small pictures start transparent from Blank, while Splash and Banner fill every pixel with a
 * gradient. DrawCube and DrawWordmark are shared by the logo, the splash and the banner.
 */
#include "Pictures.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace zorb3d::pictures {
namespace {

// Gives tr() the context "Pictures" for the splash text.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Pictures)
};

QPixmap Blank(const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// The cube mark inside the square at `origin` with side `side`.
void DrawCube(QPainter& p, QPointF origin, qreal side) {
  // Coordinates are given in hundredths of the square's side: at(50, 6) with side 32 at the origin
  // is (16, 1.92).
  auto at = [&](qreal x, qreal y) { return origin + QPointF(x * side / 100.0, y * side / 100.0); };
  const std::array<QPointF, 4> top{at(50, 6), at(92, 28), at(50, 50), at(8, 28)};
  const std::array<QPointF, 4> left{at(8, 28), at(50, 50), at(50, 96), at(8, 72)};
  const std::array<QPointF, 4> right{at(92, 28), at(50, 50), at(50, 96), at(92, 72)};
  // The three faces meet at (50, 50) and get darker from top to left to right.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(54, 194, 54));
  p.drawPolygon(top.data(), 4);
  p.setBrush(QColor(0, 150, 0));
  p.drawPolygon(left.data(), 4);
  p.setBrush(QColor(0, 112, 0));
  p.drawPolygon(right.data(), 4);
}

void DrawWordmark(QPainter& p, const QRectF& box, int pixelSize, const QColor& ink) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  // Spacing grows with the size: 54-pixel text gets about 3.9 pixels between letters.
  font.setLetterSpacing(QFont::AbsoluteSpacing, pixelSize / 14.0);
  p.setFont(font);
  p.setPen(ink);
  const QString zorb = QStringLiteral("ZORB ");
  p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, zorb);
  // The second word starts where the first ends, counting its trailing space and letter spacing,
  // measured with the same font.
  const qreal offset = QFontMetricsF(font).horizontalAdvance(zorb);
  p.setPen(kBrandGreen);
  p.drawText(box.adjusted(offset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("3D"));
}

}  // namespace

QPixmap Logo(int size) {
  QPixmap pixmap = Blank(QSize(size, size));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  DrawCube(p, {0, 0}, size);
  return pixmap;
}

QPixmap Splash(const QSize& size) {
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, size.width(), size.height());
  sky.setColorAt(0, QColor(255, 255, 255));
  sky.setColorAt(0.6, QColor(236, 245, 234));
  sky.setColorAt(1, QColor(212, 234, 206));
  p.fillRect(pixmap.rect(), sky);
  // A quiet grid floor in perspective.
  p.setPen(QPen(QColor(0, 140, 0, 38), 1));
  const qreal horizon = size.height() * 0.62;
  // Twenty-five rays fan out from one point on the horizon at 72% of the width, ending 60 pixels
  // apart along the bottom edge.
  for (int i = -12; i <= 12; ++i)
    p.drawLine(QPointF(size.width() * 0.72, horizon), QPointF(size.width() * 0.72 + i * 60, size.height()));
  // The floor lines get farther apart toward the bottom: the step grows by 1.35 each time, so they
  // sit 6, 14.1 and about 25 pixels below the horizon, and so on down to the bottom.
  for (qreal y = horizon + 6, step = 6; y < size.height(); step *= 1.35, y += step)
    p.drawLine(QPointF(size.width() * 0.42, y), QPointF(size.width(), y));
  // The cube's side is 52% of the height, centred horizontally on the rays' vanishing point; for a
  // 300-pixel height it is 156 pixels, with its top 54 pixels down.
  const qreal cube = size.height() * 0.52;
  DrawCube(p, {size.width() * 0.72 - cube / 2, size.height() * 0.18}, cube);
  DrawWordmark(p, QRectF(34, 40, size.width() * 0.6, 70), 54, kBrandDark);
  QFont small(QStringLiteral("DejaVu Sans"));
  small.setPixelSize(15);
  p.setFont(small);
  p.setPen(QColor(70, 90, 70));
  p.drawText(QRectF(38, 110, size.width() * 0.55, 24), Qt::AlignLeft | Qt::AlignVCenter,
             Texts::tr("Interactive 3D scenes for the web"));
  return pixmap;
}

QPixmap Banner(const QSize& size) {
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shade(0, 0, size.width(), 0);
  shade.setColorAt(0, QColor(255, 255, 255));
  shade.setColorAt(1, QColor(222, 238, 218));
  p.fillRect(pixmap.rect(), shade);
  const qreal cube = 62;
  DrawCube(p, {size.width() - cube - 22, 10}, cube);
  DrawWordmark(p, QRectF(34, 4, 220, 40), 28, kBrandDark);
  return pixmap;
}

QPixmap Toggle(bool expanded, const QSize& size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath tab;
  // The rectangle starts 6 pixels above the pixmap, so only its bottom corners show rounded. It
  // ends half a pixel above the bottom so the 1-pixel outline stays inside.
  tab.addRoundedRect(QRectF(0.5, -6, size.width() - 1, size.height() + 5.5), 6, 6);
  QLinearGradient fill(0, 0, 0, size.height());
  fill.setColorAt(0, QColor(250, 252, 250));
  fill.setColorAt(1, QColor(226, 238, 224));
  p.fillPath(tab, fill);
  p.setPen(QColor(176, 196, 172));
  p.drawPath(tab);
  // A chevron: up when the tab area is expanded (press to collapse), down otherwise.
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  // d flips the chevron: with d = -1 the ends sit 2.5 pixels below the centre and the middle point
  // 2.5 pixels above it.
  const qreal d = expanded ? -1 : 1;
  p.setPen(QPen(kBrandGreen, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const std::array<QPointF, 3> chevron{c + QPointF(-6, -2.5 * d), c + QPointF(0, 2.5 * d), c + QPointF(6, -2.5 * d)};
  p.drawPolyline(chevron.data(), 3);
  return pixmap;
}

QPixmap LanguageFlag(int index) {
  // Entry 0 is drawn greyed; entries 1 to 9 match the menu texts of kInterfaceLanguages with the
  // same index.
  static const std::array<const char*, 10> kCodes{"XX", "US", "NL", "D", "IT", "PT", "TR", "FR", "JP", "KR"};
  QPixmap pixmap = Blank(QSize(28, 18));
  // An index outside 0 to 9 gives an empty transparent 28 by 18 pixmap.
  if (index < 0 || index >= int(kCodes.size())) return pixmap;
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(150, 170, 150));
  p.setBrush(index == 0 ? QColor(240, 240, 240) : QColor(255, 255, 255));
  p.drawRoundedRect(QRectF(0.5, 0.5, 27, 17), 4, 4);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  p.setPen(index == 0 ? QColor(120, 120, 120) : kBrandDark);
  p.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromLatin1(kCodes[std::size_t(index)]));
  return pixmap;
}

QPixmap StatusMark(int size) { return Logo(size); }

QPixmap Glyph(int index, int size) {
  QPixmap pixmap = Blank(QSize(size, size));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  // Glyphs are drawn in the centre 76% of the square, 12% in from each side.
  const QRectF box(s * 0.12, s * 0.12, s * 0.76, s * 0.76);
  // The pen is a twelfth of the size but at least 1.5 pixels: 1.5 for the 12-pixel close glyph and
  // about 2.7 at 32.
  auto pen = [&](const QColor& c) { p.setPen(QPen(c, qMax(1.5, s / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); };
  switch (index) {
    case 13:  // close
      pen(QColor(220, 220, 220));
      p.drawLine(box.topLeft(), box.bottomRight());
      p.drawLine(box.topRight(), box.bottomLeft());
      break;
    case 21: {  // minify: two arrows pressing together
      pen(QColor(120, 255, 120));
      const qreal m = s / 2;
      // Each shaft runs from the box edge to 8% of the size short of the centre, where its two
      // head lines meet it.
      p.drawLine(QPointF(box.left(), m), QPointF(m - s * 0.08, m));
      p.drawLine(QPointF(box.right(), m), QPointF(m + s * 0.08, m));
      p.drawLine(QPointF(m - s * 0.2, m - s * 0.12), QPointF(m - s * 0.08, m));
      p.drawLine(QPointF(m - s * 0.2, m + s * 0.12), QPointF(m - s * 0.08, m));
      p.drawLine(QPointF(m + s * 0.2, m - s * 0.12), QPointF(m + s * 0.08, m));
      p.drawLine(QPointF(m + s * 0.2, m + s * 0.12), QPointF(m + s * 0.08, m));
      break;
    }
    case 22:  // web browsers: a globe
      pen(QColor(120, 200, 255));
      p.drawEllipse(box);
      p.drawEllipse(box.adjusted(s * 0.2, 0, -s * 0.2, 0));
      p.drawLine(QPointF(box.left(), s / 2), QPointF(box.right(), s / 2));
      break;
    case 23:  // shaders: a lit sphere
    {
      QRadialGradient light(box.center() - QPointF(s * 0.12, s * 0.12), s * 0.45);
      light.setColorAt(0, QColor(255, 255, 255));
      light.setColorAt(1, QColor(0, 140, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(light);
      p.drawEllipse(box);
      break;
    }
    // Both share the pen set-up; the folder is drawn in yellow and the page in light grey.
    case 24:    // assets: a folder
    case 25: {  // o3djs: a script page
      pen(index == 24 ? QColor(255, 210, 90) : QColor(230, 230, 230));
      if (index == 24) {
        QPainterPath folder;
        folder.moveTo(box.left(), box.top() + s * 0.12);
        folder.lineTo(box.left() + s * 0.28, box.top() + s * 0.12);
        folder.lineTo(box.left() + s * 0.36, box.top() + s * 0.22);
        folder.lineTo(box.right(), box.top() + s * 0.22);
        folder.lineTo(box.right(), box.bottom() - s * 0.06);
        folder.lineTo(box.left(), box.bottom() - s * 0.06);
        folder.closeSubpath();
        p.drawPath(folder);
      } else {
        p.drawRect(box.adjusted(s * 0.1, 0, -s * 0.1, 0));
        // Three text lines sit at 18%, 36% and 54% of the size below the box's top.
        for (int i = 1; i <= 3; ++i)
          p.drawLine(QPointF(box.left() + s * 0.22, box.top() + i * s * 0.18),
                     QPointF(box.right() - s * 0.22, box.top() + i * s * 0.18));
      }
      break;
    }
    default:
      pen(kBrandGreen);
      p.drawEllipse(box);
      break;
  }
  return pixmap;
}

}  // namespace zorb3d::pictures
