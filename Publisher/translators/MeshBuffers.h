#pragma once
// The mesh buffers shared by the readers: positions kept as the texts read until a computation
// replaces them, the converter's element limit, the axis order, normalisation and face normals.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "ModelText.h"
#include "StatusChannels.h"

namespace zorb3d {

using TextTriple = std::array<std::string_view, 3>;
using Vec3 = std::array<double, 3>;

// A progress line of a translation: black, bold when asked.
inline void ReportLine(StatusChannels& status, const QString& text, bool bold = false) {
  status.ReportStatus(text, false, bold, kBlack);
}

// Lines of a translation begin with a word when it stands at their first character.
inline bool BeginsWith(std::string_view line, std::string_view word) { return line.starts_with(word); }

// Refuses a finished list without a triangle, which would make an empty document.
void RequireTriangles(std::size_t triangles, const SourceText& source);

// The converter accepts fewer position values (three per vertex entry) than this.
inline constexpr std::int64_t kMaxPositionValues = 1048575;

// True when the vertex entries exceed the limit; then reports it in red.
bool ExceedsElementLimit(std::size_t vertexEntries, StatusChannels& status);

enum class ModelFormat { Stl, Ply, Obj };

// The three number fields of a position line in the order the reader stores them.
TextTriple OrderAxes(ModelFormat format, bool reverseTriangles, std::string_view f1, std::string_view f2,
                     std::string_view f3);

// Positions as the texts read; values are parsed on first use. A computed value replaces the
// texts of its entry by its formatted text.
class PositionList {
 public:
  explicit PositionList(const SourceText& source) : source_(&source) {}

  void Reserve(std::size_t count) { texts_.reserve(count); }
  void Append(const TextTriple& texts) { texts_.push_back(texts); }
  // The index of an entry with the same texts, appended when there is none yet.
  std::uint32_t Intern(const TextTriple& texts);
  std::size_t Size() const { return texts_.size(); }
  const TextTriple& Texts(std::size_t i) const { return texts_[i]; }

  // The parsed value of entry i; throws an Error naming the line when a text is not a number.
  const Vec3& Value(std::size_t i);
  // Replaces entry i by a computed value, written in the general number format from now on.
  void SetComputed(std::size_t i, const Vec3& value);
  bool IsComputed(std::size_t i) const { return i < states_.size() && states_[i] == kComputed; }
  // Frees the parsed values and the lookup table once only the texts are needed (for writing).
  void ReleaseWorkingData() {
    values_ = {};
    states_ = {};
    internSlots_ = {};
  }
  const SourceText& Source() const { return *source_; }

 private:
  enum State : std::uint8_t { kText, kParsed, kComputed };
  void EnsureStates();
  std::string_view Store(double value);

  const SourceText* source_;
  std::vector<TextTriple> texts_;
  std::vector<Vec3> values_;
  std::vector<std::uint8_t> states_;
  std::vector<std::uint32_t> internSlots_;          // open addressing: entry index + 1, 0 when free
  std::vector<std::unique_ptr<char[]>> formatted_;  // blocks holding the computed texts
  std::size_t formattedUsed_ = 0;
};

// A loaded model and the positions read from it; not copied, since the texts view into the file.
struct ModelText {
  explicit ModelText(SourceText loaded) : source(std::move(loaded)) {}
  ModelText(const ModelText&) = delete;
  ModelText& operator=(const ModelText&) = delete;

  SourceText source;
  PositionList positions{source};
};

// The plain triangle list: vertex entry k is position Corner(k). Without corners the positions
// themselves are the list (entries 3k, 3k+1, 3k+2 make triangle k).
struct TriangleList {
  PositionList* positions;
  const std::vector<std::uint32_t>* corners = nullptr;

  std::size_t VertexCount() const { return corners ? corners->size() : positions->Size(); }
  std::size_t Corner(std::size_t k) const { return corners ? (*corners)[k] : k; }
};

// Scales and centres the triangle list into the cube from -1 to 1, reporting the step.
// Throws an Error for an empty list, a scale of 0 or values that leave the double range.
void NormalizeMesh(TriangleList mesh, StatusChannels& status);

// One normal per complete triangle of the list, reported when done.
std::vector<Vec3> AddFaceNormals(TriangleList mesh, StatusChannels& status);

}  // namespace zorb3d
