#pragma once
// Files dropped on the page editor (JamDropFiles1): the first file is kept as pending, and acted
// on when the mouse button is released over the folder tree (a drag from the tree ends there) or
// at once, after the drop, when the drag came from elsewhere. A model is imported, a page opened;
// an opened scene's working copy ("_temp") is ignored.
#include <QObject>
#include <QPointer>

namespace zorb3d {

class StatusChannels;
struct PublisherState;

class EditorFileDrop : public QObject {
  Q_OBJECT
 public:
  // `editor` takes the focus before a dropped file is acted on; `tree` is the folder tree.
  EditorFileDrop(QWidget* editor, QObject* tree, QObject* parent);

  void Bind(PublisherState& state, StatusChannels& status);

  bool FileDropPending() const { return fileDropPending_; }
  const QString& DroppedFilePath() const { return droppedFilePath_; }

  // The files a drop brought and the widget the drag started from (null: another program).
  void JamDropFiles1Drop(const QStringList& paths, QObject* source);
  // The mouse button was released over the folder tree: a pending file is acted on once the
  // dependencies are there; in every case it is pending no more.
  void JamShellTree1MouseUp();

 signals:
  // A model file to import.
  void ModelFileDropped(const QString& path);
  // A scene page to open (after the question whether to save the current one).
  void SceneFileDropped(const QString& path);

 private:
  QPointer<QWidget> editor_;
  QPointer<QObject> tree_;
  PublisherState* state_ = nullptr;
  StatusChannels* status_ = nullptr;
  bool fileDropPending_ = false;
  QString droppedFilePath_;
};

}  // namespace zorb3d
