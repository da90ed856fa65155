/*
 * Moves a label one pixel up while the mouse is over it and emits Clicked on a left-button release
 * inside it. Place keeps the rest position, so lifting and dropping always return to it; for
 * example, rest (10, 20) lifted is (10, 19).
 */
#include "ImageButton.h"

#include <QMouseEvent>

namespace zorb3d {

ImageButton::ImageButton(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
}

void ImageButton::Place(const QPoint& position) {
  rest_ = position;
  move(lifted_ ? rest_ - QPoint(0, kLift) : rest_);
}

void ImageButton::Lift(bool lifted) {
  lifted_ = lifted;
  Place(rest_);
}

void ImageButton::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  Lift(true);
}

void ImageButton::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  Lift(false);
}

void ImageButton::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // A release outside the rectangle, after dragging off, emits nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

}  // namespace zorb3d
