/*
 * Makes, unpacks and judges the package files that the import tests use. Archives are written and
 * read in memory with libarchive, as ustar tar with or without gzip, or as a bare gzip stream.
 * Real packages come from running the converter executable into a temporary folder. The converted
 * textured cube is unpacked once and cached, and ChangedCube edits it at a JSON path and repacks
 * it. RuntimeVerdicts hands package paths to a node script and reads back one verdict per line.
 */
#include "PackageFixtures.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <memory>

#include "TempDir.h"

namespace zorb3d::testing {
namespace {

using Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;

// This is libarchive's write callback: the context is the QByteArray given to archive_write_open,
// and returning the full size reports that every byte was taken.
la_ssize_t Append(archive*, void* context, const void* data, size_t size) {
  static_cast<QByteArray*>(context)->append(static_cast<const char*>(data), qsizetype(size));
  return la_ssize_t(size);
}

// Writes the entries in the archive format, gzip-compressed or not.
QByteArray Write(const Entries& entries, int (*format)(archive*), bool gzip) {
  QByteArray out;
  const Writer writer(archive_write_new(), archive_write_free);
  format(writer.get());
  if (gzip) {
    archive_write_add_filter_gzip(writer.get());
    archive_write_set_filter_option(writer.get(), "gzip", "timestamp", nullptr);  // the same bytes every time
  }
  // Without this the last block would be padded with zeros to the block size, so the gzip trailer
  // would not be the final 8 bytes that the checksum case flips.
  archive_write_set_bytes_in_last_block(writer.get(), 1);
  if (archive_write_open(writer.get(), &out, nullptr, Append, nullptr) != ARCHIVE_OK) return {};
  for (const auto& [name, bytes] : entries) {
    const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(entry.get(), name.c_str());
    archive_entry_set_size(entry.get(), bytes.size());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK ||
        archive_write_data(writer.get(), bytes.constData(), size_t(bytes.size())) != bytes.size())
      return {};
  }
  return archive_write_close(writer.get()) == ARCHIVE_OK ? out : QByteArray();
}

}  // namespace

QByteArray Tar(const Entries& entries) { return Write(entries, archive_write_set_format_ustar, false); }
QByteArray GzipTar(const Entries& entries) { return Write(entries, archive_write_set_format_ustar, true); }
// The raw format stores the single entry's bytes with no tar structure, so only that content is
// compressed.
QByteArray Gzip(const QByteArray& bytes) { return Write({{"data", bytes}}, archive_write_set_format_raw, true); }

// A failed open or a short data read gives an empty list; reading stops at the first header that
// is not ARCHIVE_OK.
Entries Unpack(const QByteArray& package) {
  Entries entries;
  const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
  archive_read_support_filter_gzip(reader.get());
  archive_read_support_format_tar(reader.get());
  if (archive_read_open_memory(reader.get(), package.constData(), size_t(package.size())) != ARCHIVE_OK) return {};
  archive_entry* entry = nullptr;
  while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK) {
    QByteArray bytes(qsizetype(archive_entry_size(entry)), '\0');
    if (archive_read_data(reader.get(), bytes.data(), size_t(bytes.size())) != bytes.size()) return {};
    entries.emplace_back(archive_entry_pathname(entry), bytes);
  }
  return entries;
}

QByteArray ConvertedPackage(const QString& model, const QStringList& switches) {
  const QString source = model.startsWith(u"models/")
                             ? QStringLiteral(ZORB3D_CORPUS_DIR "/") + model
                             : QStringLiteral(ZORB3D_SOURCE_DIR "/tests/converter/fixtures/") + model;
  const TempDir dir;
  QProcess converter;
  converter.start(QStringLiteral(ZORB3D_STAGE_DIR "/norvane/ZORB3D/converter/o3dConverter"),
                  switches + QStringList{source, dir.file(QStringLiteral("out.o3dtgz"))});
  // Waits at most 120 seconds; a timeout, a crash or a non-zero exit gives an empty array, which
  // callers treat as a failed conversion.
  if (!converter.waitForFinished(120000) || converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0)
    return {};
  return TempDir::read(dir.file(QStringLiteral("out.o3dtgz")));
}

namespace {

// The value at the path replaced by `value`, or removed when it is undefined.
QJsonValue Replaced(const QJsonValue& node, QStringList path, const QJsonValue& value) {
  const QString key = path.takeFirst();
  // Only the last path element is ever removed; a missing object along the way is created empty,
  // since an undefined value converts to an empty object.
  const bool removing = path.isEmpty() && value.isUndefined();
  if (node.isArray()) {
    QJsonArray array = node.toArray();
    if (removing)
      array.removeAt(key.toInt());
    else
      array[key.toInt()] = path.isEmpty() ? value : Replaced(array[key.toInt()], path, value);
    return array;
  }
  // Anything that is not an array is treated as an object. For example, "accessors/0/count" with
  // 1000 enters the accessors array, then its element 0, and sets count there.
  QJsonObject object = node.toObject();
  if (removing)
    object.remove(key);
  else
    object[key] = path.isEmpty() ? value : Replaced(object[key], path, value);
  return object;
}

}  // namespace

Entries CubeEntries() {
  // The converter runs once per test process; each call returns a copy that the caller may change.
  static const Entries entries = Unpack(ConvertedPackage(QStringLiteral("cube_obj_textured.dae")));
  return entries;
}

QByteArray ChangedCube(const QString& path, const char* value) {
  const QJsonValue replacement =
      value ? QJsonDocument::fromJson(QByteArray("[") + value + "]").array().at(0) : QJsonValue(QJsonValue::Undefined);
  Entries entries = CubeEntries();
  for (auto& [name, bytes] : entries) {
    if (name == "scene.gltf")
      bytes = QJsonDocument(Replaced(QJsonDocument::fromJson(bytes).object(), path.split(u'/'), replacement).toObject())
                  .toJson(QJsonDocument::Compact);
  }
  return GzipTar(entries);
}

QStringList RuntimeVerdicts(const QStringList& packagePaths) {
  QProcess node;
  node.start(QStringLiteral(NODE_EXECUTABLE),
             QStringList{QStringLiteral(ZORB3D_SOURCE_DIR "/tests/import/runtime-package-check.js"),
                         QStringLiteral(ZORB3D_SOURCE_DIR "/web/o3djs")} +
                 packagePaths);
  if (!node.waitForFinished(120000)) return {};
  QStringList verdicts;
  for (const QByteArray& line : node.readAllStandardOutput().split('\n'))
    if (!line.isEmpty()) verdicts << QJsonDocument::fromJson("[" + line + "]").array().at(0).toString();
  return verdicts;
}

}  // namespace zorb3d::testing
