#pragma once
// The toolbar above the viewer: Back, Forward, the hidden address box, Stop, Home, Base Scene
// List on the left; Snap Shot and Full Screen kept at the right edge.
#include <QWidget>

#include "ToolbarButtons.h"
#include "ViewerGlyphs.h"

class QComboBox;
class QToolButton;

namespace zorb3d {

class SceneToolbar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = toolbar::kHeight;

  explicit SceneToolbar(QWidget* parent = nullptr);

  // Start-up: flat buttons with their glyphs; the address box hidden and Stop, Home and Base
  // Scene List moved into its place.
  void SetUp();
  // Keeps Snap Shot and Full Screen at the right edge with the left margin of Back.
  void PlaceRightButtons();

  void SetStopBusy(bool busy);
  // The Full Screen button for the mode the window is in now.
  void ShowFullScreenMode(bool fullScreen);

  QToolButton* SpeedButton1;   // Back
  QToolButton* SpeedButton2;   // Forward
  QComboBox* ComboBox1;        // address box
  QToolButton* SpeedButton3;   // Stop
  QToolButton* SpeedButton4;   // Home
  QToolButton* SpeedButton17;  // Base Scene List
  QToolButton* SpeedButton5;   // Snap Shot
  QToolButton* SpeedButton13;  // Full Screen

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* MakeButton(const char* name, const QString& hint, int left);
};

}  // namespace zorb3d
