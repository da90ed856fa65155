/*
 * Formats translated progress and size texts and a whole-number percentage, with no shared state
 * between the three functions.
 */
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

QString SizeText(qint64 bytes) {
  constexpr qint64 kKilo = 1024;
  // For example, 3145728 bytes gives "3 MB". 1536 bytes is not a multiple of 1024, so it gives
  // "1536 Bytes". Zero and negative sizes also fall through to bytes.
  if (bytes > 0 && bytes % (kKilo * kKilo * kKilo) == 0) return Texts::tr("%1 GB").arg(bytes / (kKilo * kKilo * kKilo));
  if (bytes > 0 && bytes % (kKilo * kKilo) == 0) return Texts::tr("%1 MB").arg(bytes / (kKilo * kKilo));
  if (bytes > 0 && bytes % kKilo == 0) return Texts::tr("%1 KB").arg(bytes / kKilo);
  return Texts::tr("%1 Bytes").arg(bytes);
}

int ProgressPercent(qint64 bytesDone, qint64 bytesTotal) {
  if (bytesTotal <= 0) return 0;
  // The clamp keeps a done count above the total at 100 and a negative one at 0.
  return int(std::clamp<qint64>(qRound64(double(bytesDone) * 100.0 / double(bytesTotal)), 0, 100));
}

}  // namespace zorb3d
