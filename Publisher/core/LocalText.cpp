/*
 * Decodes bytes as UTF-8 while keeping each invalid byte as a private-use character, and encodes
 * such text back to the same bytes. A byte that starts no valid sequence becomes U+F700 plus its
 * value. In practice that is U+F780..U+F7FF, since bytes below 0x80 always decode. EncodeLocalText
 * turns every character in that range back into a byte.
 */
#include "LocalText.h"

namespace zorb3d {
namespace {

constexpr char32_t kEscapeBase = 0xF700;

// Length of the valid UTF-8 sequence at `i` and its code point; 0 when it is not valid.
int ValidSequence(QByteArrayView b, qsizetype i, char32_t& cp) {
  const auto at = [&](qsizetype k) { return static_cast<unsigned char>(b[k]); };
  const unsigned char lead = at(i);
  int length;
  char32_t min;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + length > b.size()) return 0;
  for (int k = 1; k < length; ++k) {
    const unsigned char c = at(i + k);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong forms, values past U+10FFFF and encoded surrogates count as invalid, so their bytes
  // are escaped one by one.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

QString DecodeLocalText(QByteArrayView bytes) {
  QString text;
  text.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size();) {
    char32_t cp = 0;
    const int length = ValidSequence(bytes, i, cp);
    if (length == 0) {
      // Example: the bytes 41 FE give "A" followed by U+F7FE, and encoding that text gives 41 FE
      // again.
      text += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[i])));
      ++i;
      continue;
    }
    if (cp < 0x10000) {
      text += QChar(char16_t(cp));
    } else {
      text += QChar(QChar::highSurrogate(cp));
      text += QChar(QChar::lowSurrogate(cp));
    }
    i += length;
  }
  return text;
}

QByteArray EncodeLocalText(QStringView text) {
  QByteArray out;
  out.reserve(text.size());
  // Characters between escapes are gathered and converted together, so a surrogate pair is never
  // split.
  QString run;  // characters between escaped bytes, encoded together
  auto flush = [&] {
    out += run.toUtf8();
    run.clear();
  };
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
      flush();
      out += char(u - kEscapeBase);
    } else {
      run += c;
    }
  }
  flush();
  return out;
}

}  // namespace zorb3d
