#include "Numbers.h"

#include <locale.h>
#include <stdlib.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace zorb3d {

namespace {

// The "C" locale for the library's conversions: numbers never depend on the user's locale.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kLowestPlainExponent = -3;  // value = 0.d1d2... x 10^e
constexpr int kHighestPlainExponent = 15;

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one point and at least one digit, then an optional exponent with digits.
bool IsDecimalSyntax(std::string_view text) {
  std::size_t i = 0;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i == text.size()) return true;
  if (text[i] != 'e' && text[i] != 'E') return false;
  ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

// Exactly representable powers of ten for the fast path of parsing.
constexpr std::array<double, 23> kExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Plain decimals of up to 15 significant digits with a small exponent: the digits as a whole
// number and one exact division or multiplication by a power of ten, which rounds correctly.
// False when the text needs the general parser (or is not a number).
bool ParseShortDecimal(std::string_view text, double& value) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::uint64_t digits = 0;
  int significant = 0;
  int exponent = 0;
  bool anyDigit = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      anyDigit = true;
      if (digits != 0 || c != '0') ++significant;
      digits = digits * 10 + std::uint64_t(c - '0');
      if (point) --exponent;
      if (significant > 15) return false;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return false;
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return false;
    ++i;
    const bool negativeExponent = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == text.size()) return false;
    int written = 0;
    for (; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9' || written > 4) return false;
      written = written * 10 + (text[i] - '0');
    }
    exponent += negativeExponent ? -written : written;
  }
  if (exponent < -22 || exponent > 22) return false;
  double magnitude = double(digits);
  magnitude = exponent < 0 ? magnitude / kExactPowersOfTen[std::size_t(-exponent)]
                           : magnitude * kExactPowersOfTen[std::size_t(exponent)];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

bool ParseNumber(std::string_view text, double& value) {
  if (ParseShortDecimal(text, value)) return true;
  text = TrimBlanks(text);
  std::array<char, 64> local;
  std::string heap;
  char* buffer = local.data();
  if (text.size() >= local.size()) {
    heap.resize(text.size() + 1);
    buffer = heap.data();
  }
  std::size_t length = 0;
  for (char c : text) buffer[length++] = c == ',' ? '.' : c;
  buffer[length] = '\0';
  std::string_view number(buffer, length);
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  if (!IsDecimalSyntax(number)) return false;
  double magnitude = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
  if (end != number.data() + number.size()) return false;
  if (error == std::errc::result_out_of_range) {
    magnitude = strtod_l(number.data(), nullptr, CLocale());  // tiny values underflow towards zero
    if (!std::isfinite(magnitude)) return false;
  } else if (error != std::errc()) {
    return false;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

bool ParseWholeNumber(std::string_view text, std::int32_t& value) {
  // Up to nine digits cannot overflow: the common case needs no library call.
  if (!text.empty() && text.size() <= 9 && text[0] >= '0' && text[0] <= '9') {
    std::int32_t number = 0;
    for (char c : text) {
      if (c < '0' || c > '9') return false;
      number = number * 10 + (c - '0');
    }
    value = number;
    return true;
  }
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

namespace {

// A positive value as d1.d2d3... x 10^exponent10, with at most 15 significant digits.
struct Decimal {
  std::array<char, 17> digits;
  std::size_t count = 0;
  int exponent10 = 0;
};

// Reads the digits and exponent of to_chars' scientific form ("d.ddde+xx" or "de-xx").
void ReadScientific(std::string_view text, Decimal& decimal) {
  const std::size_t ePosition = text.find('e');
  decimal.count = 0;
  for (std::size_t i = 0; i < ePosition; ++i)
    if (text[i] != '.') decimal.digits[decimal.count++] = text[i];
  std::string_view exponent = text.substr(ePosition + 1);
  if (exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent10);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// 10^0 ... 10^27, each exact in the extended format.
constexpr std::array<long double, 28> kPowersOfTen = [] {
  std::array<long double, 28> powers{};
  long double power = 1;
  for (long double& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// Fast rounding for magnitudes from 1E-12 to 1E14: the value scaled to 15 integer digits in the
// extended format (one rounding, far below the last digit), unless it lies too near a midpoint.
bool RoundScaled(double magnitude, Decimal& decimal) {
  if (!(magnitude >= 1e-12 && magnitude < 1e14)) return false;
  // floor(log10(magnitude)), or one less, from the binary exponent.
  const int binaryExponent = int((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
  int exponent10 = (binaryExponent * 78913) >> 18;
  long double scaled = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int power = kSignificantDigits - 1 - exponent10;
    if (power < 0 || power >= int(kPowersOfTen.size())) return false;
    scaled = static_cast<long double>(magnitude) * kPowersOfTen[std::size_t(power)];
    if (scaled >= 1e15L) {
      ++exponent10;
    } else if (scaled < 1e14L) {
      --exponent10;
    } else {
      break;
    }
  }
  if (scaled < 1e14L || scaled >= 1e15L) return false;
  const auto whole = static_cast<std::uint64_t>(scaled);
  const long double fraction = scaled - static_cast<long double>(whole);
  if (std::abs(fraction - 0.5L) < 1e-3L) return false;
  std::uint64_t digits = whole + (fraction > 0.5L ? 1 : 0);
  if (digits == 1000000000000000ULL) {
    digits = 100000000000000ULL;
    ++exponent10;
  }
  // Fifteen digits: seven from the high part, eight from the low part, two at a time.
  auto high = std::uint32_t(digits / 100000000);
  auto low = std::uint32_t(digits % 100000000);
  for (std::size_t i = 15; i > 7; i -= 2) {
    const std::uint32_t pair = low % 100;
    low /= 100;
    decimal.digits[i - 2] = kDigitPairs[2 * pair];
    decimal.digits[i - 1] = kDigitPairs[2 * pair + 1];
  }
  for (std::size_t i = 7; i > 1; i -= 2) {
    const std::uint32_t pair = high % 100;
    high /= 100;
    decimal.digits[i - 2] = kDigitPairs[2 * pair];
    decimal.digits[i - 1] = kDigitPairs[2 * pair + 1];
  }
  decimal.digits[0] = char('0' + high);
  decimal.count = kSignificantDigits;
  decimal.exponent10 = exponent10;
  return true;
}

// The value rounded to 15 significant digits, exactly as the decimal expansion of the binary
// value rounds (half away from zero).
Decimal RoundToSignificantDigits(double magnitude) {
  Decimal decimal;
  if (!RoundScaled(magnitude, decimal)) {
    std::array<char, 40> text;
    const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific,
                                       kSignificantDigits - 1);
    ReadScientific(std::string_view(text.data(), std::size_t(written.ptr - text.data())), decimal);
  }
  while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0') --decimal.count;
  return decimal;
}

}  // namespace

std::size_t FormatNumberInto(char* out, double value) {
  char* const begin = out;
  const auto append = [&out](std::string_view text) {
    for (char c : text) *out++ = c;
  };
  if (value == 0) {
    *out++ = '0';
    return 1;
  }
  if (!std::isfinite(value)) {
    append(std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF");
    return std::size_t(out - begin);
  }
  const Decimal decimal = RoundToSignificantDigits(std::abs(value));
  const std::string_view digits(decimal.digits.data(), decimal.count);
  const int e = decimal.exponent10 + 1;  // value = 0.dddd x 10^e

  if (value < 0) *out++ = '-';
  if (e >= kLowestPlainExponent && e <= kHighestPlainExponent) {
    if (e <= 0) {
      append("0.");
      for (int i = 0; i < -e; ++i) *out++ = '0';
      append(digits);
    } else if (std::size_t(e) >= digits.size()) {
      append(digits);
      for (std::size_t i = digits.size(); i < std::size_t(e); ++i) *out++ = '0';
    } else {
      append(digits.substr(0, std::size_t(e)));
      *out++ = '.';
      append(digits.substr(std::size_t(e)));
    }
    return std::size_t(out - begin);
  }
  *out++ = digits[0];
  if (digits.size() > 1) {
    *out++ = '.';
    append(digits.substr(1));
  }
  *out++ = 'E';
  out = std::to_chars(out, out + 8, decimal.exponent10).ptr;
  return std::size_t(out - begin);
}

void AppendNumber(std::string& out, double value) {
  std::array<char, 32> text;
  out.append(text.data(), FormatNumberInto(text.data(), value));
}

std::string FormatNumber(double value) {
  std::string text;
  AppendNumber(text, value);
  return text;
}

}  // namespace zorb3d
