/*
 * Lays out the toolbar with fixed positions on the left and keeps two buttons pinned to the right
 * edge. The constructor places the address box between Forward and Stop. SetUp then hides the box,
 * moves Stop, Home and Base Scene List into its place, and gives every button its glyph.
 * PlaceRightButtons runs again on every resize.
 */
#include "SceneToolbar.h"

#include <QComboBox>
#include <QToolButton>

namespace zorb3d {

using toolbar::kButtonSize;
using toolbar::kButtonTop;
using toolbar::kGap;
namespace {

constexpr int kGlyphSize = 18;
constexpr int kAddressBoxWidth = 442;

QIcon Glyph(ViewerGlyph glyph) { return QIcon(DrawViewerGlyph(glyph, kGlyphSize)); }

}  // namespace

SceneToolbar::SceneToolbar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SceneToolbar"));
  setFixedHeight(kHeight);
  SpeedButton1 = MakeButton("SpeedButton1", tr("Back"), 8);
  SpeedButton2 = MakeButton("SpeedButton2", tr("Forward"), 56);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  ComboBox1->setEditText(tr("URI"));
  ComboBox1->setGeometry(104, kButtonTop, kAddressBoxWidth, kButtonSize.height());
  // Before SetUp, Stop sits at 104 + 442 + 8 = 554, Home at 602 and Base Scene List at 650. After
  // SetUp they sit at 104, 152 and 200.
  const int afterBox = 104 + kAddressBoxWidth + 8;
  SpeedButton3 = MakeButton("SpeedButton3", tr("Stop"), afterBox);
  SpeedButton4 = MakeButton("SpeedButton4", tr("Home"), afterBox + 48);
  SpeedButton17 = MakeButton("SpeedButton17", tr("Base Scene List"), afterBox + 96);
  // A left edge of 0 is only provisional; PlaceRightButtons moves both buttons.
  SpeedButton5 = MakeButton("SpeedButton5", tr("Snap Shot"), 0);
  SpeedButton13 = MakeButton("SpeedButton13", tr("Full Screen"), 0);
}

QToolButton* SceneToolbar::MakeButton(const char* name, const QString& hint, int left) {
  return toolbar::MakeButton(this, name, hint, left, kButtonSize.width(), kGlyphSize);
}

void SceneToolbar::SetUp() {
  const std::pair<QToolButton*, ViewerGlyph> glyphs[] = {
      {SpeedButton1, ViewerGlyph::Back},          {SpeedButton2, ViewerGlyph::Forward},
      {SpeedButton3, ViewerGlyph::StopIdle},      {SpeedButton4, ViewerGlyph::Home},
      {SpeedButton5, ViewerGlyph::SnapShot},      {SpeedButton13, ViewerGlyph::FullScreen},
      {SpeedButton17, ViewerGlyph::BaseSceneList}};
  for (const auto& [button, glyph] : glyphs) {
    button->setAutoRaise(true);
    button->setIcon(Glyph(glyph));
  }
  ComboBox1->setVisible(false);
  SpeedButton3->move(104, kButtonTop);
  SpeedButton4->move(SpeedButton3->x() + 48, kButtonTop);
  SpeedButton17->move(SpeedButton4->x() + 48, kButtonTop);
  PlaceRightButtons();
}

void SceneToolbar::PlaceRightButtons() {
  // For a width of 800, buttons 40 wide and a gap of 4: 800 − 40 − 40 − 8 − 4 = 708. Full Screen
  // then starts at 752 and ends at 792, leaving the 8-pixel margin that Back has on the left.
  const int snapLeft = width() - SpeedButton5->width() - SpeedButton13->width() - SpeedButton1->x() - kGap;
  SpeedButton5->move(snapLeft, kButtonTop);
  SpeedButton13->move(snapLeft + SpeedButton13->width() + kGap, kButtonTop);
}

void SceneToolbar::SetStopBusy(bool busy) {
  SpeedButton3->setIcon(Glyph(busy ? ViewerGlyph::StopBusy : ViewerGlyph::StopIdle));
  // The dynamic property lets style sheets select the busy Stop button.
  SpeedButton3->setProperty("busy", busy);
}

void SceneToolbar::ShowFullScreenMode(bool fullScreen) {
  SpeedButton13->setIcon(Glyph(fullScreen ? ViewerGlyph::NormalScreen : ViewerGlyph::FullScreen));
  SpeedButton13->setToolTip(fullScreen ? tr("Set Normal Screen") : tr("Set Full Screen"));
}

void SceneToolbar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceRightButtons();
}

}  // namespace zorb3d
