#include "StructureIcons.h"

#include <QPainter>

#include "Pictures.h"

namespace zorb3d {
namespace {

// One row per declaration group, in the order of the groups' icons.
struct GroupLook {
  QColor colour;
  QChar letter;
};

const GroupLook kGroupLooks[] = {
    {QColor(40, 110, 190), u'm'},  // modules
    {QColor(200, 120, 20), u'v'},  // variables
    {QColor(40, 140, 40), u'f'},   // functions
    {QColor(130, 70, 170), u's'},  // struct
};

enum class Kind { Group, SelectedGroup, Declaration };

void DrawLetter(QPainter& p, const QRectF& box, QChar letter, const QColor& ink) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(ink);
  p.drawText(box, Qt::AlignCenter, QString(letter));
}

// A group: a folder tab with the group's letter; selected, the folder is filled with its colour.
void DrawGroup(QPainter& p, const GroupLook& look, bool selected) {
  const QColor fill = selected ? look.colour : QColor(250, 250, 250);
  p.setPen(QPen(look.colour.darker(120), 1));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(1.5, 2.5, 6, 3), 1, 1);
  p.drawRoundedRect(QRectF(1.5, 4.5, 13, 10), 1.5, 1.5);
  DrawLetter(p, QRectF(1.5, 4.5, 13, 10), look.letter, selected ? QColor(Qt::white) : look.colour);
}

// A declaration: a small diamond in the group's colour.
void DrawDeclaration(QPainter& p, const GroupLook& look) {
  const QPolygonF diamond{{8, 2.5}, {13.5, 8}, {8, 13.5}, {2.5, 8}};
  p.setPen(QPen(look.colour.darker(130), 1));
  p.setBrush(look.colour.lighter(115));
  p.drawPolygon(diamond);
  p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
  p.drawLine(QPointF(6, 6.5), QPointF(8, 4.5));
}

}  // namespace

QPixmap DrawStructureIcon(int index) {
  if (index == 0) return pictures::Logo(kStructureIconSize);
  QPixmap pixmap(kStructureIconSize, kStructureIconSize);
  pixmap.fill(Qt::transparent);
  if (index < 0 || index >= kStructureIconCount) return pixmap;
  const Kind kind = index <= 4 ? Kind::Group : index <= 8 ? Kind::SelectedGroup : Kind::Declaration;
  const GroupLook& look = kGroupLooks[(index - 1) % 4];
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  if (kind == Kind::Declaration)
    DrawDeclaration(p, look);
  else
    DrawGroup(p, look, kind == Kind::SelectedGroup);
  return pixmap;
}

QList<QPixmap> StructureImageList() {
  QList<QPixmap> list;
  for (int i = 0; i < kStructureIconCount; ++i) list << DrawStructureIcon(i);
  return list;
}

}  // namespace zorb3d
