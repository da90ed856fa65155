/*
 * Gives the tab area its look: pages are filled white with an 11-pixel Tahoma font, and each group
 * panel is a named widget styled by a sheet keyed to that name, with a caption label along its
 * bottom.
 */
#include "RibbonPanel.h"

#include <QLabel>
#include <QWidget>

namespace zorb3d {

void UseTabPageLook(QWidget* page, bool bold) {
  page->setAutoFillBackground(true);
  QPalette white = page->palette();
  white.setColor(QPalette::Window, Qt::white);
  page->setPalette(white);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  font.setBold(bold);
  page->setFont(font);
}

QWidget* MakeRibbonPanel(QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  panel->setGeometry(geometry);
  panel->setAttribute(Qt::WA_StyledBackground);
  // The "#name" selector applies the gradient and border to the panel alone, not to its caption
  // label.
  panel->setStyleSheet(
      QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #eef4ec);"
                     " border: 1px solid #c9d8c5; border-radius: 4px; }")
          .arg(name));
  auto* label = new QLabel(caption, panel);
  label->setObjectName(name + QStringLiteral("Caption"));
  label->setAlignment(Qt::AlignCenter);
  // For a 100x80 panel the caption sits at (1, 62), 98 wide and 17 high, inside the 1-pixel
  // border.
  label->setGeometry(1, geometry.height() - 18, geometry.width() - 2, 17);
  label->setStyleSheet(QStringLiteral("color: #51634f; background: #e3ece0; border-radius: 3px;"));
  return panel;
}

}  // namespace zorb3d
