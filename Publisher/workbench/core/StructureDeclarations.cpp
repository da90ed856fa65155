/*
 * Decides when the structure tree must be rebuilt, and builds the data and hint text of its nodes.
 * StructureUpdater reads the editor's lines through its callback, parses them and hands the result
 * to StructureDeclarations::Update. Update compares the result with the stored list and then
 * replaces it. Only a reported change calls the rebuild callback, so at that point the new list is
 * both its argument and the content of Declarations().
 */
#include "StructureDeclarations.h"

#include <QCoreApplication>
#include <utility>

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(StructureDeclarations)
};

}  // namespace

StructureDeclarations::StructureDeclarations() { Reset(); }

void StructureDeclarations::Reset() { previous_ = StructureDeclarationList(1); }

bool StructureDeclarations::Update(const StructureDeclarationList& current) {
  bool rebuild = previous_.size() != current.size();
  for (qsizetype i = 0; !rebuild && i < current.size(); ++i) {
    const TStringData& was = previous_[i];
    const TStringData& is = current[i];
    rebuild = was.Line != is.Line || was.Column != is.Column || was.Caption != is.Caption;
  }
  // The list is stored even when nothing differs, so the next comparison is made against the
  // latest parse.
  previous_ = current;
  return rebuild;
}

TNodeData RootNodeData(const StructureRoot& root) {
  TNodeData node;
  if (root.IsGroup()) node.Group = root.Caption.toString();
  return node;
}

TNodeData DeclarationNodeData(const TStringData& declaration) {
  return TNodeData{
      true, declaration.Line, declaration.Column, declaration.Name, declaration.Caption, declaration.Group};
}

QString StructureHint(const TNodeData& node) {
  if (!node.IsDeclaration) return QString();
  // Line is stored 0-based and shown 1-based; Column is shown as stored.
  return Texts::tr("%1 Declared at Line %2 Colom %3")
      .arg(node.Group, QString::number(node.Line + 1), QString::number(node.Column));
}

StructureUpdater::StructureUpdater(std::function<QStringList()> lines,
                                   std::function<void(const StructureDeclarationList&)> rebuildTree)
    : lines_(std::move(lines)), rebuildTree_(std::move(rebuildTree)) {}

bool StructureUpdater::RequestStructureUpdate(bool& structureDirty) {
  if (!structureDirty) return false;
  const StructureDeclarationList current = ParseStructure(lines_());
  if (declarations_.Update(current)) rebuildTree_(current);
  structureDirty = false;
  return true;
}

void StructureUpdater::StructureTimerFired(bool& structureDirty) {
  structureDirty = true;
  RequestStructureUpdate(structureDirty);
}

}  // namespace zorb3d
