#pragma once
// Keeps the structure tree in step with the editor: RequestStructureUpdate over the flag
// StructureDirty, and the one-shot structure timer TreeStructureUpdate that parses again one
// second after Enter, Space or Backspace. The frame only forwards its triggers here.
#include <QObject>
#include <QStringList>
#include <functional>

#include "StructureDeclarations.h"

class QTimer;

namespace zorb3d {

class StructureTree;

class StructureTreeUpdater : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTimerInterval = 1000;

  // `lines` gives the editor's lines. Until BindDirtyFlag, the flag is the updater's own.
  StructureTreeUpdater(StructureTree* tree, std::function<QStringList()> lines, QObject* parent = nullptr);

  // Uses the run-time state's StructureDirty from now on.
  void BindDirtyFlag(bool& structureDirty) { dirty_ = &structureDirty; }
  bool StructureDirty() const { return *dirty_; }
  void SetStructureDirty(bool dirty) { *dirty_ = dirty; }

  // Start-up: one empty previous declaration, the five top nodes, the flag cleared.
  void SetUp();
  // Program close: the tree's nodes and both declaration lists emptied.
  void ShutDown();

  // Parses when StructureDirty is set (editor change, Undo, Redo, Open Scene).
  void RequestStructureUpdate();
  // The viewer loaded the page: marks the structure dirty and updates.
  void DocumentComplete();
  // Enter, Space or Backspace in the editor: marks, updates, and starts the structure timer.
  void EditorKeyPressed();
  void StartStructureTimer();

  // The declarations the tree shows, searched by Go To Declaration.
  const StructureDeclarationList& Declarations() const { return updater_.Declarations().Previous(); }
  QTimer* TreeStructureUpdate() const { return timer_; }

  void TreeStructureUpdateTimer();

 private:
  void MarkDirtyAndUpdate();

  StructureTree* tree_;
  StructureUpdater updater_;
  QTimer* timer_;
  bool ownDirty_ = false;
  bool* dirty_ = &ownDirty_;
};

}  // namespace zorb3d
