#pragma once
// The import of one model: translate or copy it, run the converter, build the scene page.
#include <functional>

#include "ModelFormats.h"
#include "PublisherState.h"

namespace zorb3d {

class EditorPort;
class Pauses;
class ScenePageGenerator;
class StatusChannels;
class ViewerPort;

// What an import works with. The GUI passes its widgets' ports and its pauses; the CLI and the
// tests pass consoles, fakes and no pauses.
struct ImportHost {
  PublisherState& state;
  StatusChannels& status;
  ViewerPort& viewer;
  EditorPort& editor;
  ScenePageGenerator& pages;
  // The converter switches as the Converter tab shows them (updates state.options).
  std::function<QString()> buildSwitches;
  std::function<void(const QString&)> setCaption;
  Pauses& pauses;
};

// The status-bar hint while an import runs.
QString ImportRunningHint();

// Chooses the model type and imports, refuses binary STL and PLY files, ignores other files.
// Returns false when nothing was imported or the import failed, and while another operation runs.
bool DispatchImport(ImportHost& host, const QString& path);

// Runs the whole pipeline for the model under the busy state; true when the package (and the
// page) were made. The options are taken once at the start: changes on the Converter tab while
// the import runs apply to the next one.
bool ImportModel(ImportHost& host, const QString& path, int modelType);

}  // namespace zorb3d
