#pragma once
// The structure tree without widgets: when it is rebuilt, what its nodes carry and the hint they
// show. The GUI owns the tree, the timer and the editor, and calls in here.
#include <QString>
#include <QStringList>
#include <functional>

#include "StructureParser.h"

namespace zorb3d {

// The declarations of the previous parse and the rule that decides a rebuild of the tree.
class StructureDeclarations {
 public:
  // Starts with one empty entry, so that the first update always rebuilds.
  StructureDeclarations();

  // Whether the tree must be rebuilt for `current`: when the number of declarations changed or
  // one of them differs from the previous one at its index in Line, Column or Caption (not in
  // Name or Group). `current` then becomes the previous declarations.
  bool Update(const StructureDeclarationList& current);

  // The previous declarations (what the tree shows), searched by Go To Declaration.
  const StructureDeclarationList& Previous() const { return previous_; }

  // Back to one empty entry, as at set-up.
  void Reset();
  // Empty, as at program close.
  void Clear() { previous_.clear(); }

 private:
  StructureDeclarationList previous_;
};

// The data of a tree node: a top node (IsDeclaration false, Line and Column 0, Name and Caption
// empty, Group its caption or empty for a root that is no group) or a declaration.
struct TNodeData {
  bool IsDeclaration = false;
  int Line = 0;
  int Column = 0;
  QString Name;
  QString Caption;
  QString Group;
  friend bool operator==(const TNodeData&, const TNodeData&) = default;
};

TNodeData RootNodeData(const StructureRoot& root);
TNodeData DeclarationNodeData(const TStringData& declaration);

// The hint of a node: "<Group> Declared at Line <Line + 1> Colom <Column>" for a declaration,
// empty for a top node.
QString StructureHint(const TNodeData& node);

// Whether a double click on the node selects its line in the editor: not for line 0 (the top
// nodes, and declarations on the page's first line).
inline bool SelectsEditorLine(const TNodeData& node) { return node.Line != 0; }

// RequestStructureUpdate and the structure timer, over the flag StructureDirty of the run-time
// state. The GUI sets the flag (page loaded, Enter, Space, Backspace), starts and stops its
// one-shot timer and draws the tree; everything else happens here.
class StructureUpdater {
 public:
  // `lines` gives the editor's lines; `rebuildTree` is called with the new declarations when the
  // tree must be rebuilt (the GUI's RebuildStructureTree), when Declarations() already holds them.
  StructureUpdater(std::function<QStringList()> lines,
                   std::function<void(const StructureDeclarationList&)> rebuildTree);

  // When `structureDirty` is set: parses the editor's lines, rebuilds the tree if the
  // declarations changed, and clears the flag. Otherwise does nothing. Returns whether it parsed.
  bool RequestStructureUpdate(bool& structureDirty);

  // The structure timer fired: sets the flag and requests an update. The caller stops the timer.
  void StructureTimerFired(bool& structureDirty);

  const StructureDeclarations& Declarations() const { return declarations_; }
  // Reset at set-up, Clear at program close.
  StructureDeclarations& Declarations() { return declarations_; }

 private:
  std::function<QStringList()> lines_;
  std::function<void(const StructureDeclarationList&)> rebuildTree_;
  StructureDeclarations declarations_;
};

}  // namespace zorb3d
