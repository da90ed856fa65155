#pragma once
// What a download's progress shows: whole kilobytes and a percentage; sizes in messages.
#include <QString>
#include <QtGlobal>

namespace zorb3d {

// "Progress D kb of T kb" with the remainders dropped; "Progress D kb" when the server gives no
// total size (a negative total).
QString ProgressText(qint64 bytesDone, qint64 bytesTotal);

// A size as messages show it: in the largest unit of 1024 that divides it ("64 KB", "1 GB"),
// else in bytes.
QString SizeText(qint64 bytes);

// bytesDone / bytesTotal x 100 to the nearest whole number, 0 to 100; 0 without a total.
int ProgressPercent(qint64 bytesDone, qint64 bytesTotal);

}  // namespace zorb3d
