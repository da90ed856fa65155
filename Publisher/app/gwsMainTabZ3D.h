#pragma once
// The File/Info tab: the File and Info panels, the central status box and the banner.
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace zorb3d {

class StatusBox;

class TgwsMainTabFrame : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kBannerSize{347, 109};

  explicit TgwsMainTabFrame(QWidget* parent = nullptr);

  StatusBox* Status() const { return statusBox_; }
  QLabel* VersionLabel() const { return versionLabel_; }
  // Lays the tab out for the width of its page.
  void LayoutForWidth(int width);

  // File panel
  QPushButton* SpeedButton1;  // "Import Model"
  QPushButton* SpeedButton4;  // "Export Model"
  QPushButton* SpeedButton3;  // "Publish Scene"
  QPushButton* SpeedButton2;  // "Open Scene"
  QPushButton* SpeedButton6;  // "Save Scene"
  QPushButton* SpeedButton5;  // "Exit"
  // Info panel
  QPushButton* SpeedButton7;   // "Documents"
  QPushButton* SpeedButton8;   // "Diagnostics"
  QPushButton* SpeedButton9;   // "ZORB 3D Online"
  QToolButton* SpeedButton10;  // "Check For Updates"

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* filePanel_;
  QWidget* infoPanel_;
  StatusBox* statusBox_;
  QLabel* banner_;
  QLabel* versionLabel_;
};

}  // namespace zorb3d
