#pragma once
// A fading pop-up centred on the screen that shows one message and hides itself.
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QToolButton;

namespace zorb3d {

class AlertWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kShowMilliseconds = 10000;
  static constexpr qreal kOpacity = 228 / 255.0;

  explicit AlertWindow(QWidget* parent = nullptr);

  // Replaces the message and shows the window, fading in.
  void ShowMessage(const QString& markup, const QPixmap& picture);
  QString Markup() const;
  QToolButton* CloseButton() const { return close_; }

 signals:
  // A link was clicked; the receiver opens it.
  void LinkActivated(const QString& address);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FadeOut();

  QLabel* picture_;
  QLabel* text_;
  QToolButton* close_;
  QPropertyAnimation* fade_;
  QTimer hideTimer_;
};

}  // namespace zorb3d
