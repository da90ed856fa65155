/*
 * Builds the Source page's toolbar: a fixed-height white strip with seven buttons at fixed lefts,
 * two mode buttons kept at the right edge, and hidden image buttons. Every glyph is drawn at run
 * time; ShowMode and ShowScriptStyle redraw the mode and Script Style icons when the page changes
 * them, and each resize places the mode buttons again.
 */
#include "SourceToolbar.h"

#include <QToolButton>

#include "SourceGlyphs.h"
#include "SourceStyles.h"

namespace zorb3d {

using toolbar::kButtonSize;
using toolbar::kButtonTop;
using toolbar::kGap;
namespace {

constexpr int kGlyphSize = 18;
constexpr int kRunOptionsWidth = 22;
constexpr QSize kModeGlyphSize{36, 16};
// The image buttons' lefts, 22 apart; Images is indexed into this table, so it needs an entry for
// every image.
constexpr int kBrowserImageLefts[] = {315, 337, 359, 381, 403};

}  // namespace

SourceToolbar::SourceToolbar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel3"));
  setFixedHeight(kHeight);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  const int width = kButtonSize.width();
  SpeedButton6 = MakeButton("SpeedButton6", tr("Undo"), 8, width);
  SpeedButton7 = MakeButton("SpeedButton7", tr("Redo"), 51, width);
  SpeedButton8 = MakeButton("SpeedButton8", tr("Find"), 104, width);
  SpeedButton9 = MakeButton("SpeedButton9", tr("Replace"), 147, width);
  SpeedButton16 = MakeButton("SpeedButton16", tr("Script Style"), 200, width);
  SpeedButton10 = MakeButton("SpeedButton10", tr("Run"), 248, width);
  SpeedButton15 = MakeButton("SpeedButton15", tr("Run Options"), 287, kRunOptionsWidth);
  // Created at left 0; PlaceModeButtons moves both to the right edge.
  SpeedButton12 = MakeButton("SpeedButton12", QString(), 0, width);
  SpeedButton11 = MakeButton("SpeedButton11", QString(), 0, width);
  SpeedButton12->setEnabled(false);
  for (QToolButton* mode : {SpeedButton11, SpeedButton12}) mode->setIconSize(kModeGlyphSize);

  const std::pair<QToolButton*, SourceGlyph> glyphs[] = {
      {SpeedButton6, SourceGlyph::Undo}, {SpeedButton7, SourceGlyph::Redo},
      {SpeedButton8, SourceGlyph::Find}, {SpeedButton9, SourceGlyph::Replace},
      {SpeedButton10, SourceGlyph::Run}, {SpeedButton15, SourceGlyph::RunOptions}};
  for (const auto& [button, glyph] : glyphs) button->setIcon(QIcon(DrawSourceGlyph(glyph, kGlyphSize)));

  for (std::size_t i = 0; i < Images.size(); ++i) {
    Images[i] = new ImageButton(this);
    Images[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    Images[i]->resize(kBrowserImageSize, kBrowserImageSize);
    // Centred vertically in the bar.
    Images[i]->Place(QPoint(kBrowserImageLefts[i], (kHeight - kBrowserImageSize) / 2));
    Images[i]->hide();
  }
  ShowMode(true);
  ShowScriptStyle(0);
}

QToolButton* SourceToolbar::MakeButton(const char* name, const QString& hint, int left, int width) {
  QToolButton* button = toolbar::MakeButton(this, name, hint, left, width, kGlyphSize);
  button->setAutoRaise(true);
  return button;
}

void SourceToolbar::PlaceModeButtons() {
  // With a 600-wide bar, 32-wide mode buttons, SpeedButton6 at x 8 and a gap of 4: WGL goes to 600
  // - 32 - 32 - 8 - 4 = 524 and O3D to 560, leaving the same 8 on the right as the first button's
  // left.
  const int wglLeft = width() - SpeedButton12->width() - SpeedButton11->width() - SpeedButton6->x() - kGap;
  SpeedButton12->move(wglLeft, kButtonTop);
  SpeedButton11->move(wglLeft + SpeedButton11->width() + kGap, kButtonTop);
}

void SourceToolbar::ShowMode(bool o3dMode) {
  // A disabled button would grey its glyph itself: the glyph is given for both states.
  const auto modeIcon = [](const char* label, bool active) {
    const QPixmap glyph = DrawModeGlyph(QString::fromLatin1(label), active, kModeGlyphSize);
    QIcon icon(glyph);
    icon.addPixmap(glyph, QIcon::Disabled);
    return icon;
  };
  SpeedButton11->setIcon(modeIcon("O3D", o3dMode));
  SpeedButton12->setIcon(modeIcon("WGL", !o3dMode));
}

void SourceToolbar::ShowScriptStyle(int style) {
  // An out-of-range style shows row 0's badge.
  SpeedButton16->setIcon(QIcon(DrawLabelBadge(QString::fromLatin1(ScriptStyleRowOf(style).badge), kGlyphSize)));
}

void SourceToolbar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceModeButtons();
}

}  // namespace zorb3d
