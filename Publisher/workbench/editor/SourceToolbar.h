#pragma once
// The toolbar above the page editor (Panel3): Undo, Redo, Find, Replace, Script Style, Run and
// Run Options on the left, the five run-in-browser buttons, and the O3D/WGL mode
// buttons kept at the right edge.
#include <QWidget>
#include <array>

#include "ImageButton.h"
#include "ToolbarButtons.h"

class QToolButton;

namespace zorb3d {

class SourceToolbar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = toolbar::kHeight;
  static constexpr int kBrowserImageSize = 16;

  explicit SourceToolbar(QWidget* parent = nullptr);

  // Keeps WGL and O3D at the right edge with the left margin of Undo.
  void PlaceModeButtons();
  // The mode buttons' glyphs: the active mode in green, the other in grey.
  void ShowMode(bool o3dMode);
  // The Script Style button's image for a style.
  void ShowScriptStyle(int style);

  QToolButton* SpeedButton6;           // Undo
  QToolButton* SpeedButton7;           // Redo
  QToolButton* SpeedButton8;           // Find
  QToolButton* SpeedButton9;           // Replace
  QToolButton* SpeedButton16;          // Script Style
  QToolButton* SpeedButton10;          // Run
  QToolButton* SpeedButton15;          // Run Options
  QToolButton* SpeedButton12;          // WGL mode
  QToolButton* SpeedButton11;          // O3D mode
  std::array<ImageButton*, 5> Images;  // Image1 to Image5: the run-in-browser buttons, hidden until given a browser

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* MakeButton(const char* name, const QString& hint, int left, int width);
};

}  // namespace zorb3d
