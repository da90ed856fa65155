#pragma once
// Facts about the product that several parts write or show.

namespace zorb3d {

// The product's web address: its home page, and the address in documents it writes.
inline constexpr const char kProductWebAddress[] = "https://www.zorb3d.example/";

}  // namespace zorb3d
