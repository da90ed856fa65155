/*
 * Reserves file names by creating them with O_CREAT|O_EXCL, which fails when anything already
 * stands at the path, even a symbolic link. CreateFreeFile tries numbered candidates in turn.
 */
#include "FreeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace zorb3d {
namespace {

Reservation CreateNew(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ::close(fd);
    return Reservation::Made;
  }
  // Only EEXIST means the name is taken; any other failure ends the search with errno left as open
  // set it.
  return errno == EEXIST ? Reservation::Taken : Reservation::Impossible;
}

}  // namespace

Reservation ReserveFile(const QString& path) { return CreateNew(path); }

QString CreateFreeFile(const std::function<QString(int)>& nameFor, int tries) {
  for (int number = 1; number <= tries; ++number) {
    const QString candidate = nameFor(number);
    const Reservation reservation = ReserveFile(candidate);
    if (reservation == Reservation::Made) return candidate;
    if (reservation == Reservation::Impossible) return {};
  }
  errno = EEXIST;
  return {};
}

}  // namespace zorb3d
