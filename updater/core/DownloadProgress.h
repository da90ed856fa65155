#pragma once
// What a download's progress shows: whole kilobytes and a percentage.
#include <QString>
#include <QtGlobal>

namespace zorb3d {

// "Progress D kb of T kb" with the remainders dropped; "Progress D kb" when the server gives no
// total size (a negative total).
QString ProgressText(qint64 bytesDone, qint64 bytesTotal);

// bytesDone / bytesTotal x 100 to the nearest whole number, 0 to 100; 0 without a total.
int ProgressPercent(qint64 bytesDone, qint64 bytesTotal);

}  // namespace zorb3d
