/*
 * Wraps a StructureUpdater, whose rebuild callback refreshes the tree, and a one-shot timer. Every
 * step reads or writes the dirty flag through dirty_, which points at the object's own flag until
 * BindDirtyFlag redirects it. Key presses mark the structure dirty, request an update and restart
 * the timer, and its timeout lets the updater act on the flag again.
 */
#include "StructureTreeUpdater.h"

#include <QTimer>
#include <utility>

#include "StructureTree.h"

namespace zorb3d {

StructureTreeUpdater::StructureTreeUpdater(StructureTree* tree, std::function<QStringList()> lines, QObject* parent)
    : QObject(parent),
      tree_(tree),
      updater_(std::move(lines),
               [tree](const StructureDeclarationList& declarations) { tree->RebuildStructureTree(declarations); }),
      timer_(new QTimer(this)) {
  timer_->setObjectName(QStringLiteral("TreeStructureUpdate"));
  // start() on a running timer restarts its second, so a burst of keys yields one timeout after
  // the last key.
  timer_->setSingleShot(true);
  timer_->setInterval(kTimerInterval);
  connect(timer_, &QTimer::timeout, this, &StructureTreeUpdater::TreeStructureUpdateTimer);
}

void StructureTreeUpdater::SetUp() {
  updater_.Declarations().Reset();
  tree_->CreateStructureRoots();
  *dirty_ = false;
}

void StructureTreeUpdater::ShutDown() {
  // Stopping the timer first keeps a pending timeout from reaching the updater after the tree is
  // emptied.
  timer_->stop();
  tree_->clear();
  updater_.Declarations().Clear();
}

void StructureTreeUpdater::RequestStructureUpdate() { updater_.RequestStructureUpdate(*dirty_); }

void StructureTreeUpdater::MarkDirtyAndUpdate() {
  *dirty_ = true;
  RequestStructureUpdate();
}

void StructureTreeUpdater::DocumentComplete() { MarkDirtyAndUpdate(); }

void StructureTreeUpdater::EditorKeyPressed() {
  MarkDirtyAndUpdate();
  StartStructureTimer();
}

void StructureTreeUpdater::StartStructureTimer() { timer_->start(); }

void StructureTreeUpdater::TreeStructureUpdateTimer() {
  updater_.StructureTimerFired(*dirty_);
  timer_->stop();
}

}  // namespace zorb3d
