#pragma once
// What the workbench's drop targets share: the local paths a drag carries, and a drop that never
// moves the dragged files away from their source.
#include <QStringList>

class QDropEvent;
class QMimeData;

namespace zorb3d {

// The local files and folders a drag carries, in order; empty for text and remote addresses.
QStringList DroppedLocalPaths(const QMimeData* data);

// Accepts the drag or drop with `preferred` (copy or link) when the source allows it, else with
// the other of the two; a source that offers neither is refused.
void AcceptWithoutMove(QDropEvent* event, Qt::DropAction preferred);

}  // namespace zorb3d
