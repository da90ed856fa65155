/*
 * Provides recording fakes for the viewer and editor ports, so tests can inspect what the code
 * asked of them. FakeViewer keeps navigated addresses on their own and, in calls, together with
 * stops in the order they arrive, along with the selected page and the source page's visibility
 * and caption. FakeEditor holds the page lines; each SetLines makes the page undoable and
 * ClearUndoHistory removes that, so canUndo tells whether a page was set as a fresh one.
 */
#pragma once
// Recording stand-ins for the viewer and the page editor.
#include <QStringList>

#include "WorkbenchPorts.h"

namespace zorb3d::testing {

class FakeViewer : public ViewerPort {
 public:
  // Each navigation is recorded twice: once on its own, and once in calls, so that its order
  // relative to stops stays visible.
  void Navigate(const QString& address) override {
    navigations << address;
    calls << QStringLiteral("navigate ") + address;
  }
  void Stop() override { calls << QStringLiteral("stop"); }
  void SelectPage(WorkbenchPage p) override { page = p; }
  void SetSourcePageVisible(bool visible) override { sourceVisible = visible; }
  void SetSourceCaption(const QString& caption) override { sourceCaption = caption; }

  QStringList navigations;
  QStringList calls;
  // The viewer starts on the scene page.
  WorkbenchPage page = kScenePage;
  bool sourceVisible = false;
  QString sourceCaption;
};

class FakeEditor : public EditorPort {
 public:
  QStringList Lines() const override { return lines; }
  void SetLines(const QStringList& newLines) override {
    lines = newLines;
    // Every SetLines counts as an undoable edit until ClearUndoHistory is called.
    canUndo = true;
  }
  void ClearUndoHistory() override { canUndo = false; }

  QStringList lines;
  bool canUndo = false;
};

}  // namespace zorb3d::testing
