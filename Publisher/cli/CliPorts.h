#pragma once
// The workbench without windows: nothing to show, the editor's lines kept in memory.
#include <QStringList>

#include "WorkbenchPorts.h"

namespace zorb3d::cli {

class NoViewer : public ViewerPort {
 public:
  void Navigate(const QString&) override {}
  void Stop() override {}
  void SelectPage(WorkbenchPage) override {}
  void SetSourcePageVisible(bool) override {}
  void SetSourceCaption(const QString&) override {}
};

class LinesEditor : public EditorPort {
 public:
  QStringList Lines() const override { return lines_; }
  void SetLines(const QStringList& lines) override { lines_ = lines; }
  void ClearUndoHistory() override {}

 private:
  QStringList lines_;
};

}  // namespace zorb3d::cli
