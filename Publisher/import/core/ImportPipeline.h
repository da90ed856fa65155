#pragma once
// The import of one model: translate or copy it, run the converter, build the scene page.
#include "PublisherState.h"

#include <functional>

namespace zorb3d {

class EditorPort;
class ScenePageGenerator;
class StatusChannels;
class ViewerPort;

enum ModelType { kCollada = 0, kPackage = 1, kStl = 2, kObj = 3, kPly = 4, kGsd = 5, kGsx = 6 };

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
  // A pause that lets the user see progress; empty: none.
  std::function<void(int milliseconds)> pause;
};

// The model type for a path's extension (letter case ignored); -1 when it is not a model.
int ModelTypeForPath(const QString& path);

// Chooses the model type and imports, refuses binary STL and PLY files, ignores other files.
// Returns false when nothing was imported or the import failed.
bool DispatchImport(ImportHost& host, const QString& path);

// Runs the whole pipeline for the model; true when the package (and the page) were made.
bool ImportModel(ImportHost& host, const QString& path, int modelType);

}  // namespace zorb3d
