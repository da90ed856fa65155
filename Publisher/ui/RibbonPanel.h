#pragma once
// Small pieces the publisher's windows share: the ribbon group panel and the painting pause.
#include <QRect>
#include <QString>

class QWidget;

namespace zorb3d {

// The look of the tab area's pages: white, 11-pixel Tahoma.
void UseTabPageLook(QWidget* page, bool bold);

// A framed group panel of the tab area with its caption along the bottom.
QWidget* MakeRibbonPanel(QWidget* parent, const QString& name, const QString& caption, QRect geometry);

// Waits while the windows keep painting (user input waits); keeps `above` over the others.
void PausePainting(int milliseconds, QWidget* above = nullptr);

}  // namespace zorb3d
