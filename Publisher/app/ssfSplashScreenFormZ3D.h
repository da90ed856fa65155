#pragma once
// The splash window shown while the main window is created.
#include <QWidget>

class QLabel;
class QProgressBar;

namespace zorb3d {

class TssfSplashScreenForm : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{557, 254};

  explicit TssfSplashScreenForm(QWidget* parent = nullptr);

  // Puts the text in the status label, repaints it at once and pauses 10 ms while painting.
  void ShowSplashStatus(const QString& text);
  void SetProgress(int position);
  int ProgressMaximum() const;
  QLabel* StatusLabel() const { return statusLabel_; }
  QProgressBar* Progress() const { return progress_; }

 private:
  QLabel* picture_;
  QLabel* statusLabel_;
  QProgressBar* progress_;
};

}  // namespace zorb3d
