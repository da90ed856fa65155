/*
 * Keeps one fixed table of model formats and answers lookups on it. FormatForPath matches a path's
 * extension against the table, ignoring letter case. FormatOfType matches a model type number.
 * Both return a pointer into the static table, or nullptr. OfferedNamePatterns turns the entries
 * marked offered into file-name patterns.
 */
#include "ModelFormats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <array>

namespace zorb3d {
namespace {

constexpr std::array<ModelFormat, 7> kModelFormats{{
    {".dae", kCollada, nullptr, nullptr, true},
    {".o3dtgz", kPackage, nullptr, nullptr, true},
    {".stl", kStl, &TranslateStl, QT_TRANSLATE_NOOP("ModelFormats", "Only ASCII Type STL Files Currently Supported"),
     true},
    {".obj", kObj, &TranslateObj, nullptr, true},
    {".ply", kPly, &TranslatePly, QT_TRANSLATE_NOOP("ModelFormats", "Only ASCII Type PLY Files Currently Supported"),
     true},
    {".GSD", kGsd, nullptr, nullptr, false},
    {".gxs", kGsx, nullptr, nullptr, false},
}};

}  // namespace

std::span<const ModelFormat> ModelFormats() { return kModelFormats; }

const ModelFormat* FormatForPath(const QString& path) {
  const QString suffix = QFileInfo(path).suffix();
  if (suffix.isEmpty()) return nullptr;
  // QFileInfo::suffix takes the text after the last dot, without the dot, so "a.B.Stl" gives
  // ".Stl" here and matches the ".stl" entry.
  const QString extension = u'.' + suffix;
  for (const ModelFormat& format : kModelFormats)
    if (extension.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0) return &format;
  return nullptr;
}

const ModelFormat* FormatOfType(int type) {
  for (const ModelFormat& format : kModelFormats)
    if (format.type == type) return &format;
  return nullptr;
}

int ModelTypeForPath(const QString& path) {
  const ModelFormat* format = FormatForPath(path);
  return format ? format->type : -1;
}

// All lower-case patterns come first, then all upper-case ones. The two ".GSD"/".gxs" entries are
// left out, so five offered entries give ten patterns.
QStringList OfferedNamePatterns() {
  QStringList lower;
  QStringList upper;
  for (const ModelFormat& format : kModelFormats) {
    if (!format.offered) continue;
    const QString pattern = u'*' + QString::fromLatin1(format.extension);
    lower << pattern.toLower();
    upper << pattern.toUpper();
  }
  return lower + upper;
}

}  // namespace zorb3d
