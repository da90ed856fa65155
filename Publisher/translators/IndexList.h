#pragma once
// Index triangles of polygon faces (fan triangulation) and their rebuilding into a plain list.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ModelText.h"
#include "StatusChannels.h"

namespace zorb3d {

// The corner index texts of a list of triangles, parsed as they are appended.
class IndexList {
 public:
  // Appends the triangle (c1, c2, c3) read from line `lineIndex`.
  void Append(std::string_view c1, std::string_view c2, std::string_view c3, std::size_t lineIndex);
  std::size_t Size() const { return corners_.size(); }
  void Clear();

  // 0 when some corner's text is exactly "0", else 1.
  int Base() const { return sawZeroText_ ? 0 : 1; }

  // The position of every corner in a list of `elementCount` elements, triangle by triangle,
  // with progress over the triangles. Throws an Error naming the line of a corner that is not a
  // whole number or that addresses no element (negative, relative indices included).
  // `elementName` is a source text of the "IndexList" translation context.
  std::vector<std::uint32_t> Resolve(std::size_t elementCount, const SourceText& source, StatusChannels& status,
                                     const char* elementName) const;

 private:
  struct BadCorner {
    std::size_t triangle;
    std::string_view text;
  };

  std::vector<std::array<std::int32_t, 3>> corners_;
  std::vector<std::uint32_t> lines_;
  bool sawZeroText_ = false;
  std::optional<BadCorner> firstBad_;
};

// Appends the fan triangles (c1, c2, c3), (c1, c3, c4), ... of the corners fields[first..];
// fewer than three corners give none.
template <typename Corners, typename AppendTriangle>
void FanTriangulate(const Corners& fields, std::size_t first, AppendTriangle&& append) {
  for (std::size_t i = first + 2; i < fields.size(); ++i) append(fields[first], fields[i - 1], fields[i]);
}

}  // namespace zorb3d
