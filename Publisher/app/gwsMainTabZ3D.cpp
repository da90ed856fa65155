/*
 * Lays out the Main tab's ribbon: a File panel with six command buttons in two columns, an Info
 * panel with three, and a status box. At the right edge sit a banner with the version label and
 * the Check For Updates link over it. The buttons are public members so the main window can
 * connect them. LayoutForWidth keeps the right-edge group anchored to the tab's width and
 * stretches the status box into the gap before the banner.
 */
#include "gwsMainTabZ3D.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include "Pictures.h"
#include "RibbonPanel.h"
#include "StatusBox.h"

namespace zorb3d {
namespace {

constexpr int kPanelHeight = 102;
constexpr QSize kButtonSize{120, 20};

// Each button is placed absolutely at its top-left point with the fixed 120 by 20 size. Rows at y
// 6, 30 and 54 give a 24 px step.
QPushButton* MakeButton(QWidget* panel, const QString& name, const QString& caption, QPoint at) {
  auto* button = new QPushButton(caption, panel);
  button->setObjectName(name);
  button->setFlat(true);
  button->setGeometry(QRect(at, kButtonSize));
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(QStringLiteral(
      "QPushButton { text-align: left; padding-left: 8px; border: 1px solid transparent; border-radius: 3px; }"
      "QPushButton:hover { background: #dff0da; border-color: #a9cfa0; }"
      "QPushButton:pressed { background: #c6e5bd; }"));
  return button;
}

}  // namespace

TgwsMainTabFrame::TgwsMainTabFrame(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TgwsMainTabFrame"));
  UseTabPageLook(this, true);

  // The File panel runs from x 2 to 268; its second column starts at 138, which is the 120 px
  // button plus a 10 px gap after the first column at 8.
  filePanel_ = MakeRibbonPanel(this, QStringLiteral("FilePanel"), tr("File"), QRect(2, 0, 266, kPanelHeight));
  SpeedButton1 = MakeButton(filePanel_, QStringLiteral("SpeedButton1"), tr("Import Model"), {8, 6});
  SpeedButton4 = MakeButton(filePanel_, QStringLiteral("SpeedButton4"), tr("Export Model"), {8, 30});
  SpeedButton3 = MakeButton(filePanel_, QStringLiteral("SpeedButton3"), tr("Publish Scene"), {8, 54});
  SpeedButton2 = MakeButton(filePanel_, QStringLiteral("SpeedButton2"), tr("Open Scene"), {138, 6});
  SpeedButton6 = MakeButton(filePanel_, QStringLiteral("SpeedButton6"), tr("Save Scene"), {138, 30});
  SpeedButton5 = MakeButton(filePanel_, QStringLiteral("SpeedButton5"), tr("Exit"), {138, 54});

  // The Info panel starts at 272, 4 px after the File panel ends.
  infoPanel_ = MakeRibbonPanel(this, QStringLiteral("InfoPanel"), tr("Info"), QRect(272, 0, 142, kPanelHeight));
  SpeedButton7 = MakeButton(infoPanel_, QStringLiteral("SpeedButton7"), tr("Documents"), {11, 6});
  SpeedButton8 = MakeButton(infoPanel_, QStringLiteral("SpeedButton8"), tr("Diagnostics"), {11, 30});
  SpeedButton9 = MakeButton(infoPanel_, QStringLiteral("SpeedButton9"), tr("ZORB 3D Online"), {11, 54});

  statusBox_ = new StatusBox(this);
  // The status box starts 4 px after the Info panel ends at 414; its width here is only a start
  // value, since LayoutForWidth replaces it.
  statusBox_->setGeometry(418, 0, 200, kPanelHeight);

  banner_ = new QLabel(this);
  banner_->setObjectName(QStringLiteral("Banner"));
  banner_->setPixmap(pictures::Banner(kBannerSize));
  banner_->resize(kBannerSize);

  versionLabel_ = new QLabel(tr("Version"), this);
  versionLabel_->setObjectName(QStringLiteral("VersionLabel"));
  versionLabel_->setStyleSheet(QStringLiteral("color: #3b4b3a; background: transparent;"));
  QFont small = font();
  small.setBold(false);
  versionLabel_->setFont(small);
  versionLabel_->resize(200, 16);

  SpeedButton10 = new QToolButton(this);
  SpeedButton10->setObjectName(QStringLiteral("SpeedButton10"));
  SpeedButton10->setText(tr("Check For Updates"));
  SpeedButton10->setAutoRaise(true);
  SpeedButton10->setCursor(Qt::PointingHandCursor);
  SpeedButton10->setStyleSheet(
      QStringLiteral("QToolButton { color: rgb(0,112,0); font-weight: bold; border: none; background: transparent; }"
                     "QToolButton:hover { text-decoration: underline; }"));
  SpeedButton10->resize(140, 20);
}

void TgwsMainTabFrame::LayoutForWidth(int width) {
  setAttribute(Qt::WA_PaintOnScreen, false);  // double buffered
  resize(width, height());
  // The banner's left edge is width minus its own width plus 2, so its right edge lies 2 px past
  // the tab's edge.
  const int bannerLeft = width - kBannerSize.width() + 2;
  banner_->move(bannerLeft, 0);
  SpeedButton10->move(width - kBannerSize.width() + 34, 70);
  versionLabel_->move(width - kBannerSize.width() + 38, 52);
  const int statusLeft = statusBox_->x();
  // The status box fills the space from its left edge to 5 px before the banner; for example, with
  // the banner at 700 it gets 700 - 5 - 418 = 277 px, and 0 when the banner reaches it.
  statusBox_->resize(qMax(0, bannerLeft - 5 - statusLeft), kPanelHeight);
}

void TgwsMainTabFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only a width change triggers a new layout, because every position here depends on the width
  // alone.
  if (event->size().width() != event->oldSize().width()) LayoutForWidth(event->size().width());
}

}  // namespace zorb3d
