#pragma once
// Run: the editor's text saved to the page the viewer shows, and the page loaded again.
#include "PublisherState.h"

namespace zorb3d {

class EditorPort;
class Pauses;
class StatusChannels;
class ViewerPort;
struct ViewerState;

struct SceneRunPorts {
  EditorPort& editor;
  ViewerPort& viewer;
  StatusChannels& status;
  Pauses& pauses;
};

// After an import the page is ScenePagePath, after Open Scene the working copy SceneWorkPath;
// otherwise "Nothing to Update" goes to the status bar. SceneModified stays as it is. Throws
// Error when the page cannot be written.
void RunScene(PublisherState& state, ViewerState& viewer, const SceneRunPorts& ports);

}  // namespace zorb3d
