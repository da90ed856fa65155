/*
 * Lays out a fixed-height header as a row whose trailing stretch keeps added buttons packed at the
 * left. The info image sits outside the layout and is placed by hand at the right edge on each
 * resize. The static factories build the info image and the two kinds of button with fixed sizes
 * and no keyboard focus.
 */
#include "FolderTabHeader.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "FolderGlyphs.h"
#include "ImageButton.h"

namespace zorb3d {
namespace {

constexpr QSize kHistoryButtonSize{23, 23};
constexpr int kHistoryGlyphSize = 16;
constexpr QSize kFlatButtonSize{80, 23};

}  // namespace

FolderTabHeader::FolderTabHeader(QWidget* page, ImageButton* info)
    : QWidget(page), buttons_(new QHBoxLayout(this)), info_(info) {
  setObjectName(page->objectName() + QStringLiteral("Header"));
  setFixedHeight(kHeight);
  // The right margin leaves room for the 16-pixel info image plus 8 pixels, so no button slides
  // under it.
  buttons_->setContentsMargins(2, 1, kInfoSize + 8, 2);
  buttons_->setSpacing(2);
  // The stretch stays last, because AddButton inserts before it.
  buttons_->addStretch(1);
  // The info image is not added to the layout; resizeEvent sets its place.
  info_->setParent(this);
  info_->show();
}

// count() - 1 is the stretch's index, so a third button lands after the first two and before the
// stretch.
void FolderTabHeader::AddButton(QWidget* button) { buttons_->insertWidget(buttons_->count() - 1, button); }

ImageButton* FolderTabHeader::MakeInfoImage(const char* name) {
  auto* info = new ImageButton;
  info->setObjectName(QString::fromLatin1(name));
  info->setPixmap(DrawInfoGlyph(kInfoSize));
  info->resize(kInfoSize, kInfoSize);
  info->setToolTip(tr("Click for Info"));
  return info;
}

QToolButton* FolderTabHeader::MakeHistoryButton(const char* name, ViewerGlyph glyph, const QString& hint) {
  auto* button = new QToolButton;
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(kHistoryButtonSize);
  button->setAutoRaise(true);
  // NoFocus keeps a click from taking focus away from the list or the editor.
  button->setFocusPolicy(Qt::NoFocus);
  button->setIcon(QIcon(DrawViewerGlyph(glyph, kHistoryGlyphSize)));
  button->setIconSize(QSize(kHistoryGlyphSize, kHistoryGlyphSize));
  button->setToolTip(hint);
  return button;
}

QToolButton* FolderTabHeader::MakeFlatButton(const char* name, const QString& caption, const QString& hint) {
  auto* button = new QToolButton;
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  button->setFixedSize(kFlatButtonSize);
  button->setFocusPolicy(Qt::NoFocus);
  QFont bold = button->font();
  bold.setBold(true);
  button->setFont(bold);
  return button;
}

// The info image keeps to the right edge: left = header width - image width.
void FolderTabHeader::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Vertically centred as well: in a 300 x 26 header the 16-pixel image goes to (284, 5).
  info_->Place(QPoint(width() - info_->width(), (height() - info_->height()) / 2));
}

}  // namespace zorb3d
