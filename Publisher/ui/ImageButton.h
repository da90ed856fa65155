#pragma once
// A small picture that works as a button (the run-in-browser buttons, the folder tabs' info
// images): a click runs it, and while the mouse is on it, it sits one pixel higher.
#include <QLabel>

namespace zorb3d {

class ImageButton : public QLabel {
  Q_OBJECT
 public:
  static constexpr int kLift = 1;

  explicit ImageButton(QWidget* parent = nullptr);

  // Puts the picture at `position`, where it rests while the mouse is off it.
  void Place(const QPoint& position);
  QPoint RestPosition() const { return rest_; }
  bool Lifted() const { return lifted_; }

 signals:
  void Clicked();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Lift(bool lifted);

  QPoint rest_;
  bool lifted_ = false;
};

}  // namespace zorb3d
