#pragma once
// The base scene list: the user's pages kept in BaseSceneDir as templates for later imports, and
// the commands of the base scene window over them (Add, Set, Remove, Default, the list's upkeep).
#include <QStringList>
#include <functional>
#include <optional>

#include "PublisherState.h"

namespace zorb3d {

class EditorPort;
class StatusChannels;

// A base scene that Remove never deletes.
inline const QString kKeptBaseScene = QStringLiteral("basescene2.html");

// What the base scene commands work with. The GUI passes the main window's channels and ports,
// tests recording fakes.
struct BaseSceneHost {
  PublisherState& state;
  StatusChannels& status;
  EditorPort& editor;
  // RebuildScenePage with the window's ports; may throw Error.
  std::function<void()> rebuildScenePage;
  // Offers to keep the page's unsaved edits before a rebuild replaces it; false when the user
  // cancelled. Empty: nothing is asked.
  std::function<bool()> offerToSave;
};

// The base scene window as the commands see it: its file list, status line and Default button.
class BaseSceneListView {
 public:
  virtual ~BaseSceneListView() = default;
  virtual QStringList Entries() const = 0;
  // Replaces the entries; none is selected afterwards.
  virtual void SetEntries(const QStringList& entries) = 0;
  virtual int SelectedIndex() const = 0;  // -1: nothing selected
  virtual void ClearSelection() = 0;
  virtual void RemoveEntry(int index) = 0;
  virtual void SetStatusLine(const QString& text) = 0;
  // The Default button's acknowledgement: "Loaded" in bold for a moment.
  virtual void AcknowledgeDefault() = 0;
};

// The file name Add writes in BaseSceneDir for the typed name (empty: the model's or the scene's
// own name). Only the typed name's file-name part counts; nothing when that part is empty, "." or
// "..", so that no typed name reaches outside the folder.
std::optional<QString> BaseSceneTargetName(const RuntimeState& runtime, const QString& typedName);

// Turns the page in the editor into a base scene under the typed name; reports on the status
// channels. True when the base scene was written.
bool AddSceneToBaseScenes(BaseSceneHost& host, const QString& typedName);

// The list's upkeep when it is filled: files of BaseSceneDir that are not pages are deleted, a
// vanished current base scene reverts to the default template, the status line tells which
// template is current.
void FillBaseSceneList(BaseSceneHost& host, BaseSceneListView& view);

// The window's buttons.
void AddBaseScene(BaseSceneHost& host, BaseSceneListView& view, const QString& typedName);  // Add
void SetBaseScene(BaseSceneHost& host, BaseSceneListView& view);                            // Set
void RemoveBaseScene(BaseSceneHost& host, BaseSceneListView& view);                         // Remove
void UseDefaultBaseScene(BaseSceneHost& host, BaseSceneListView& view);                     // Default

}  // namespace zorb3d
