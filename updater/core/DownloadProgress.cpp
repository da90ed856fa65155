#include "DownloadProgress.h"

#include <QCoreApplication>
#include <algorithm>

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(DownloadProgress)
};

}  // namespace

QString ProgressText(qint64 bytesDone, qint64 bytesTotal) {
  if (bytesTotal < 0) return Texts::tr("Progress %1 kb").arg(bytesDone / 1024);
  return Texts::tr("Progress %1 kb of %2 kb").arg(bytesDone / 1024).arg(bytesTotal / 1024);
}

int ProgressPercent(qint64 bytesDone, qint64 bytesTotal) {
  if (bytesTotal <= 0) return 0;
  return int(std::clamp<qint64>(qRound64(double(bytesDone) * 100.0 / double(bytesTotal)), 0, 100));
}

}  // namespace zorb3d
