#pragma once
// The look of the tab area: its pages and the ribbon group panels.
#include <QRect>
#include <QString>

class QWidget;

namespace zorb3d {

// The look of the tab area's pages: white, 11-pixel Tahoma.
void UseTabPageLook(QWidget* page, bool bold);

// A framed group panel of the tab area with its caption along the bottom.
QWidget* MakeRibbonPanel(QWidget* parent, const QString& name, const QString& caption, QRect geometry);

}  // namespace zorb3d
