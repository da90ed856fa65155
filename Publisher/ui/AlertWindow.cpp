/*
 * Builds a frameless tool window that shows one rich-text message beside a picture, fades it in,
 * and later fades it out and hides it. ShowMessage sets the content, centres the window on the
 * primary screen, fades from zero to kOpacity and starts the hide timer. That timer and the close
 * button both call FadeOut, which fades to zero and hides the window when the fade finishes. Both
 * directions share one animation object, so each path stops it before reusing it.
 */
#include "AlertWindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "Pictures.h"

namespace zorb3d {
namespace {
constexpr int kCaptionHeight = 18;
const QColor kFrameGrey(130, 130, 130);
}  // namespace

AlertWindow::AlertWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      picture_(new QLabel),
      text_(new QLabel),
      close_(new QToolButton),
      fade_(new QPropertyAnimation(this, "windowOpacity", this)) {
  setObjectName(QStringLiteral("AlertWindow"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  setFont(font);

  text_->setObjectName(QStringLiteral("AlertText"));
  text_->setTextFormat(Qt::RichText);
  text_->setWordWrap(false);
  text_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  text_->setOpenExternalLinks(false);
  text_->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
  QPalette links = text_->palette();
  links.setColor(QPalette::Link, QColor(0, 255, 0));
  text_->setPalette(links);
  connect(text_, &QLabel::linkActivated, this, &AlertWindow::LinkActivated);

  close_->setObjectName(QStringLiteral("AlertClose"));
  close_->setAutoRaise(true);
  close_->setIcon(QIcon(pictures::Glyph(13, 12)));
  close_->setToolTip(QString());  // the close button carries no hint
  close_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
  connect(close_, &QToolButton::clicked, this, &AlertWindow::FadeOut);

  auto* caption = new QHBoxLayout;
  caption->setContentsMargins(0, 0, 2, 0);
  caption->addStretch();
  caption->addWidget(close_);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(4, 1, 4, 1);
  body->addWidget(picture_, 0, Qt::AlignTop);
  body->addSpacing(6);
  body->addWidget(text_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 0, 1, 6);
  layout->setSpacing(2);
  layout->addLayout(caption);
  layout->addLayout(body);

  fade_->setDuration(2 * 120);  // steps of 12 up to alpha 228
  hideTimer_.setSingleShot(true);
  connect(&hideTimer_, &QTimer::timeout, this, &AlertWindow::FadeOut);
}

void AlertWindow::ShowMessage(const QString& markup, const QPixmap& picture) {
  text_->setText(markup);
  picture_->setPixmap(picture);
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  fade_->stop();
  // Drops a hide still connected by an unfinished FadeOut, so the fade-in started below does not
  // end by hiding the new message.
  disconnect(fade_, &QPropertyAnimation::finished, this, nullptr);
  // Opacity is zeroed before show() so the window does not flash at full opacity before the
  // fade-in.
  setWindowOpacity(0.0);
  show();
  fade_->setStartValue(0.0);
  fade_->setEndValue(kOpacity);
  fade_->start();
  // Restarting the timer gives each new message its full kShowMilliseconds, 10 seconds, before the
  // fade-out.
  hideTimer_.start(kShowMilliseconds);
}

QString AlertWindow::Markup() const { return text_->text(); }

void AlertWindow::FadeOut() {
  hideTimer_.stop();
  fade_->stop();
  // Starting from the present opacity lets a close during the fade-in fade out from wherever it
  // had reached, without a jump to kOpacity.
  fade_->setStartValue(windowOpacity());
  fade_->setEndValue(0.0);
  connect(fade_, &QPropertyAnimation::finished, this, &QWidget::hide, Qt::SingleShotConnection);
  fade_->start();
}

void AlertWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect all = rect();
  QLinearGradient body(0, kCaptionHeight, 0, all.height());
  body.setColorAt(0, Qt::black);
  body.setColorAt(1, QColor(72, 72, 72));
  p.fillRect(all, body);
  // The grey caption strip is painted over the gradient's top, and the border is drawn one pixel
  // in from the right and bottom so that edge stays inside the window.
  p.fillRect(QRect(0, 0, all.width(), kCaptionHeight), kFrameGrey);
  p.setPen(kFrameGrey);
  p.drawRect(all.adjusted(0, 0, -1, -1));
}

}  // namespace zorb3d
