#pragma once
// The viewer's state: one copy per process, held by the workbench frame.
#include <QString>
#include <optional>

#include "AddressHistory.h"
#include "ProductInfo.h"
#include "PublisherState.h"
#include "ScriptErrors.h"

namespace zorb3d {

// The product's home page: target of Home and item 0 of the history.
inline constexpr const char* kHomeAddress = kProductWebAddress;

struct ViewerState {
  AddressHistory history;
  bool DebuggerOn = true;         // script errors of the viewer are reported
  bool ScriptErrorShown = false;  // a script error was reported; the editor offers its message
  ScriptError LastScriptError;
};

// The name the base scene window's name field gets before it is shown: the imported model's or
// the opened scene's file name without its extension (the scene wins); nothing keeps the field.
std::optional<QString> BaseSceneWindowName(const RuntimeState& runtime);

}  // namespace zorb3d
