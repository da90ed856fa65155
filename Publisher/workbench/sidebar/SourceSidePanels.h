#pragma once
// The side of the Source page, left of the editor: the navigation bar AdvNavBar1 with the
// ClipBoard Tracker, the structure tree and the Files Folders panel, and the updater that keeps
// the tree in step with the editor.
#include <QObject>
#include <QStringList>
#include <functional>

#include "StructureParser.h"

class QHBoxLayout;
class QSplitter;
class QWidget;

namespace zorb3d {

class ClipboardTracker;
class NavigationBar;
class StructureTree;
class StructureTreeUpdater;

class SourceSidePanels : public QObject {
  Q_OBJECT
 public:
  // Puts the bar and `editorArea` side by side in a splitter that takes `editorArea`'s place in
  // `row`. `lines` gives the editor's lines.
  SourceSidePanels(QHBoxLayout* row, QWidget* editorArea, std::function<QStringList()> lines, QObject* parent);

  // The structure is marked dirty in the run-time state from now on.
  void BindDirtyFlag(bool& structureDirty);
  // Start-up: the bar collapsed, "Source Structure" the active panel, the tree's five top nodes.
  void SetUp();
  // Program close: the tree and the declarations emptied.
  void ShutDown();
  // Parses the page when the structure is dirty.
  void RequestStructureUpdate();
  // The declarations of the last parse, searched by Go To Declaration.
  const StructureDeclarationList& Declarations() const;

  NavigationBar* Bar() const { return AdvNavBar1; }
  StructureTree* Tree() const { return TreeView1; }
  ClipboardTracker* Tracker() const { return AdvCodeList1; }
  QSplitter* Splitter() const { return splitter_; }

 signals:
  // A declaration node was double clicked: its editor line and column.
  void DeclarationChosen(int line, int column);
  // The page was parsed (the structure was dirty).
  void StructureParsed();

 private:
  QSplitter* splitter_;
  NavigationBar* AdvNavBar1;
  ClipboardTracker* AdvCodeList1;
  StructureTree* TreeView1;
  StructureTreeUpdater* updater_;
};

}  // namespace zorb3d
