/*
 * Turns file names written inside model files into real paths, matching each missing part against
 * folder entries without regard to letter case. It also tests whether a path falls inside the
 * folders a model may use, passing both paths through the file-name encoding to ModelFolders.
 */
#include "PathLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ModelFolders.h"
#include "ModelText.h"

namespace zorb3d {

QString ResolveIgnoringCase(const QString& folder, std::string_view relative) {
  QString name = FromFileText(relative);
  name.replace(u'\\', u'/');
  const QString joined = name.startsWith(u'/') ? name : folder + name;
  // Absolute names are returned as written even when missing, so only relative names go through
  // the case-insensitive walk.
  if (QFileInfo::exists(joined) || name.startsWith(u'/')) return joined;

  QString resolved = folder;
  const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    QString next = resolved + part;
    if (!QFileInfo::exists(next)) {
      const QStringList entries =
          QDir(resolved).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
      const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
        return entry.compare(part, Qt::CaseInsensitive) == 0;
      });
      // One unmatched part ends the search and yields the plain joined path, not a partly
      // corrected one.
      if (match == entries.end()) return joined;
      next = resolved + *match;
    }
    resolved = i + 1 < parts.size() ? next + u'/' : next;
  }
  return resolved;
}

bool InModelFolders(const QString& modelFolder, const QString& path) {
  const auto native = [](const QString& text) { return std::filesystem::path(QFile::encodeName(text).toStdString()); };
  return modelfolders::ModelFolders(native(modelFolder)).Contains(native(path));
}

}  // namespace zorb3d
