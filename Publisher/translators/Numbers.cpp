#include "Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace zorb3d {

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

}  // namespace

bool ParseNumber(std::string_view text, double& value) {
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
    magnitude = std::strtod(number.data(), nullptr);  // tiny values underflow towards zero
    if (!std::isfinite(magnitude)) return false;
  } else if (error != std::errc()) {
    return false;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

bool ParseWholeNumber(std::string_view text, std::int32_t& value) {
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

// The value rounded to 15 significant digits. The shortest representation that reads back as
// the value rounds the same way as the exact binary value, except when it ends exactly on the
// rounding midpoint; only then is the slower exact conversion used.
Decimal RoundToSignificantDigits(double magnitude) {
  std::array<char, 40> text;
  Decimal decimal;
  auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific);
  ReadScientific(std::string_view(text.data(), std::size_t(written.ptr - text.data())), decimal);
  if (decimal.count > std::size_t(kSignificantDigits)) {
    const char next = decimal.digits[kSignificantDigits];
    if (next == '5' && decimal.count == std::size_t(kSignificantDigits) + 1) {
      written = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific,
                              kSignificantDigits - 1);
      ReadScientific(std::string_view(text.data(), std::size_t(written.ptr - text.data())), decimal);
    } else {
      decimal.count = kSignificantDigits;
      if (next >= '5') {
        std::size_t i = decimal.count;
        while (i > 0 && decimal.digits[i - 1] == '9') decimal.digits[--i] = '0';
        if (i == 0) {
          decimal.digits[0] = '1';
          ++decimal.exponent10;
        } else {
          ++decimal.digits[i - 1];
        }
      }
    }
  }
  while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0') --decimal.count;
  return decimal;
}

}  // namespace

std::size_t FormatNumberInto(char* out, double value) {
  char* const begin = out;
  const auto append = [&out](std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    out += text.size();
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
