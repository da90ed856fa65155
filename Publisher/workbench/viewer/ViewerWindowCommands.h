#pragma once
// Viewer commands that reach beyond the viewer: the snapshot file and the main window's mode.
class QWidget;

namespace zorb3d {

class StatusChannels;

// Captures `viewer` at once, then asks for a BMP file name and saves the capture there;
// a cancelled dialog saves nothing, a failed save shows "Unable to Save Snap Shot".
void TakeSnapShot(QWidget* viewer, QWidget* dialogParent, StatusChannels* status);

// Switches `window` between borderless (full screen) and sizeable, maximised in both cases.
// Returns true when the window is now borderless.
bool ToggleFullScreen(QWidget* window);

}  // namespace zorb3d
