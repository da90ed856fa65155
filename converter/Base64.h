#pragma once
// Base64 (RFC 4648, with padding) for data URIs and the page-loadable package script.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace o3dconverter {

std::string encodeBase64(std::span<const std::uint8_t> bytes);

// The bytes of base64 text; white space is skipped, padding is optional. Nothing when the text
// holds another character.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

}  // namespace o3dconverter
