/*
 * Tests for the number texts: FormatNumber writes a general format of at most 15 significant
 * digits, ParseNumber reads decimal coordinates and ParseWholeNumber reads 32-bit indices. Fixed
 * examples pin the edge cases. ReferenceFormat rebuilds the expected text from printf's exactly
 * rounded digits for a large seeded sample, and a last test repeats parsing and formatting under a
 * German locale.
 */
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "Numbers.h"

using namespace zorb3d;

struct FormatCase {
  double value;
  const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesTheGeneralFormat) { EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text); }

// Plain notation is kept while the decimal exponent lies from -4 to 14: 0.0001 stays plain but
// 0.00009 is 9E-5, and 999999999999999 stays plain but 1e15 is 1E15. Trailing zeros are dropped,
// -0 writes as "0", and 0.1 + 0.2 rounds to "0.3" at 15 digits.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatNumberTest,
    ::testing::Values(FormatCase{0, "0"}, FormatCase{-0.0, "0"}, FormatCase{1, "1"}, FormatCase{-1, "-1"},
                      FormatCase{12.5, "12.5"}, FormatCase{1.0 / 6, "0.166666666666667"},
                      FormatCase{-1.0 / 3, "-0.333333333333333"}, FormatCase{0.5, "0.5"}, FormatCase{0.0001, "0.0001"},
                      FormatCase{0.00009, "9E-5"}, FormatCase{0.00001, "1E-5"}, FormatCase{-0.000123, "-0.000123"},
                      FormatCase{1e15, "1E15"}, FormatCase{999999999999999, "999999999999999"},
                      FormatCase{123456789012345, "123456789012345"}, FormatCase{1.5e20, "1.5E20"},
                      FormatCase{-2.5e-7, "-2.5E-7"}, FormatCase{100, "100"}, FormatCase{0.6, "0.6"},
                      FormatCase{1.23456789012345678, "1.23456789012346"}, FormatCase{0.1 + 0.2, "0.3"}));

struct ParseCase {
  const char* text;
  bool ok;
  double value;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsDecimalNumbers) {
  // value starts at -12345, so a successful parse that never writes is caught. On failure the
  // value is not checked.
  double value = -12345;
  EXPECT_EQ(ParseNumber(GetParam().text, value), GetParam().ok) << GetParam().text;
  if (GetParam().ok) {
    EXPECT_DOUBLE_EQ(value, GetParam().value) << GetParam().text;
  }
}

// A lone comma reads as the decimal point, but "1,000.5" is refused. Surrounding spaces are
// accepted, while inf, nan, hexadecimal and overflow are refused. An underflow such as 1e-400 is
// accepted as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    ::testing::Values(ParseCase{"1", true, 1}, ParseCase{"-2.5", true, -2.5}, ParseCase{"+3", true, 3},
                      ParseCase{"1,5", true, 1.5}, ParseCase{"1.0e+02", true, 100}, ParseCase{"1.5E-3", true, 0.0015},
                      ParseCase{".5", true, 0.5}, ParseCase{"5.", true, 5}, ParseCase{" 7 ", true, 7},
                      ParseCase{"1e-400", true, 0}, ParseCase{"", false, 0}, ParseCase{"abc", false, 0},
                      ParseCase{"1,000.5", false, 0}, ParseCase{"inf", false, 0}, ParseCase{"nan", false, 0},
                      ParseCase{"1e400", false, 0}, ParseCase{"--1", false, 0}, ParseCase{"1e", false, 0},
                      ParseCase{"0x10", false, 0}, ParseCase{"1 2", false, 0}, ParseCase{".", false, 0}));

// The 32-bit range is enforced: 2147483647 is read but 2147483648 is refused. Only one sign is
// allowed, and fractions are refused.
TEST(ParseWholeNumber, ReadsThirtyTwoBitWholeNumbers) {
  const std::vector<std::pair<const char*, std::optional<std::int32_t>>> cases{
      {"0", 0}, {"17", 17}, {"-3", -3},  {"+4", 4},  {"2147483647", 2147483647}, {"2147483648", {}}, {"1.5", {}},
      {"", {}}, {"x", {}},  {"+-1", {}}, {"1/2", {}}};
  for (const auto& [text, expected] : cases) {
    std::int32_t value = 0;
    EXPECT_EQ(ParseWholeNumber(text, value), expected.has_value()) << text;
    if (expected) {
      EXPECT_EQ(value, *expected) << text;
    }
  }
}

namespace {

// The general format built from printf's exactly rounded 15 significant digits.
std::string ReferenceFormat(double value) {
  // -0.0 compares equal to 0, so both signs of zero give "0".
  if (value == 0) return "0";
  char text[64];
  // %.14e of the absolute value gives one digit, a point, 14 digits, 'e' and a signed exponent.
  // The first digit and text[2..15] make the 15 significant digits, and text + 17 is the exponent.
  std::snprintf(text, sizeof text, "%.14e", std::abs(value));
  std::string digits(1, text[0]);
  digits += std::string(text + 2, text + 16);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent10 = std::atoi(text + 17);
  // e is the count of digits before the point. For 12.5, digits is "125" and e is 2, giving
  // "12.5". For 100, digits is "1" and e is 3, so two zeros are appended. For 0.0001, e is -3,
  // giving "0." followed by three zeros and "1".
  const int e = exponent10 + 1;
  std::string out = value < 0 ? "-" : "";
  if (e >= -3 && e <= 15) {
    if (e <= 0) return out + "0." + std::string(std::size_t(-e), '0') + digits;
    if (std::size_t(e) >= digits.size()) return out + digits + std::string(std::size_t(e) - digits.size(), '0');
    return out + digits.substr(0, std::size_t(e)) + "." + digits.substr(std::size_t(e));
  }
  // Outside the plain range the result is one digit, the remaining digits after a point if any,
  // then "E" and the exponent without plus sign or leading zeros, as in "1.5E20".
  out += digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  return out + "E" + std::to_string(exponent10);
}

}  // namespace

TEST(FormatNumber, MatchesExactRoundingOnManyValues) {
  // The fixed seed makes the sample, and any failing value, the same on every run.
  std::mt19937_64 random(20261212);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::vector<double> values;
  for (int i = 0; i < 300000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  // Clearing the sign bit and the lowest exponent bit keeps the exponent field below all ones.
  // Every pattern is therefore a finite, non-negative double, subnormals included.
  for (int i = 0; i < 100000; ++i) values.push_back(std::bit_cast<double>(random() & 0x7fefffffffffffffULL));
  // Values whose shortest form has 16 digits ending in 5: the rounding midpoint.
  for (double v : {0.1234567890123455, 1.000000000000005, 2.675000000000005, 9.999999999999995, 0.9999999999999995})
    values.push_back(v);
  // ASSERT stops at the first mismatch instead of reporting thousands.
  for (double value : values) ASSERT_EQ(FormatNumber(value), ReferenceFormat(value)) << value;
}

TEST(Numbers, DoNotDependOnTheUsersLocale) {
  // The name is copied because later setlocale calls may overwrite the returned string.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "scripts/install-deps generates de_DE.UTF-8";
  const struct {
    const char* text;
    double value;
  } cases[] = {{"2.5e-310", 2.5e-310}, {"-1.75e-320", -1.75e-320}, {"1.5e-400", 0}, {"3.25", 3.25}};
  for (const auto& c : cases) {
    double value = 12345;
    EXPECT_TRUE(ParseNumber(c.text, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  EXPECT_EQ(FormatNumber(0.5), "0.5");
  EXPECT_EQ(FormatNumber(-1234.5678), "-1234.5678");
  // Restores the locale so later tests run under the previous one.
  std::setlocale(LC_ALL, previous.c_str());
}
