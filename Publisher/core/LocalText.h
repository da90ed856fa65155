#pragma once
// 8-bit text in the locale's encoding (UTF-8), decoded so that a read-edit-write keeps every
// byte: a byte that is not part of valid UTF-8 becomes the private-use character U+F700 + byte
// and is written back as that byte.
#include <QByteArray>
#include <QString>

namespace zorb3d {

QString DecodeLocalText(QByteArrayView bytes);
QByteArray EncodeLocalText(QStringView text);

}  // namespace zorb3d
