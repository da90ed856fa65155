/*
 * Derives the base scene window's name from the run-time state's file paths; an open scene
 * overrides an imported model.
 */
#include "ViewerState.h"

#include <QFileInfo>

namespace zorb3d {

std::optional<QString> BaseSceneWindowName(const RuntimeState& runtime) {
  std::optional<QString> name;
  if (runtime.ModelImported) name = QFileInfo(runtime.ModelFileName).completeBaseName();
  if (runtime.SceneOpen) name = QFileInfo(runtime.OpenScenePath).completeBaseName();
  return name;
}

}  // namespace zorb3d
