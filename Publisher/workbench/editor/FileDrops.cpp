/*
 * Helpers for drop targets: collecting the local file paths of a drag, and picking a copy or link
 * action so that a drop never moves the source files.
 */
#include "FileDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace zorb3d {

QStringList DroppedLocalPaths(const QMimeData* data) {
  QStringList paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  return paths;
}

void AcceptWithoutMove(QDropEvent* event, Qt::DropAction preferred) {
  const Qt::DropActions possible = event->possibleActions();
  // When copy is preferred the fallback is link; for any other preference it is copy.
  const Qt::DropAction other = preferred == Qt::CopyAction ? Qt::LinkAction : Qt::CopyAction;
  if (possible & preferred) {
    event->setDropAction(preferred);
  } else if (possible & other) {
    event->setDropAction(other);
  } else {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace zorb3d
