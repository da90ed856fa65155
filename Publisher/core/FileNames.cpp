#include "FileNames.h"

#include <QFileInfo>

namespace zorb3d {

QString ReplaceExtension(const QString& path, const QString& suffix) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  const QString base = dot < 0 ? name : name.left(dot);
  return path.left(path.size() - name.size()) + base + suffix;
}

bool HasPackageExtension(const QString& name) { return name.endsWith(kPackageExtension, Qt::CaseInsensitive); }

}  // namespace zorb3d
