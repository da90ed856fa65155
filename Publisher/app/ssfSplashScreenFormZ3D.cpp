/*
 * Builds the splash window as a fixed, white, frameless, always-on-top window. It has a picture
 * across the top, a bold status line below it and a 0–100 progress bar at the bottom, is clipped
 * to a rounded outline and is centred on the primary screen. ShowSplashStatus and SetProgress
 * repaint at once instead of waiting for the event loop, so their changes appear even while the
 * caller keeps the thread busy.
 */
#include "ssfSplashScreenFormZ3D.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainterPath>
#include <QProgressBar>
#include <QRegion>
#include <QScreen>

#include "GuiPause.h"
#include "Pictures.h"

namespace zorb3d {

TssfSplashScreenForm::TssfSplashScreenForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(new QLabel(this)),
      statusLabel_(new QLabel(tr("Start"), this)),
      progress_(new QProgressBar(this)) {
  setObjectName(QStringLiteral("TssfSplashScreenForm"));
  setWindowTitle(tr("Splash Screen"));
  setFixedSize(kClientSize);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  picture_->setGeometry(0, 0, 556, 212);
  picture_->setPixmap(pictures::Splash(QSize(556, 212)));

  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(12);
  font.setBold(true);
  statusLabel_->setObjectName(QStringLiteral("Label1"));
  statusLabel_->setFont(font);
  statusLabel_->setStyleSheet(QStringLiteral("color: black;"));
  statusLabel_->setGeometry(10, 216, 520, 18);

  progress_->setObjectName(QStringLiteral("ProgressBar1"));
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  // The bar is centred across the width: (557 − 539) / 2 = 9, so it spans x 9 to 548, at y 254 −
  // 16 = 238, and is 10 pixels high.
  progress_->setGeometry((kClientSize.width() - 539) / 2, kClientSize.height() - 16, 539, 10);
  progress_->setStyleSheet(
      QStringLiteral("QProgressBar { border: 1px solid #c9d8c5; border-radius: 4px; background: #f1f5f0; }"
                     "QProgressBar::chunk { border-radius: 3px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                     " stop:0 #4ccd4c, stop:1 #009600); }"));

  // A rounded outline with 8-pixel corner ellipses.
  QPainterPath outline;
  // QRegion takes polygons, not curves, so the rounded path is flattened into a polygon before it
  // becomes the window mask. Pixels outside the mask are neither drawn nor clickable.
  outline.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(kClientSize)), 4, 4);
  setMask(QRegion(outline.toFillPolygon().toPolygon()));
  statusLabel_->raise();

  // Without a primary screen, the window keeps its default position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TssfSplashScreenForm::ShowSplashStatus(const QString& text) {
  statusLabel_->setText(text);
  statusLabel_->repaint();
  PausePainting(10);
}

void TssfSplashScreenForm::SetProgress(int position) {
  progress_->setValue(position);
  progress_->repaint();
}

// This is the range's top set in the constructor, 100, unless a caller changes it through
// Progress().
int TssfSplashScreenForm::ProgressMaximum() const { return progress_->maximum(); }

}  // namespace zorb3d
