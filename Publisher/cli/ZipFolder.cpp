/*
 * Packs a folder tree into a zip archive written through a ReplacingFile, so zipPath changes only
 * after the archive is closed and committed. ZipFolder gives libarchive a write callback that
 * forwards bytes to the replacing file, adds the root folder's entry, then collects every path
 * below it (hidden and system entries included), sorts them and adds each through AddEntry under
 * the root's own name. AddEntry reads a whole file into memory before writing its header and data;
 * a folder gets a header only. Any failure throws Error.
 */
#include "ZipFolder.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "Errors.h"
#include "ReplacingFile.h"

namespace zorb3d::cli {
namespace {

using ArchivePtr = std::unique_ptr<archive, decltype(&archive_write_free)>;
using EntryPtr = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

QString ArchiveError(archive* zip) {
  const char* text = archive_error_string(zip);
  // archive_error_string gives null when libarchive recorded no message, so a fixed text is used
  // instead.
  return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown error");
}

void AddEntry(archive* zip, const QFileInfo& info, const QString& name) {
  const EntryPtr entry(archive_entry_new(), &archive_entry_free);
  archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
  QByteArray bytes;
  if (info.isDir()) {
    archive_entry_set_filetype(entry.get(), AE_IFDIR);
    archive_entry_set_perm(entry.get(), 0755);
    archive_entry_set_size(entry.get(), 0);
  } else {
    QFile in(info.filePath());
    if (!in.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("Cannot read %1").arg(info.filePath()));
    bytes = in.readAll();
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), bytes.size());
  }
  archive_entry_set_mtime(entry.get(), info.lastModified().toSecsSinceEpoch(), 0);
  // Empty files and folders skip the data write, and a short write counts as a failure just like a
  // failed header.
  if (archive_write_header(zip, entry.get()) != ARCHIVE_OK ||
      (!bytes.isEmpty() && archive_write_data(zip, bytes.constData(), size_t(bytes.size())) != bytes.size()))
    throw Error(QStringLiteral("Cannot write %1 into the archive: %2").arg(name, ArchiveError(zip)));
}

}  // namespace

void ZipFolder(const QString& folder, const QString& zipPath) {
  const QDir root(folder);
  if (!root.exists()) throw Error(QStringLiteral("%1 is not a folder").arg(folder));
  const QString rootName = QFileInfo(root.absolutePath()).fileName();
  // The archive goes into a file that replaces zipPath only once it is complete on disk.
  filewrite::ReplacingFile out(QFile::encodeName(zipPath).toStdString());
  // An error already held by the replacing file takes precedence over the reason passed in.
  const auto failed = [&out, &zipPath](const QString& reason) {
    return Error(QStringLiteral("Cannot write %1: %2")
                     .arg(zipPath, out.Error() ? QString::fromLocal8Bit(filewrite::Reason(out.Error())) : reason));
  };
  if (out.Error()) throw failed(QString());
  const ArchivePtr zip(archive_write_new(), &archive_write_free);
  archive_write_set_format_zip(zip.get());
  // Keeps the archive from being padded to a full block, so the file ends at its last byte.
  archive_write_set_bytes_in_last_block(zip.get(), 1);
  const auto write = [](archive*, void* file, const void* data, size_t size) -> la_ssize_t {
    return static_cast<filewrite::ReplacingFile*>(file)->Write(data, size) ? la_ssize_t(size) : -1;
  };
  if (archive_write_open2(zip.get(), &out, nullptr, write, nullptr, nullptr) != ARCHIVE_OK)
    throw failed(ArchiveError(zip.get()));
  AddEntry(zip.get(), QFileInfo(root.absolutePath()), rootName + u'/');
  QStringList names;
  QDirIterator it(root.absolutePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) names << root.relativeFilePath(it.next());
  // Sorting gives a fixed entry order, and each folder comes before its contents because "a" sorts
  // before "a/b".
  names.sort();
  for (const QString& name : names) {
    const QFileInfo info(root.absoluteFilePath(name));
    AddEntry(zip.get(), info, rootName + u'/' + name + (info.isDir() ? QStringLiteral("/") : QString()));
  }
  // Closing flushes the last data through the write callback, so Commit can only come after it.
  if (archive_write_close(zip.get()) != ARCHIVE_OK || !out.Commit()) throw failed(ArchiveError(zip.get()));
}

}  // namespace zorb3d::cli
