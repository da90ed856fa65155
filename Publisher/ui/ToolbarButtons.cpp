/*
 * Creates the flat workbench toolbar buttons at a shared top and height; callers give only left
 * edge, width and icon size.
 */
#include "ToolbarButtons.h"

#include <QToolButton>

namespace zorb3d::toolbar {

QToolButton* MakeButton(QWidget* bar, const char* name, const QString& hint, int left, int width, int glyphSize) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  button->setGeometry(left, kButtonTop, width, kButtonSize.height());
  button->setIconSize(QSize(glyphSize, glyphSize));
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace zorb3d::toolbar
