#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zorb3d {

// The extension of a package file, matched in any letter case.
inline const QString kPackageExtension = QStringLiteral(".o3dtgz");
// The mark at the end of the stem of a page's working copy ("scene_temp.html").
inline const QString kWorkingCopyMark = QStringLiteral("_temp");

// The path with the extension of its file name (from the last dot) replaced by `suffix`; a name
// without a dot gets the suffix appended. Folder parts are kept as they are.
QString ReplaceExtension(const QString& path, const QString& suffix);

// True when the name ends with the package extension, in any letter case.
bool HasPackageExtension(const QString& name);

// File names are bytes. QFile::decodeName turns bytes that are not UTF-8 into U+FFFD, so such a
// name no longer opens; this pair keeps every byte: such a byte becomes the lone surrogate
// U+DC80..U+DCFF and goes back to the same byte. For UTF-8 names both equal QFile's pair.
QString DecodeFileName(QByteArrayView bytes);
QByteArray EncodeFileName(QStringView name);

// The path made absolute and clean without the disk, so that its kept bytes stay (QFileInfo's
// absoluteFilePath() loses them in a relative path).
QString AbsoluteFileName(const QString& path);

// The name as it reads, each kept byte shown as U+FFFD.
QString ReadableFileName(const QString& name);

}  // namespace zorb3d
