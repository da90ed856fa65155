/*
 * Shared helpers for the converter tests. runConverter starts the built converter at
 * O3D_CONVERTER_PATH and returns its exit code and standard error. unpack reads a gzip tar or zip
 * package with libarchive into a name-to-bytes map, and extractInto writes such a map into a
 * folder. validateGltf runs a Node script on a glTF file and parses the "errors warnings
 * triangles" line it prints on standard output. Tests use them in that order, and the fixture and
 * corpus paths are compiled in as macros.
 */
#include "ConverterRun.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <memory>

namespace converter_testing {

RunResult runConverter(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(O3D_CONVERTER_PATH), arguments);
  RunResult result;
  // The process gets 120 seconds. On a timeout it is killed and reaped, and exitCode stays -1 so
  // the caller sees a failure.
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    result.standardError = QStringLiteral("timed out");
    return result;
  }
  // A crash gives -2, kept apart from -1 for a timeout, so tests that allow only 0 or 1 reject
  // both.
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  result.standardError = QString::fromUtf8(process.readAllStandardError());
  return result;
}

std::map<std::string, QByteArray> unpack(const QString& packagePath) {
  std::map<std::string, QByteArray> entries;
  std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
  archive_read_support_filter_gzip(reader.get());
  archive_read_support_format_tar(reader.get());
  archive_read_support_format_zip(reader.get());
  // A package that cannot be opened gives an empty map; callers then fail on their count() checks
  // rather than here. 65536 is the read block size.
  if (archive_read_open_filename(reader.get(), QFile::encodeName(packagePath).constData(), 65536) != ARCHIVE_OK) {
    return entries;
  }
  archive_entry* entry = nullptr;
  while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK) {
    // The buffer is sized from the entry header. A short read discards every entry and returns an
    // empty map rather than a partial one.
    QByteArray content(static_cast<qsizetype>(archive_entry_size(entry)), '\0');
    if (archive_read_data(reader.get(), content.data(), content.size()) != content.size()) return {};
    entries[archive_entry_pathname(entry)] = content;
  }
  return entries;
}

bool extractInto(const std::map<std::string, QByteArray>& entries, const QString& folder) {
  const QString root = QDir(folder).absolutePath() + u'/';
  for (const auto& [name, content] : entries) {
    // cleanPath folds away ".." parts, so a name such as "../x" resolves outside root, fails the
    // startsWith check, and stops the extraction with false.
    const QString target = QDir::cleanPath(root + QString::fromStdString(name));
    if (!target.startsWith(root)) return false;
    QDir().mkpath(QFileInfo(target).path());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) return false;
  }
  return true;
}

Validation validateGltf(const QString& gltfPath) {
  QProcess node;
  node.start(QStringLiteral(NODE_EXECUTABLE), {QStringLiteral(GLTF_VALIDATE_SCRIPT), gltfPath});
  Validation validation;
  if (!node.waitForFinished(120000)) {
    node.kill();
    node.waitForFinished();
    validation.messages = QStringLiteral("validator timed out");
    return validation;
  }
  validation.messages = QString::fromUtf8(node.readAllStandardError());
  // The script must exit 0 and print exactly three space-separated numbers; otherwise errors,
  // warnings and triangles all stay -1, which no test accepts as 0.
  const QStringList numbers = QString::fromUtf8(node.readAllStandardOutput()).trimmed().split(u' ');
  if (node.exitCode() == 0 && numbers.size() == 3) {
    validation.errors = numbers[0].toInt();
    validation.warnings = numbers[1].toInt();
    validation.triangles = numbers[2].toInt();
  }
  return validation;
}

const QJsonObject parseJson(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }

QString fixture(const QString& name) { return QStringLiteral(CONVERTER_FIXTURES_DIR "/") + name; }

}  // namespace converter_testing
