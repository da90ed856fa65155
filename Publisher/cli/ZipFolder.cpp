#include "ZipFolder.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <memory>
#include <system_error>

#include "Errors.h"

namespace zorb3d::cli {
namespace {

using ArchivePtr = std::unique_ptr<archive, decltype(&archive_write_free)>;
using EntryPtr = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

QString ArchiveError(archive* zip) {
  const char* text = archive_error_string(zip);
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
  if (archive_write_header(zip, entry.get()) != ARCHIVE_OK ||
      (!bytes.isEmpty() && archive_write_data(zip, bytes.constData(), size_t(bytes.size())) != bytes.size()))
    throw Error(QStringLiteral("Cannot write %1 into the archive: %2").arg(name, ArchiveError(zip)));
}

}  // namespace

void ZipFolder(const QString& folder, const QString& zipPath) {
  const QDir root(folder);
  if (!root.exists()) throw Error(QStringLiteral("%1 is not a folder").arg(folder));
  const QString rootName = QFileInfo(root.absolutePath()).fileName();
  const QString partial = zipPath + QStringLiteral(".part");
  {
    const ArchivePtr zip(archive_write_new(), &archive_write_free);
    archive_write_set_format_zip(zip.get());
    if (archive_write_open_filename(zip.get(), QFile::encodeName(partial).constData()) != ARCHIVE_OK)
      throw Error(QStringLiteral("Cannot write %1: %2").arg(zipPath, ArchiveError(zip.get())));
    try {
      AddEntry(zip.get(), QFileInfo(root.absolutePath()), rootName + u'/');
      QStringList names;
      QDirIterator it(root.absolutePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
      while (it.hasNext()) names << root.relativeFilePath(it.next());
      names.sort();
      for (const QString& name : names) {
        const QFileInfo info(root.absoluteFilePath(name));
        AddEntry(zip.get(), info, rootName + u'/' + name + (info.isDir() ? QStringLiteral("/") : QString()));
      }
      if (archive_write_close(zip.get()) != ARCHIVE_OK)
        throw Error(QStringLiteral("Cannot write %1: %2").arg(zipPath, ArchiveError(zip.get())));
    } catch (const Error&) {
      QFile::remove(partial);
      throw;
    }
  }
  std::error_code failure;
  std::filesystem::rename(QFile::encodeName(partial).toStdString(), QFile::encodeName(zipPath).toStdString(), failure);
  if (failure) {
    QFile::remove(partial);
    throw Error(QStringLiteral("Cannot write %1: %2").arg(zipPath, QString::fromLocal8Bit(failure.message())));
  }
}

}  // namespace zorb3d::cli
