#include "EditorFileDrop.h"

#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include "FolderView.h"
#include "PublisherState.h"
#include "StatusChannels.h"
#include "Workspace.h"

namespace zorb3d {
namespace {

// The drag started in `tree` itself or in one of its parts (its viewport).
bool StartedIn(const QObject* source, const QObject* tree) {
  for (const QObject* object = source; object; object = object->parent())
    if (object == tree) return true;
  return false;
}

}  // namespace

EditorFileDrop::EditorFileDrop(QWidget* editor, QObject* tree, QObject* parent)
    : QObject(parent), editor_(editor), tree_(tree) {
  setObjectName(QStringLiteral("JamDropFiles1"));
}

void EditorFileDrop::Bind(PublisherState& state, StatusChannels& status) {
  state_ = &state;
  status_ = &status;
}

void EditorFileDrop::JamDropFiles1Drop(const QStringList& paths, QObject* source) {
  if (paths.isEmpty() || !status_) return;
  const QString& first = paths.front();
  if (!QFileInfo::exists(first)) {
    status_->SetStatusBar(tr("Cannot Resolve File Path. If this is Zipped Content Please First Unzip"));
    return;
  }
  droppedFilePath_ = first;
  fileDropPending_ = true;
  // A drag from the tree ends with the button released over it; any other drop acts when the
  // drop is over.
  if (!StartedIn(source, tree_)) QTimer::singleShot(0, this, &EditorFileDrop::JamShellTree1MouseUp);
}

void EditorFileDrop::JamShellTree1MouseUp() {
  if (!fileDropPending_ || !state_ || !status_) return;
  fileDropPending_ = false;
  if (!CheckDependencies(state_->paths, *status_)) return;
  if (editor_) editor_->setFocus();
  switch (ActionForDroppedFile(droppedFilePath_)) {
    case DroppedFileAction::Import:
      emit ModelFileDropped(droppedFilePath_);
      break;
    case DroppedFileAction::OpenScene:
      emit SceneFileDropped(droppedFilePath_);
      break;
    case DroppedFileAction::Ignore:
      break;
  }
}

}  // namespace zorb3d
