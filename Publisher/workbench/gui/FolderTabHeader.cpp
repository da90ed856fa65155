/*
 * Lays out a fixed-height row on a tab page. Buttons are added from the left, ahead of a trailing
 * stretch. The info image is moved into the header but kept outside its layout, and each resize
 * places it against the right edge. The layout's right margin of kInfoSize + 8 keeps the buttons
 * from running under it.
 */
#include "FolderTabHeader.h"

#include <QHBoxLayout>

#include "FolderGlyphs.h"
#include "ImageButton.h"

namespace zorb3d {

FolderTabHeader::FolderTabHeader(QWidget* page, ImageButton* info)
    : QWidget(page), buttons_(new QHBoxLayout(this)), info_(info) {
  setObjectName(page->objectName() + QStringLiteral("Header"));
  setFixedHeight(kHeight);
  buttons_->setContentsMargins(2, 1, kInfoSize + 8, 2);
  buttons_->setSpacing(2);
  buttons_->addStretch(1);
  info_->setParent(this);
  info_->show();
}

// Inserting at count() - 1 puts each button just before the stretch, so buttons keep the order
// they were added in.
void FolderTabHeader::AddButton(QWidget* button) { buttons_->insertWidget(buttons_->count() - 1, button); }

ImageButton* FolderTabHeader::MakeInfoImage(const char* name) {
  auto* info = new ImageButton;
  info->setObjectName(QString::fromLatin1(name));
  info->setPixmap(DrawInfoGlyph(kInfoSize));
  info->resize(kInfoSize, kInfoSize);
  info->setToolTip(tr("Click for Info"));
  return info;
}

// The info image keeps to the right edge: left = header width - image width.
void FolderTabHeader::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The image is centred vertically. For example, a 24 pixel header and a 16 pixel image give y =
  // 4.
  info_->Place(QPoint(width() - info_->width(), (height() - info_->height()) / 2));
}

}  // namespace zorb3d
