#include "Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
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

void AppendNumber(std::string& out, double value) {
  if (value == 0) {
    out += '0';
    return;
  }
  if (!std::isfinite(value)) {
    out += std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
    return;
  }
  // d.dddddddddddddde[+-]x: the digits rounded to 15 significant ones, and the exponent.
  std::array<char, 40> scientific;
  const auto result = std::to_chars(scientific.data(), scientific.data() + scientific.size(), std::abs(value),
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(scientific.data(), std::size_t(result.ptr - scientific.data()));
  const std::size_t ePosition = text.find('e');
  std::string digits;
  digits += text[0];
  digits.append(text.substr(2, ePosition - 2));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string_view exponentText = text.substr(ePosition + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent10 = 0;  // value = d.ddd x 10^exponent10
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent10);
  const int e = exponent10 + 1;  // value = 0.dddd x 10^e

  if (value < 0) out += '-';
  if (e >= kLowestPlainExponent && e <= kHighestPlainExponent) {
    if (e <= 0) {
      out += "0.";
      out.append(std::size_t(-e), '0');
      out += digits;
    } else if (std::size_t(e) >= digits.size()) {
      out += digits;
      out.append(std::size_t(e) - digits.size(), '0');
    } else {
      out.append(digits, 0, std::size_t(e));
      out += '.';
      out.append(digits, std::size_t(e));
    }
    return;
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out.append(digits, 1);
  }
  out += 'E';
  std::array<char, 8> exponentDigits;
  const auto written = std::to_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), exponent10);
  out.append(exponentDigits.data(), written.ptr);
}

std::string FormatNumber(double value) {
  std::string text;
  AppendNumber(text, value);
  return text;
}

}  // namespace zorb3d
