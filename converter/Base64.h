#pragma once
// Base64 (RFC 4648, with padding) for data URIs and the page-loadable package script.
#include <cstdint>
#include <span>
#include <string>

namespace o3dconverter {

std::string encodeBase64(std::span<const std::uint8_t> bytes);

}  // namespace o3dconverter
