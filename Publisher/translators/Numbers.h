#pragma once
// Numbers of mesh files: parsed from their texts, and computed ones formatted for the document.
#include <cstdint>
#include <string>
#include <string_view>

namespace zorb3d {

// A decimal number with "." or "," as decimal separator, an optional sign and exponent, and
// surrounding blanks. False for anything else (including "inf", "nan" and values beyond double).
bool ParseNumber(std::string_view text, double& value);

// A whole number in the 32-bit range with an optional sign. False for anything else.
bool ParseWholeNumber(std::string_view text, std::int32_t& value);

// The general format: 15 significant digits without trailing zeros, plain notation for
// magnitudes from 0.0001 up to (not including) 1E15, otherwise scientific ("9E-5", "1.5E20").
std::string FormatNumber(double value);
// The same, appended to `out`.
void AppendNumber(std::string& out, double value);
// The same, written to `out` (room for 24 characters); returns its length.
std::size_t FormatNumberInto(char* out, double value);

}  // namespace zorb3d
