/*
 * Decides whether a file is a usable scene package, answering with a refusal line or an empty
 * string. PackageRefusal reads the file within a byte limit. CheckPackageBytes then either gunzips
 * and untars it or takes bare JSON as scene.gltf. ReadJson parses scene.gltf within depth and
 * value limits, and SceneCheck walks buffers, images, meshes and the node tree the way the
 * runtime's loader reads them. Failed checks throw a Refusal, which PackageRefusal catches and
 * returns as its text. JsString and JsNumber reproduce JavaScript's string forms, so values in
 * messages print as the runtime would print them.
 */
#include "PackageCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "FileNames.h"
#include "ReplacingFile.h"

namespace zorb3d {
namespace {

using nlohmann::json;
using Bytes = std::span<const std::uint8_t>;
using Value = const json*;  // nullptr: the scene leaves it out
using Matrix = std::array<float, 16>;
using Items = json::array_t;

// Gives the free functions a tr() under the PackageCheck translation context, the same context the
// kKinds strings are marked with.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(PackageCheck)
};

constexpr std::size_t kTarBlock = 512;
// Ceiling on count times element size for one accessor (256 MiB), checked before any of its bytes
// are read.
constexpr double kMaxAccessorBytes = 256.0 * 1024 * 1024;
// Total Visit calls across the whole scene walk; with kMaxNodeDepth it turns cyclic or very deep
// children lists into a refusal instead of endless recursion.
constexpr int kMaxNodeVisits = 100000;
constexpr int kMaxNodeDepth = 256;
// Nesting level past which the JSON parse callback refuses the scene.
constexpr int kMaxJsonDepth = 1000;
// The only component type taken for positions and normals; Accessor::Component also reads any type
// it does not list as a 4-byte float.
constexpr int kFloat = 5126;

// The line that refuses the package.
struct Refusal {
  QString line;
};

// Both never return, so a failed check can end a function with one call; Damaged nests its reason
// under a second prefix, giving "Not a Scene Package: the package scene is damaged: …".
[[noreturn]] void Refuse(const QString& reason) { throw Refusal{Texts::tr("Not a Scene Package: %1").arg(reason)}; }
[[noreturn]] void Damaged(const QString& reason) { Refuse(Texts::tr("the package scene is damaged: %1").arg(reason)); }

// Integer division rounds down, so a limit of 1.5 MiB shows as 1.
QString Mebibytes(qint64 bytes) { return QString::number(bytes / (1024 * 1024)); }

// The length of the well-formed UTF-8 sequence at `i`, 0 when it is ill-formed; `skip` is then
// how many of its bytes a decoder replaces by one U+FFFD (the longest ill-formed start).
std::size_t Utf8Sequence(Bytes bytes, std::size_t i, std::size_t& skip) {
  const std::uint8_t lead = bytes[i];
  skip = 1;
  if (lead < 0x80) return 1;
  std::size_t needed = 0;
  std::uint8_t lower = 0x80, upper = 0xBF;
  // C0 and C1 would only start overlong two-byte forms, so two-byte leads begin at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    // E0 needs a second byte of at least A0 to rule out overlong forms; ED caps it at 9F so the
    // surrogates U+D800..DFFF count as ill-formed.
    if (lead == 0xE0) lower = 0xA0;
    if (lead == 0xED) upper = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    // F0 needs a second byte of at least 90 against overlong forms; F4 caps it at 8F so nothing
    // passes U+10FFFF.
    if (lead == 0xF0) lower = 0x90;
    if (lead == 0xF4) upper = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k <= needed; ++k) {
    const std::size_t at = i + k;
    // Only the first continuation byte has the narrowed range; later ones may be any of 80..BF.
    // Running off the end of the span is also ill-formed.
    if (at >= bytes.size() || bytes[at] < (k == 1 ? lower : 0x80) || bytes[at] > (k == 1 ? upper : 0xBF)) return 0;
    // skip grows with each accepted continuation byte. For E2 82 followed by 41 the result is
    // length 0 and skip 2: both bytes become one U+FFFD and decoding resumes at 41.
    skip = k + 1;
  }
  return needed + 1;
}

// True only when every sequence is well formed; an empty span counts as UTF-8.
bool IsUtf8(Bytes bytes) {
  std::size_t skip = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8Sequence(bytes, i, skip);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// Text as the runtime's TextDecoder makes it: UTF-8 with each ill-formed start as U+FFFD, a
// leading byte order mark dropped.
std::string DecodeUtf8(Bytes bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t skip = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8Sequence(bytes, i, skip);
    if (length == 0) {
      // U+FFFD written as UTF-8, replacing the skip bytes of the ill-formed start.
      text += "\xEF\xBF\xBD";
      i += skip;
    } else {
      text.append(reinterpret_cast<const char*>(bytes.data() + i), length);
      i += length;
    }
  }
  // The mark is looked for after decoding and only at the very start; a mark later in the text
  // stays.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

// JavaScript's String(number).
QString JsNumber(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  if (value == 0) return QStringLiteral("0");
  std::array<char, 64> buffer{};
  // to_chars in scientific format with no precision gives the shortest digits that read back to
  // the same double, which are the digits JavaScript prints.
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific);
  const std::string scientific(buffer.data(), written.ptr);  // shortest digits: "d.ddde+XX"
  const std::size_t e = scientific.find('e');
  std::string digits = scientific.substr(0, e);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  // k is the digit count and n the decimal exponent plus one. For 1234.5 the text is "1.2345e+03",
  // digits "12345", k 5 and n 4.
  const int k = int(digits.size());
  const int n = std::stoi(scientific.substr(e + 1)) + 1;
  std::string out;
  // Whole numbers below 1e21: 1000 has digits "1", k 1 and n 4, so three zeros are appended.
  if (k <= n && n <= 21) {
    out = digits + std::string(n - k, '0');
  } else if (0 < n && n <= 21) {
    out = digits.substr(0, n) + '.' + digits.substr(n);
  } else if (-6 < n && n <= 0) {
    out = "0." + std::string(-n, '0') + digits;
  } else {
    out = digits.substr(0, 1) + (k > 1 ? '.' + digits.substr(1) : std::string()) + 'e' + (n - 1 >= 0 ? '+' : '-') +
          std::to_string(std::abs(n - 1));
  }
  return QString::fromStdString((value < 0 ? "-" : "") + out);
}

// get<double> converts any of the JSON library's signed, unsigned or floating number kinds.
double Number(const json& value) { return value.get<double>(); }

// JavaScript's String(value) of a JSON value; "undefined" for one left out.
QString JsString(Value value) {
  if (!value) return QStringLiteral("undefined");
  switch (value->type()) {
    case json::value_t::string:
      return QString::fromStdString(value->get_ref<const std::string&>());
    case json::value_t::boolean:
      return value->get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case json::value_t::null:
      return QStringLiteral("null");
    case json::value_t::array: {
      QStringList items;
      // Null items print as empty text, so [1,null,2] gives "1,,2"; nested arrays join with commas
      // as well.
      for (const json& item : *value) items << (item.is_null() ? QString() : JsString(&item));
      return items.join(u',');
    }
    case json::value_t::object:
      return QStringLiteral("[object Object]");
    default:
      // Numbers go through JsNumber; any other kind gives empty text.
      return value->is_number() ? JsNumber(Number(*value)) : QString();
  }
}

// Looks a key up only on objects. On any other value, or when the key is absent, it returns
// nullptr, which the checks treat as left out.
Value Get(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// A JSON number that is finite, whole and not negative: 2 and 2.0 count, while 2.5, -1 and the
// string "2" do not.
bool IsIndex(Value value) {
  if (!value || !value->is_number()) return false;
  const double number = Number(*value);
  return std::isfinite(number) && std::trunc(number) == number && number >= 0;
}

bool IsFiniteNumber(Value value) { return value && value->is_number() && std::isfinite(Number(*value)); }

// The float a Float32Array keeps of the number: too large ones become infinite.
float ToFloat(double value) {
  // At or beyond the midpoint between FLT_MAX and 2^128, rounding to nearest gives infinity. Below
  // it, the clamp keeps the cast within float's range, so the result is at most FLT_MAX.
  constexpr double kOverflow = 0x1.ffffffp127;  // halfway between the largest float and 2^128
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (std::fabs(value) >= kOverflow) return value > 0 ? kInfinity : -kInfinity;
  return static_cast<float>(std::clamp(value, double(-FLT_MAX), double(FLT_MAX)));
}

// Copies sizeof(T) bytes starting at `at` into a value, with no alignment needed; the caller must
// keep at + sizeof(T) within the span.
template <typename T>
T Load(Bytes bytes, std::size_t at) {
  std::array<std::uint8_t, sizeof(T)> raw{};
  std::copy_n(bytes.begin() + std::ptrdiff_t(at), sizeof(T), raw.begin());
  return std::bit_cast<T>(raw);  // little-endian, as typed arrays on every platform we run on
}

// --- archive.js ---------------------------------------------------------------------------------

std::vector<std::uint8_t> Gunzip(Bytes packed, qint64 limit, const QString& path) {
  // Inflates the whole gzip stream into memory, refusing as soon as the output would pass `limit`.
  z_stream stream{};
  // 16 + MAX_WBITS makes zlib expect a gzip header and trailer rather than a bare zlib stream.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw std::bad_alloc();
  // Ends the inflate state on every way out, including the refusals thrown below.
  struct End {
    z_stream* stream;
    ~End() { inflateEnd(stream); }
  } end{&stream};
  const auto notGzip = [] { Refuse(Texts::tr("the package is not a valid gzip archive")); };
  std::vector<std::uint8_t> out;
  std::array<std::uint8_t, 1 << 16> piece{};
  std::size_t given = 0;
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    if (stream.avail_in == 0 && given < packed.size()) {
      // avail_in is a uInt, so input is handed to zlib in pieces of at most 1 GiB.
      const std::size_t size = std::min<std::size_t>(packed.size() - given, 1u << 30);
      stream.next_in = const_cast<Bytef*>(packed.data() + given);
      stream.avail_in = uInt(size);
      given += size;
    }
    stream.next_out = piece.data();
    stream.avail_out = uInt(piece.size());
    result = inflate(&stream, Z_NO_FLUSH);
    if (result == Z_MEM_ERROR) throw std::bad_alloc();
    // Z_BUF_ERROR alone only means no progress this round; every other error code refuses the
    // file.
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) notGzip();
    const std::size_t produced = piece.size() - stream.avail_out;
    // No output together with no progress means the input ran out before the stream's end.
    if (produced == 0 && result == Z_BUF_ERROR) notGzip();  // cut short
    // Checked before appending, so out never holds more than limit bytes.
    if (qint64(out.size() + produced) > limit)
      throw Refusal{
          Texts::tr("Cannot check %1: it unpacks to more than %2 MiB").arg(ReadableFileName(path), Mebibytes(limit))};
    // Capacity doubles, starting at no less than 1 MiB, but never grows past limit.
    if (out.capacity() < out.size() + produced)
      out.reserve(std::min<std::size_t>(std::max<std::size_t>(out.capacity() * 2, 1 << 20), std::size_t(limit)));
    out.insert(out.end(), piece.begin(), piece.begin() + std::ptrdiff_t(produced));
  }
  // Input zlib never reached, or left unread after the stream end, refuses the file.
  if (stream.avail_in != 0 || given != packed.size()) notGzip();  // bytes after the gzip stream
  return out;
}

// The characters JavaScript's trim removes: tab through carriage return, space, no-break space,
// the Unicode space separators, the line and paragraph separators and the byte order mark.
bool JsSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// A header field's text: its bytes up to the first NUL, decoded.
std::string FieldText(Bytes header, std::size_t start, std::size_t length) {
  // The field ends at its first NUL or at its fixed length; a name filling all 100 bytes has no
  // NUL and is taken whole.
  const Bytes field = header.subspan(start, length);
  const auto end = std::find(field.begin(), field.end(), std::uint8_t(0));
  return DecodeUtf8(field.first(std::size_t(end - field.begin())));
}

// parseInt(text.trim() || '0', 8) of a size field; refuses what is not a size.
quint64 OctalField(Bytes header, std::size_t start, std::size_t length) {
  const QString text = QString::fromStdString(FieldText(header, start, length));
  // Trims JavaScript white space from both ends before parsing.
  qsizetype i = 0, last = text.size();
  while (i < last && JsSpace(text[i].unicode())) ++i;
  while (last > i && JsSpace(text[last - 1].unicode())) --last;
  // A blank or all-space field reads as 0, like parseInt('0', 8).
  if (i == last) return 0;
  const auto at = [&](qsizetype k) { return int(text[k].unicode()); };
  bool negative = false;
  // A sign is read as parseInt reads one; a minus sign passes only with a zero value such as "-0".
  if (at(i) == '+' || at(i) == '-') negative = at(i++) == '-';
  double value = 0;
  qsizetype digits = 0;
  // Reads octal digits up to the first other character, so "644" is 420 and "17x" is 15. Summing
  // in double keeps a long field from wrapping.
  for (; i < last && at(i) >= '0' && at(i) <= '7'; ++i, ++digits) value = value * 8 + (at(i) - '0');
  // No leading octal digit, or a negative size, refuses the archive.
  if (digits == 0 || (negative && value != 0)) Refuse(Texts::tr("the package archive is damaged"));
  return quint64(value);
}

using Files = std::map<std::string, Bytes>;

// The regular files of a tar archive by path, as the runtime's untar finds them.
Files Untar(Bytes tar) {
  Files files;
  std::size_t offset = 0;
  // Steps through 512-byte headers; a trailing partial block is ignored.
  while (offset + kTarBlock <= tar.size()) {
    const Bytes header = tar.subspan(offset, kTarBlock);
    // An all-zero header ends the archive, and nothing after it is read.
    if (std::all_of(header.begin(), header.end(), [](std::uint8_t b) { return b == 0; })) break;
    std::string name = FieldText(header, 0, 100);
    const std::string prefix = FieldText(header, 345, 155);
    // The ustar prefix field at 345 is joined to the name with a slash.
    if (!prefix.empty()) name = prefix + '/' + name;
    // The size sits at 124 and the type flag at 156 in the tar header.
    const quint64 size = OctalField(header, 124, 12);
    const std::uint8_t type = header[156];
    const std::size_t start = offset + kTarBlock;
    // Compares against the bytes left after the header, so a huge size cannot make the sum with
    // start wrap.
    if (size > tar.size() - start) Refuse(Texts::tr("the package archive is cut short"));
    // Only regular files are kept, type '0' or the older NUL flag; other entries are skipped, but
    // their data is still stepped over.
    if (type == '0' || type == 0) {
      // One leading "./" is dropped, so "./scene.gltf" is found as "scene.gltf". A later entry
      // with the same name replaces an earlier one.
      if (name.starts_with("./")) name.erase(0, 2);
      if (name != "__proto__") files[name] = tar.subspan(start, size);  // that name sets no file in JavaScript
    }
    // Data is padded to whole blocks: a 700-byte file takes two blocks, so the next header is at
    // start + 1024.
    offset = start + (size + kTarBlock - 1) / kTarBlock * kTarBlock;
  }
  return files;
}

// --- gltf.js ------------------------------------------------------------------------------------

// atob(): forgiving base64; nullopt when the text is not base64.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
  std::string data;
  data.reserve(text.size());
  // Strips ASCII white space anywhere in the text before decoding.
  for (const char c : text)
    if (c != '\t' && c != '\n' && c != '\f' && c != '\r' && c != ' ') data += c;
  // Up to two trailing '=' are dropped, but only when the length is a multiple of four; "QQ=="
  // becomes "QQ".
  if (data.size() % 4 == 0 && data.ends_with('=')) data.resize(data.size() - (data.ends_with("==") ? 2 : 1));
  // One leftover character cannot make a byte; an '=' left anywhere else fails as an unknown
  // character below.
  if (data.size() % 4 == 1) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(data.size() / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : data) {
    int six;
    // Maps each character to its 6-bit value in the standard base64 alphabet.
    if (c >= 'A' && c <= 'Z')
      six = c - 'A';
    else if (c >= 'a' && c <= 'z')
      six = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      six = c - '0' + 52;
    else if (c == '+')
      six = 62;
    else if (c == '/')
      six = 63;
    else
      return std::nullopt;
    // Every four characters carry 24 bits, emitted as three bytes.
    bits = (bits << 6) | std::uint32_t(six);
    if (++count == 4) {
      bytes.push_back(std::uint8_t(bits >> 16));
      bytes.push_back(std::uint8_t(bits >> 8));
      bytes.push_back(std::uint8_t(bits));
      bits = 0;
      count = 0;
    }
  }
  // Three leftover characters carry 18 bits, giving two bytes with the last 2 bits dropped. Two
  // carry 12 bits, giving one byte with 4 dropped. "QQ" gives the single byte 0x41.
  if (count == 3) {
    bytes.push_back(std::uint8_t(bits >> 10));
    bytes.push_back(std::uint8_t(bits >> 2));
  } else if (count == 2) {
    bytes.push_back(std::uint8_t(bits >> 4));
  }
  return bytes;
}

// Either letter case is accepted; -1 marks a character that is not a hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// decodeURIComponent(); nullopt where it throws.
std::optional<std::string> DecodeUriComponent(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  const auto escaped = [&](std::size_t at) -> int {
    // An escape needs the '%' and both hex digits within the text.
    if (at + 2 >= text.size() || text[at] != '%') return -1;
    const int high = HexDigit(text[at + 1]), low = HexDigit(text[at + 2]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
  };
  while (i < text.size()) {
    if (text[i] != '%') {
      out += text[i++];
      continue;
    }
    const int lead = escaped(i);
    if (lead < 0) return std::nullopt;
    i += 3;
    // Single-byte escapes decode directly; "%25" becomes '%', which is not read again as an
    // escape.
    if (lead < 0x80) {
      out += char(lead);
      continue;
    }
    // The lead byte sets how many escaped bytes follow; 80..BF and F8 and above cannot lead.
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead >= 0xF8) return std::nullopt;
    std::vector<std::uint8_t> octets{std::uint8_t(lead)};
    for (int k = 1; k < length; ++k, i += 3) {
      const int next = escaped(i);
      // Every following escape must be a continuation byte 80..BF.
      if (next < 0 || (next & 0xC0) != 0x80) return std::nullopt;
      octets.push_back(std::uint8_t(next));
    }
    std::size_t skip = 0;
    // Overlong forms and surrogates, such as "%C0%80" or "%ED%A0%80", fail here as well.
    if (Utf8Sequence(octets, 0, skip) != octets.size()) return std::nullopt;  // not one code point
    out.append(octets.begin(), octets.end());
  }
  return out;
}

// The finite numbers of a list of `count`, or the fallback when it is left out.
std::vector<double> Numbers(Value value, std::size_t count, const QString& what, std::vector<double> fallback) {
  // A left-out value gives the fallback. A given one must be an array of exactly count finite
  // numbers, or the scene is damaged.
  if (!value) return fallback;
  const bool valid = value->is_array() && value->size() == count &&
                     std::all_of(value->begin(), value->end(), [](const json& n) { return IsFiniteNumber(&n); });
  if (!valid) Damaged(Texts::tr("%1 is not %2 numbers").arg(what, QString::number(count)));
  std::vector<double> numbers;
  for (const json& n : *value) numbers.push_back(Number(n));
  return numbers;
}

// A left-out value passes; a given one must be a finite number.
void CheckNumber(Value value, const QString& what) {
  if (value && !IsFiniteNumber(value)) Damaged(Texts::tr("%1 is not a number").arg(what));
}

// An accessor's values where they lie: element i at data[i * stride].
struct Accessor {
  // Kept as the JSON's number; ReadAccessor has checked it is whole and at least 1.
  double count = 0;
  // Components times bytes per component: VEC3 of 4-byte floats is 12.
  std::size_t elementSize = 0;
  // Bytes from one element's start to the next; for a single element it equals elementSize.
  std::size_t stride = 0;
  Bytes data;  // empty: the values are zeros
  int componentType = 0;

  // Reads one component widened to double: 5121 as one byte, 5123 and 5125 as unsigned 2- and
  // 4-byte values, anything else as a 4-byte float. ReadAccessor has checked that the last element
  // ends inside data.
  double Component(std::size_t element, std::size_t component) const {
    if (data.empty()) return 0;
    const std::size_t at = element * stride;
    switch (componentType) {
      case 5121:
        return data[at + component];
      case 5123:
        return Load<std::uint16_t>(data, at + 2 * component);
      case 5125:
        return Load<std::uint32_t>(data, at + 4 * component);
      default:
        return Load<float>(data, at + 4 * component);
    }
  }
};

// Kinds named in missing-object messages, translated only when shown; callers pick them by
// position, so their order matters.
const char* const kKinds[] = {
    QT_TRANSLATE_NOOP("PackageCheck", "accessor"), QT_TRANSLATE_NOOP("PackageCheck", "buffer view"),
    QT_TRANSLATE_NOOP("PackageCheck", "material"), QT_TRANSLATE_NOOP("PackageCheck", "texture"),
    QT_TRANSLATE_NOOP("PackageCheck", "sampler"),  QT_TRANSLATE_NOOP("PackageCheck", "image"),
    QT_TRANSLATE_NOOP("PackageCheck", "node"),     QT_TRANSLATE_NOOP("PackageCheck", "scene"),
    QT_TRANSLATE_NOOP("PackageCheck", "buffer"),   QT_TRANSLATE_NOOP("PackageCheck", "mesh"),
};

// The index prints as JavaScript would, so a left-out index reads "undefined".
[[noreturn]] void Missing(const char* kind, Value index) {
  Damaged(Texts::tr("%1 %2 is missing").arg(Texts::tr(kind), JsString(index)));
}

// Reads the scene as gltf.load does, refusing where it fails.
class SceneCheck {
 public:
  // Keeps references only: the JSON and the file map must outlive the check.
  SceneCheck(const json& gltf, const Files& files) : gltf_(gltf), files_(files) {}

  // Order matters. Buffers and images are read first, so ReadAccessor and Material can index
  // buffers_ and images_. Meshes come next, so Visit can consult meshDraws_. The scene walk comes
  // last and sets drawn_.
  void Run() {
    const Items& buffers = List(Get(gltf_, "buffers"), QStringLiteral("buffers"));
    for (std::size_t i = 0; i < buffers.size(); ++i) {
      const QString what = Texts::tr("buffer %1").arg(i);
      if (!buffers[i].is_object()) Damaged(Texts::tr("%1 is not an object").arg(what));
      // Every buffer must name a package file or a base64 data URI, and its bytes are kept for
      // accessors.
      buffers_.push_back(Resource(Get(buffers[i], "uri"), what, true));
    }
    const Items& images = List(Get(gltf_, "images"), QStringLiteral("images"));
    for (std::size_t i = 0; i < images.size(); ++i) {
      const QString what = Texts::tr("image %1").arg(i);
      if (!images[i].is_object()) Damaged(Texts::tr("%1 is not an object").arg(what));
      const Value uri = Get(images[i], "uri");
      // An image without a uri is accepted and counts as having no file.
      if (uri) Resource(uri, what, false);
      // An image with a file counts as decoded: the runtime then reads its texture coordinates.
      images_.push_back(uri != nullptr);
    }
    const Items& meshes = List(Get(gltf_, "meshes"), QStringLiteral("meshes"));
    for (std::size_t m = 0; m < meshes.size(); ++m) {
      const Value primitives = Get(meshes[m], "primitives");
      // A mesh that is not an object also lands here, since Get then returns nullptr.
      if (!primitives || !primitives->is_array()) Damaged(Texts::tr("mesh %1 has no primitives").arg(m));
      bool draws = false;
      // Primitive is called before the || so every primitive is checked, even after one is found
      // to draw.
      for (std::size_t i = 0; i < primitives->size(); ++i)
        draws = Primitive((*primitives)[i],
                          Texts::tr("mesh %1 primitive %2").arg(QString::number(m), QString::number(i))) ||
                draws;
      meshDraws_.push_back(draws);
    }
    const Value scene = Get(gltf_, "scene");
    // With scenes but no scene, scene 0 is walked. With neither, no node is visited and the drawn_
    // test below refuses.
    if (Get(gltf_, "scenes") || scene) {
      static const json kFirst = 0;
      const json& root = Entry("scenes", scene ? scene : &kFirst, kKinds[7]);
      Matrix identity{};
      // A column-major identity serves as the parent matrix of the root nodes.
      identity[0] = identity[5] = identity[10] = identity[15] = 1;
      for (const json& node : List(Get(root, "nodes"), Texts::tr("the scene nodes"))) Visit(&node, identity, 0);
    }
    // Fails unless some visited node carries a mesh with a drawn primitive.
    if (!drawn_) Damaged(Texts::tr("it holds no geometry"));
  }

 private:
  // A list the scene may leave out.
  static const Items& List(Value value, const QString& what) {
    // A static empty list, so a left-out list loops zero times and the returned reference stays
    // valid.
    static const Items kNone;
    if (!value) return kNone;
    if (!value->is_array()) Damaged(Texts::tr("%1 is not a list").arg(what));
    return value->get_ref<const Items&>();
  }

  // An object of one of the scene's top-level lists.
  const json& Entry(const char* listName, Value index, const char* kind) const {
    // A left-out list makes every index into it missing.
    const Items& items = List(Get(gltf_, listName), QString::fromLatin1(listName));
    // A non-index, an index past the end, or an entry that is not an object all read as missing;
    // index 3 of a two-item list is missing.
    if (!IsIndex(index) || Number(*index) >= double(items.size())) Missing(kind, index);
    const json& item = items[std::size_t(Number(*index))];
    if (!item.is_object()) Missing(kind, index);
    return item;
  }

  // The bytes a buffer's or image's uri names: a data URI's, or a file of the package.
  Bytes Resource(Value uri, const QString& what, bool keep) {
    // An empty string is refused like a missing uri.
    if (!uri || !uri->is_string() || uri->get_ref<const std::string&>().empty())
      Damaged(Texts::tr("%1 names no file").arg(what));
    const std::string& text = uri->get_ref<const std::string&>();
    // Only base64 data URIs pass: ";base64" must appear before the first comma.
    if (text.starts_with("data:")) {
      const std::size_t comma = text.find(',');
      if (comma == std::string::npos || text.substr(0, comma).find(";base64") == std::string::npos)
        Damaged(Texts::tr("unsupported data URI"));
      std::optional<std::vector<std::uint8_t>> bytes = DecodeBase64(std::string_view(text).substr(comma + 1));
      if (!bytes) Damaged(Texts::tr("a data URI does not hold base64 text"));
      // Images (keep false) only have their payload decoded, not stored.
      if (!keep) return {};
      // decoded_ is a deque, so adding an entry never moves earlier ones and the spans kept in
      // buffers_ stay valid.
      return decoded_.emplace_back(std::move(*bytes));
    }
    // Other uris are percent-decoded, then matched exactly against the untarred paths: "a%20b.bin"
    // finds "a b.bin".
    const std::optional<std::string> name = DecodeUriComponent(text);
    if (!name) Damaged(Texts::tr("%1 names a file badly: %2").arg(what, QString::fromStdString(text)));
    const auto found = files_.find(*name);
    if (found == files_.end()) Damaged(Texts::tr("missing file %1").arg(QString::fromStdString(*name)));
    // The span points into the unpacked tar, which CheckPackageBytes keeps alive for the whole
    // check.
    return found->second;
  }

  // readAccessor: the accessor checked against the component and element types the caller takes.
  Accessor ReadAccessor(Value index, const QString& what, std::initializer_list<int> componentTypes,
                        std::initializer_list<const char*> types) const {
    // Keys are JsString texts, so both 5126 and "5126" find an entry here; takenComponent then
    // accepts only the number.
    static const std::map<QString, std::size_t> kComponentBytes = {
        {QStringLiteral("5120"), 1}, {QStringLiteral("5121"), 1}, {QStringLiteral("5122"), 2},
        {QStringLiteral("5123"), 2}, {QStringLiteral("5125"), 4}, {QStringLiteral("5126"), 4}};
    static const std::map<QString, std::size_t> kComponents = {{QStringLiteral("SCALAR"), 1},
                                                               {QStringLiteral("VEC2"), 2},
                                                               {QStringLiteral("VEC3"), 3},
                                                               {QStringLiteral("VEC4"), 4},
                                                               {QStringLiteral("MAT4"), 16}};
    const json& accessor = Entry("accessors", index, kKinds[0]);
    const Value componentType = Get(accessor, "componentType");
    const Value type = Get(accessor, "type");
    // A left-out type or componentType prints as "undefined" and matches neither map.
    const auto bytes = kComponentBytes.find(JsString(componentType));
    const auto components = kComponents.find(JsString(type));
    if (bytes == kComponentBytes.end() || components == kComponents.end())
      Damaged(Texts::tr("accessor %1 has an unknown type").arg(JsString(index)));
    // componentType and type are present here, since the lookups above found them.
    const bool takenComponent =
        componentType->is_number() && std::any_of(componentTypes.begin(), componentTypes.end(),
                                                  [&](int taken) { return Number(*componentType) == taken; });
    const bool takenType = type->is_string() && std::any_of(types.begin(), types.end(), [&](const char* taken) {
                             return type->get_ref<const std::string&>() == taken;
                           });
    if (!takenComponent || !takenType)
      Damaged(Texts::tr("%1 cannot be %2 of type %3").arg(what, JsString(type), JsString(componentType)));
    const Value count = Get(accessor, "count");
    // count must be a whole number of at least 1.
    if (!IsIndex(count) || Number(*count) == 0)
      Damaged(Texts::tr("accessor %1 has no valid count").arg(JsString(index)));
    Accessor out;
    out.count = Number(*count);
    out.elementSize = components->second * bytes->second;
    out.componentType = int(Number(*componentType));
    // With 3,000,000 VEC3 floats the product is 36,000,000 bytes, under the 256 MiB ceiling.
    if (out.count * double(out.elementSize) > kMaxAccessorBytes)
      Damaged(Texts::tr("accessor %1 is too large").arg(JsString(index)));
    const Value viewIndex = Get(accessor, "bufferView");
    // Without a bufferView, data stays empty and every component reads as 0.
    if (!viewIndex) return out;
    const json& view = Entry("bufferViews", viewIndex, kKinds[1]);
    const Value bufferIndex = Get(view, "buffer");
    // Checked against buffers_, which holds one entry per buffer in the scene.
    if (!IsIndex(bufferIndex) || Number(*bufferIndex) >= double(buffers_.size())) Missing(kKinds[8], bufferIndex);
    const Bytes buffer = buffers_[std::size_t(Number(*bufferIndex))];
    // Offsets left out take their defaults; those given are whole numbers.
    const Value byteOffset = Get(view, "byteOffset"), byteLength = Get(view, "byteLength");
    const Value accessorOffset = Get(accessor, "byteOffset"), byteStride = Get(view, "byteStride");
    // Every given offset, length and stride must be a whole non-negative number; when one is not,
    // the values below fall back to 0 and the check after them refuses.
    bool valid = (!byteOffset || IsIndex(byteOffset)) && (!byteLength || IsIndex(byteLength)) &&
                 (!accessorOffset || IsIndex(accessorOffset)) && (!byteStride || IsIndex(byteStride));
    const double viewStart = byteOffset && valid ? Number(*byteOffset) : 0;
    // A left-out byteLength runs from viewStart to the buffer's end.
    const double viewLength = !valid ? 0 : byteLength ? Number(*byteLength) : double(buffer.size()) - viewStart;
    const double offset = accessorOffset && valid ? Number(*accessorOffset) : 0;
    const double stride = byteStride && valid ? Number(*byteStride) : double(out.elementSize);
    // A stride smaller than one element would make elements overlap.
    if (!valid || viewLength < 0 || stride < double(out.elementSize))
      Damaged(Texts::tr("buffer view %1 has bad offsets").arg(JsString(viewIndex)));
    if (viewStart + viewLength > double(buffer.size()))
      Damaged(Texts::tr("buffer view %1 is beyond its buffer").arg(JsString(viewIndex)));
    // The last element must end inside the view. With offset 0, stride 12, count 3 and element
    // size 12, that is 0 + 24 + 12 = 36 bytes.
    if (offset + stride * (out.count - 1) + double(out.elementSize) > viewLength)
      Damaged(Texts::tr("accessor %1 is beyond its buffer").arg(JsString(index)));
    // With one element the stride never enters a read, so elementSize is kept.
    out.stride = out.count > 1 ? std::size_t(stride) : out.elementSize;
    // data runs from the accessor's first byte to the buffer's end; the checks above bound every
    // read through Component.
    out.data = buffer.subspan(std::size_t(viewStart + offset));
    return out;
  }

  // readPrimitive's checks of one more attribute's accessor.
  void Attribute(const json& attributes, const std::string& name, const QString& what, double vertexCount,
                 std::initializer_list<int> componentTypes, std::initializer_list<const char*> types) const {
    // A left-out attribute passes.
    const Value index = Get(attributes, name.c_str());
    if (!index) return;
    const QString attributeWhat = QStringLiteral("%1 %2").arg(what, QString::fromStdString(name));
    const Accessor values = ReadAccessor(index, attributeWhat, componentTypes, types);
    // Each attribute must hold exactly one value per position.
    if (values.count != vertexCount)
      Damaged(Texts::tr("%1 has %2 %3 values for %4 vertices")
                  .arg(what, JsNumber(values.count), QString::fromStdString(name), JsNumber(vertexCount)));
  }

  // readMaterial: the texture coordinate set the material's texture takes, nullopt without one.
  std::optional<double> Material(Value index) const {
    // Without a material index, an empty object is checked, so every optional part takes its
    // fallback.
    static const json kNone = json::object();
    const json& source = index ? Entry("materials", index, kKinds[2]) : kNone;
    const QString what = Texts::tr("material %1").arg(JsString(index));
    const Value pbr = Get(source, "pbrMetallicRoughness");
    if (pbr && !pbr->is_object()) Damaged(Texts::tr("%1 has bad colours").arg(what));
    const json& colours = pbr ? *pbr : kNone;
    CheckNumber(Get(colours, "roughnessFactor"), Texts::tr("%1 roughness").arg(what));
    // The numbers are discarded; these calls only refuse malformed factors.
    Numbers(Get(colours, "baseColorFactor"), 4, Texts::tr("%1 colour").arg(what), {});
    Numbers(Get(source, "emissiveFactor"), 3, Texts::tr("%1 emission").arg(what), {});
    const Value info = Get(colours, "baseColorTexture");
    if (!info) return std::nullopt;
    if (!info->is_object()) Damaged(Texts::tr("%1 has a bad texture").arg(what));
    // The texture index must name an existing texture object.
    const json& texture = Entry("textures", Get(*info, "index"), kKinds[3]);
    const Value texCoord = Get(*info, "texCoord");
    if (texCoord && !IsIndex(texCoord)) Damaged(Texts::tr("%1 has a bad texture coordinate set").arg(what));
    if (const Value sampler = Get(texture, "sampler")) Entry("samplers", sampler, kKinds[4]);
    const Value image = Get(texture, "source");
    if (!image) return std::nullopt;
    Entry("images", image, kKinds[5]);
    // Entry has already checked the image index, so images_ can be read directly. An image without
    // a file gives no coordinate set.
    if (!images_[std::size_t(Number(*image))]) return std::nullopt;
    // A left-out texCoord means set 0.
    return texCoord ? Number(*texCoord) : 0;
  }

  // readPrimitive: true when the runtime draws the primitive.
  bool Primitive(const json& source, const QString& what) const {
    if (!source.is_object()) Damaged(Texts::tr("%1 is not an object").arg(what));
    const Value mode = Get(source, "mode");
    // mode must be a whole number from 0 to 6. Only 4, or no mode at all, is drawn; any other mode
    // returns false before attributes are read.
    if (mode && (!IsIndex(mode) || Number(*mode) > 6)) Damaged(Texts::tr("%1 has an unknown mode").arg(what));
    if (mode && Number(*mode) != 4) return false;
    const Value attributes = Get(source, "attributes");
    if (attributes && !attributes->is_object()) Damaged(Texts::tr("%1 has bad attributes").arg(what));
    const Value position = attributes ? Get(*attributes, "POSITION") : nullptr;
    // A primitive without POSITION simply draws nothing and is not damage.
    if (!position) return false;
    // Positions must be 4-byte float VEC3s.
    const Accessor positions = ReadAccessor(position, Texts::tr("%1 positions").arg(what), {kFloat}, {"VEC3"});
    const auto vertices = std::size_t(positions.count);
    // Every coordinate must be finite; the zeros of an accessor without a bufferView pass.
    for (std::size_t v = 0; v < vertices; ++v)
      for (std::size_t c = 0; c < 3; ++c)
        if (!std::isfinite(positions.Component(v, c)))
          Damaged(Texts::tr("%1 has a position that is not a finite number").arg(what));
    if (const Value indices = Get(source, "indices")) {
      const Accessor values = ReadAccessor(indices, Texts::tr("%1 indices").arg(what), {5121, 5123, 5125}, {"SCALAR"});
      // Each index must lie below the vertex count: with 4 positions, index 4 refuses.
      for (std::size_t i = 0; i < std::size_t(values.count); ++i)
        if (values.Component(i, 0) >= positions.count) Damaged(Texts::tr("an index beyond its vertices"));
    }
    // The material picks which coordinate set to check: texCoord 1 checks TEXCOORD_1, and no
    // texture checks none.
    const std::optional<double> texCoord = Material(Get(source, "material"));
    Attribute(*attributes, "NORMAL", what, positions.count, {kFloat}, {"VEC3"});
    if (texCoord)
      Attribute(*attributes, "TEXCOORD_" + JsNumber(*texCoord).toStdString(), what, positions.count,
                {kFloat, 5121, 5123}, {"VEC2"});
    // COLOR_0 may be VEC3 or VEC4.
    Attribute(*attributes, "COLOR_0", what, positions.count, {kFloat, 5121, 5123}, {"VEC3", "VEC4"});
    return true;
  }

  // nodeMatrix: the node's matrix as a Float32Array holds it.
  static Matrix NodeMatrix(const json& node, const QString& what) {
    // A given matrix takes precedence, and translation, rotation and scale are then not checked at
    // all.
    Matrix out{};
    if (const Value matrix = Get(node, "matrix")) {
      const std::vector<double> values = Numbers(matrix, 16, Texts::tr("%1 matrix").arg(what), {});
      // Each number is narrowed by ToFloat, so 1e39 becomes infinity.
      std::transform(values.begin(), values.end(), out.begin(), ToFloat);
      return out;
    }
    const std::vector<double> t =
        Numbers(Get(node, "translation"), 3, Texts::tr("%1 translation").arg(what), {0, 0, 0});
    const std::vector<double> q = Numbers(Get(node, "rotation"), 4, Texts::tr("%1 rotation").arg(what), {0, 0, 0, 1});
    const std::vector<double> s = Numbers(Get(node, "scale"), 3, Texts::tr("%1 scale").arg(what), {1, 1, 1});
    // Builds translation times rotation times scale in column-major order: columns 0 to 2 hold the
    // rotated and scaled axes, elements 12 to 14 the translation.
    const double x = q[0], y = q[1], z = q[2], w = q[3];
    // Each column is scaled by one axis. With the default quaternion 0,0,0,1 and scale 1,1,1, the
    // 3x3 part is the identity.
    out[0] = ToFloat((1 - 2 * (y * y + z * z)) * s[0]);
    out[1] = ToFloat(2 * (x * y + z * w) * s[0]);
    out[2] = ToFloat(2 * (x * z - y * w) * s[0]);
    out[4] = ToFloat(2 * (x * y - z * w) * s[1]);
    out[5] = ToFloat((1 - 2 * (x * x + z * z)) * s[1]);
    out[6] = ToFloat(2 * (y * z + x * w) * s[1]);
    out[8] = ToFloat(2 * (x * z + y * w) * s[2]);
    out[9] = ToFloat(2 * (y * z - x * w) * s[2]);
    out[10] = ToFloat((1 - 2 * (x * x + y * y)) * s[2]);
    out[12] = ToFloat(t[0]);
    out[13] = ToFloat(t[1]);
    out[14] = ToFloat(t[2]);
    out[15] = 1;
    return out;
  }

  // Column-major product a·b: the cell at column c and row r sums a[k][r]·b[c][k] in double, then
  // ToFloat narrows it.
  static Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix out{};
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 4; ++row) {
        double sum = 0;
        for (int k = 0; k < 4; ++k) sum += double(a[k * 4 + row]) * double(b[column * 4 + k]);
        out[column * 4 + row] = ToFloat(sum);
      }
    }
    return out;
  }

  // Whether the matrix places finite points finitely: transformPoint reads all but the last row,
  // and with those finite its sums of float products stay finite.
  static bool PlacesFinitely(const Matrix& m) {
    // Indices 3, 7, 11 and 15 form the bottom row in column-major order and are skipped.
    for (int i = 0; i < 16; ++i)
      if (i % 4 != 3 && !std::isfinite(m[i])) return false;
    return true;
  }

  void Visit(Value index, const Matrix& parent, int depth) {
    // Entry runs first, so a bad index refuses as a missing node before the depth test.
    const json& node = Entry("nodes", index, kKinds[6]);
    // Depth is 0 at the scene's roots. visits_ counts every visit across the whole walk, so a node
    // reached through two parents counts twice.
    if (depth > kMaxNodeDepth || ++visits_ > kMaxNodeVisits) Damaged(Texts::tr("bad node hierarchy"));
    const QString what = Texts::tr("node %1").arg(JsString(index));
    // Parent times local, so the matrix holds every ancestor's transform.
    const Matrix matrix = Multiply(parent, NodeMatrix(node, what));
    const Value mesh = Get(node, "mesh");
    // mesh must index meshDraws_, which Run filled with one entry per mesh.
    if (mesh && (!IsIndex(mesh) || Number(*mesh) >= double(meshDraws_.size()))) Missing(kKinds[9], mesh);
    if (mesh && meshDraws_[std::size_t(Number(*mesh))]) {
      drawn_ = true;
      // Finite placement is required only of nodes whose mesh draws.
      if (!PlacesFinitely(matrix))
        Damaged(Texts::tr("node %1 places its mesh at no finite position").arg(JsString(index)));
    }
    // Each child gets this node's matrix and depth + 1.
    for (const json& child : List(Get(node, "children"), Texts::tr("node %1 children").arg(JsString(index))))
      Visit(&child, matrix, depth + 1);
  }

  // References into the caller's JSON and files; SceneCheck owns neither.
  const json& gltf_;
  const Files& files_;
  // One span per buffer entry, in order, indexed by a buffer view's buffer.
  std::vector<Bytes> buffers_;
  std::deque<std::vector<std::uint8_t>> decoded_;  // the bytes of data URIs
  std::vector<bool> images_;                       // the image has a file
  std::vector<bool> meshDraws_;                    // the mesh has a primitive the runtime draws
  // Counted over the whole scene walk against kMaxNodeVisits.
  int visits_ = 0;
  bool drawn_ = false;
};

// readJson: the scene JSON as the runtime parses it, within the limits.
json ReadJson(const Files& files, const PackageLimits& limits, const QString& path) {
  // scene.gltf must sit at the top of the package, after any "./" is dropped.
  const auto found = files.find("scene.gltf");
  if (found == files.end()) Damaged(Texts::tr("no scene.gltf"));
  const Bytes bytes = found->second;
  qint64 values = 0;
  // Runs at each parse event. depth is the parser's nesting level, and keys and closing brackets
  // do not count toward sceneValues.
  const json::parser_callback_t bounded = [&](int depth, json::parse_event_t event, json&) {
    // A Refusal is not a json::exception, so it passes the catch below and reaches PackageRefusal.
    if (depth > kMaxJsonDepth)
      throw Refusal{Texts::tr("Cannot check %1: its scene is nested more than %2 levels deep")
                        .arg(ReadableFileName(path), QString::number(kMaxJsonDepth))};
    if (event != json::parse_event_t::key && event != json::parse_event_t::object_end &&
        event != json::parse_event_t::array_end && ++values > limits.sceneValues)
      throw Refusal{Texts::tr("Cannot check %1: its scene holds more than %2 values")
                        .arg(ReadableFileName(path), QString::number(limits.sceneValues))};
    return true;
  };
  json gltf;
  try {
    // Well-formed UTF-8 is parsed straight from the bytes. Anything else is decoded first, so
    // ill-formed bytes become U+FFFD instead of failing the parse.
    if (IsUtf8(bytes)) {
      gltf = json::parse(bytes.begin(), bytes.end(), bounded);  // skips a byte order mark too
    } else {
      const std::string text = DecodeUtf8(bytes);
      gltf = json::parse(text, bounded);
    }
  } catch (const json::exception&) {
    Refuse(Texts::tr("the package scene is not valid JSON"));
  }
  const Value asset = Get(gltf, "asset");
  // version is compared as text: "2.0", or the number 2, passes.
  if (!gltf.is_object() || !asset || !asset->is_object() || !JsString(Get(*asset, "version")).startsWith(u'2'))
    Refuse(Texts::tr("the package scene is not glTF 2.0"));
  return gltf;
}

// A byte-wise white space test for the start of a bare JSON file; 0xA0 counts as space here as
// well.
bool JsSpaceByte(std::uint8_t b) { return (b >= 0x09 && b <= 0x0D) || b == 0x20 || b == 0xA0; }

void CheckPackageBytes(const std::vector<std::uint8_t>& bytes, const PackageLimits& limits, const QString& path) {
  Files files;
  std::vector<std::uint8_t> tar;
  // The gzip magic bytes 1F 8B choose the archive path. Anything else must be bare JSON whose
  // first non-space byte is '{'.
  if (bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B) {
    tar = Gunzip(bytes, limits.unpackedBytes, path);
    // The files map holds spans into tar, which stays alive until the check ends.
    files = Untar(tar);
  } else {
    const auto first = std::find_if_not(bytes.begin(), bytes.end(), JsSpaceByte);
    if (first == bytes.end() || *first != '{') Refuse(Texts::tr("the file is not a scene package"));
    // The file alone becomes scene.gltf, so any uri naming a package file then refuses as missing.
    files.emplace("scene.gltf", Bytes(bytes));
  }
  const json gltf = ReadJson(files, limits, path);
  SceneCheck(gltf, files).Run();
}

// The file's bytes; throws the refusal when it is missing, a folder, unreadable or too large.
std::vector<std::uint8_t> ReadPackageFile(const QString& path, qint64 limit) {
  const QString shown = ReadableFileName(path);
  const auto cannotRead = [&](int error) {
    return Refusal{Texts::tr("Cannot read %1: %2").arg(shown, QString::fromLocal8Bit(filewrite::Reason(error)))};
  };
  // O_NONBLOCK keeps open from waiting on a FIFO or device; fstat below refuses anything that is
  // not a regular file.
  const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file, or a path through a non-folder, gets its own message.
    if (errno == ENOENT || errno == ENOTDIR) throw Refusal{Texts::tr("The package %1 does not exist").arg(shown)};
    throw cannotRead(errno);
  }
  // Closes the descriptor on every way out, including the throws below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw cannotRead(errno);
  if (S_ISDIR(status.st_mode)) throw Refusal{Texts::tr("The package %1 is a folder").arg(shown)};
  if (!S_ISREG(status.st_mode)) throw Refusal{Texts::tr("The package %1 is not a file").arg(shown)};
  std::vector<std::uint8_t> bytes;
  // Reserves the reported size, clamped to 0..limit, so a large reported size cannot reserve past
  // the limit.
  bytes.reserve(std::size_t(std::clamp<qint64>(status.st_size, 0, limit) + 1));
  std::array<std::uint8_t, 1 << 16> piece{};
  for (;;) {
    const ssize_t got = ::read(fd, piece.data(), piece.size());
    // A read interrupted by a signal is retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw cannotRead(errno);
    if (got == 0) break;
    // The limit applies to the bytes actually read, so a file that grows during the read is still
    // capped.
    if (qint64(bytes.size()) + got > limit)
      throw Refusal{Texts::tr("Cannot check %1: it is larger than %2 MiB").arg(shown, Mebibytes(limit))};
    bytes.insert(bytes.end(), piece.begin(), piece.begin() + got);
  }
  return bytes;
}

}  // namespace

// Returns the refusal line, or an empty string when the package passes. packageBytes caps the file
// read, unpackedBytes the gzip output and sceneValues the JSON values; std::bad_alloc is not
// caught here.
QString PackageRefusal(const QString& path, const PackageLimits& limits) {
  try {
    CheckPackageBytes(ReadPackageFile(path, limits.packageBytes), limits, path);
  } catch (const Refusal& refusal) {
    return refusal.line;
  }
  return {};
}

}  // namespace zorb3d
