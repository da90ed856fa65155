/*
 * Converts between file-name bytes and QString without losing bytes that are not UTF-8, and offers
 * small path helpers. DecodeFileName walks the bytes with SequenceLength, turning each valid
 * sequence into its character and every other byte into a lone surrogate in U+DC80..U+DCFF.
 * EncodeFileName and ReadableFileName find those surrogates again with the same scan, which steps
 * over real surrogate pairs.
 */
#include "FileNames.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <climits>

namespace zorb3d {
namespace {

// A kept byte b becomes kFirstKeptByte - 0x80 + b. Only bytes 0x80..0xFF are ever kept, because
// smaller ones always decode, so the range is exactly 0x80 wide.
constexpr char16_t kFirstKeptByte = 0xDC80;
constexpr char16_t kLastKeptByte = 0xDCFF;

// The length of the UTF-8 sequence at `at`, 0 when it is not one.
qsizetype SequenceLength(QByteArrayView bytes, qsizetype at, char32_t& code) {
  const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  qsizetype length = 0;
  char32_t least = 0;
  // The leads 0xC0, 0xC1 and 0xF5..0xFF never start a valid sequence and fall to the else branch.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (qsizetype i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Rejects overlong forms (E0 80 80 yields 0, below 0x800), values past U+10FFFF and encoded
  // surrogates, so valid input can never produce a kept-byte surrogate.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

QString ReplaceExtension(const QString& path, const QString& suffix) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  const QString base = dot < 0 ? name : name.left(dot);
  // Example: "dir.v2/scene.tar" with ".html" gives "dir.v2/scene.html", because only the file name
  // is searched for the dot.
  return path.left(path.size() - name.size()) + base + suffix;
}

bool HasPackageExtension(const QString& name) { return name.endsWith(kPackageExtension, Qt::CaseInsensitive); }

QString DecodeFileName(QByteArrayView bytes) {
  QString name;
  name.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    char32_t code = 0;
    const qsizetype length = SequenceLength(bytes, at, code);
    if (length == 0) {
      // Example: a lone byte 0xFF gives U+DCFF, and decoding resumes at the next byte.
      name += QChar(char16_t(kFirstKeptByte - 0x80 + static_cast<unsigned char>(bytes[at])));
      ++at;
      continue;
    }
    name += QString::fromUcs4(&code, 1);
    at += length;
  }
  return name;
}

QByteArray EncodeFileName(QStringView name) {
  QByteArray bytes;
  qsizetype from = 0;  // start of the text not yet encoded
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    const bool pair = QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate();
    if (pair) {
      ++i;
    } else if (c >= kFirstKeptByte && c <= kLastKeptByte) {
      // The text since the last kept byte is converted in one run, so the surrogate pairs inside
      // it stay together.
      bytes += name.mid(from, i - from).toUtf8();
      bytes += char(c - kFirstKeptByte + 0x80);
      from = i + 1;
    }
  }
  return bytes + name.mid(from).toUtf8();
}

QString AbsoluteFileName(const QString& path) {
  if (QDir::isAbsolutePath(path)) return QDir::cleanPath(path);
  char folder[PATH_MAX];
  // getcwd's bytes go through DecodeFileName so that a current folder with non-UTF-8 bytes keeps
  // them; when getcwd fails, QDir::currentPath is used instead.
  const QString current = ::getcwd(folder, sizeof folder) ? DecodeFileName(folder) : QDir::currentPath();
  return QDir::cleanPath(current + u'/' + path);
}

QString ReadableFileName(const QString& name) {
  QString readable = name;
  for (qsizetype i = 0; i < readable.size(); ++i) {
    const char16_t c = readable[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < readable.size() && readable[i + 1].isLowSurrogate())
      ++i;
    else if (c >= kFirstKeptByte && c <= kLastKeptByte)
      readable[i] = QChar::ReplacementCharacter;
  }
  return readable;
}

}  // namespace zorb3d
