/*
 * Keeps mesh positions as views of the file's number texts and converts them to doubles only when
 * a computation needs them. It also checks, orders, normalises and derives normals for triangle
 * lists. PositionList keeps parallel per-entry vectors (texts, lazily parsed values and a state),
 * a hash table for interning, and blocks holding the texts it formats itself. NormalizeMesh and
 * AddFaceNormals walk a TriangleList and read positions through Value. NormalizeMesh writes its
 * results back with SetComputed, so later writers of Texts see the new numbers.
 */
#include "MeshBuffers.h"

#include <QCoreApplication>
#include <cmath>

#include "Errors.h"
#include "Numbers.h"

namespace zorb3d {

namespace {

// Gives tr() the "MeshBuffers" context, so the messages below are translated under that name.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(MeshBuffers)
};

}  // namespace

bool ExceedsElementLimit(std::size_t vertexEntries, StatusChannels& status) {
  // The product is taken in 64 bits so a large count cannot wrap: 349524 entries give 1048572
  // values and pass, while 349525 give 1048575 and are reported.
  if (std::int64_t(vertexEntries) * 3 < kMaxPositionValues) return false;
  Report(status, Texts::tr("File Elements Exceed Maximum Permitted O3D Converter Elements"), LineStyle::kError);
  return true;
}

void RequireTriangles(std::size_t triangles, const SourceText& source) {
  if (triangles == 0) throw Error(FileProblem(source, Texts::tr("the model holds no triangles")));
}

TextTriple OrderAxes(ModelFormat format, bool reverseTriangles, std::string_view f1, std::string_view f2,
                     std::string_view f3) {
  // PLY swaps the first and third axis by default and keeps the file order when reversing.
  const bool swap = format == ModelFormat::Ply ? !reverseTriangles : reverseTriangles;
  // Only the first and third fields trade places. For Ply without reversing, fields "a", "b", "c"
  // come back as "c", "b", "a"; for Stl or Obj that happens only when reversing.
  return swap ? TextTriple{f3, f2, f1} : TextTriple{f1, f2, f3};
}

void PositionList::EnsureStates() {
  // states_ and values_ follow texts_ lazily, so entries added by Append or Intern since the last
  // call, or after ReleaseWorkingData, are grown here as unparsed texts.
  if (states_.size() == texts_.size()) return;
  states_.resize(texts_.size(), kText);
  values_.resize(texts_.size());
}

const Vec3& PositionList::Value(std::size_t i) {
  EnsureStates();
  // Each entry is parsed at most once; parsed and computed entries return the cached value
  // directly.
  if (states_[i] == kText) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
      const std::string_view text = texts_[i][axis];
      if (!ParseNumber(text, values_[i][axis]))
        throw Error(ProblemAt(*source_, text, Texts::tr("the coordinate %1 is not a number").arg(Quoted(text))));
    }
    // The state changes only after all three axes parsed, so a throw leaves the entry as text.
    states_[i] = kParsed;
  }
  return values_[i];
}

namespace {

// Each block holds 65536 characters of formatted numbers; kLongestNumber is the room reserved per
// number, so one always fits in what is left of a block.
constexpr std::size_t kFormattedBlock = 1 << 16;
constexpr std::size_t kLongestNumber = 24;  // "-1.23456789012345E-308"

// Weights the three field hashes by 31 squared, 31 and 1, so the axis order enters the hash.
std::size_t HashTexts(const TextTriple& texts) {
  const std::hash<std::string_view> hash;
  return hash(texts[0]) * 31 * 31 + hash(texts[1]) * 31 + hash(texts[2]);
}

}  // namespace

std::uint32_t PositionList::Intern(const TextTriple& texts) {
  // The table is rebuilt before it would be more than half full, so the probe loop below always
  // finds a free slot. Its size starts at 1024 and doubles, so it stays a power of two and masking
  // with size minus 1 acts as a modulo.
  if ((texts_.size() + 1) * 2 > internSlots_.size()) {
    std::vector<std::uint32_t> table(std::max<std::size_t>(1024, internSlots_.size() * 2), 0);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      // Re-inserts every entry by linear probing; slots store index plus 1 so that 0 marks a free
      // slot.
      std::size_t slot = HashTexts(texts_[i]) & (table.size() - 1);
      while (table[slot] != 0) slot = (slot + 1) & (table.size() - 1);
      table[slot] = std::uint32_t(i + 1);
    }
    internSlots_ = std::move(table);
  }
  const std::size_t mask = internSlots_.size() - 1;
  for (std::size_t slot = HashTexts(texts) & mask;; slot = (slot + 1) & mask) {
    if (internSlots_[slot] == 0) {
      texts_.push_back(texts);
      internSlots_[slot] = std::uint32_t(texts_.size());
      return std::uint32_t(texts_.size() - 1);
    }
    // A hit returns the existing index, so repeated texts share one entry. Texts are compared, not
    // values, so "1" and "1.0" remain separate entries.
    if (texts_[internSlots_[slot] - 1] == texts) return internSlots_[slot] - 1;
  }
}

std::string_view PositionList::Store(double value) {
  // A new block starts when fewer than kLongestNumber characters remain. Earlier blocks are kept
  // because texts_ views into them, and their arrays do not move when formatted_ grows.
  if (formatted_.empty() || formattedUsed_ + kLongestNumber > kFormattedBlock) {
    formatted_.push_back(std::make_unique<char[]>(kFormattedBlock));
    formattedUsed_ = 0;
  }
  char* begin = formatted_.back().get() + formattedUsed_;
  const std::size_t length = FormatNumberInto(begin, value);
  formattedUsed_ += length;
  return {begin, length};
}

void PositionList::SetComputed(std::size_t i, const Vec3& value) {
  EnsureStates();
  values_[i] = value;
  states_[i] = kComputed;
  // The texts now view the formatted numbers, so a writer using Texts gets the computed value.
  texts_[i] = {Store(value[0]), Store(value[1]), Store(value[2])};
}

namespace {

Error MeshError(const PositionList& positions, const QString& problem) {
  return Error(QStringLiteral("%1: %2").arg(positions.Source().name, problem));
}

struct Box {
  Vec3 min;
  Vec3 max;
};

// The bounding box of the complete triangles of the list.
Box TriangleBox(TriangleList mesh) {
  const std::size_t count = mesh.VertexCount();
  // Both corners of the box start at the first corner's position, so no extreme comes from an
  // artificial seed.
  Box box{mesh.positions->Value(mesh.Corner(0)), mesh.positions->Value(mesh.Corner(0))};
  // Vertex entries past the last multiple of three belong to no triangle and are left out.
  for (std::size_t i = 0; i + 3 <= count; i += 3) {
    for (std::size_t corner = i; corner < i + 3; ++corner) {
      const Vec3& p = mesh.positions->Value(mesh.Corner(corner));
      for (std::size_t axis = 0; axis < 3; ++axis) {
        box.max[axis] = std::max(box.max[axis], p[axis]);
        box.min[axis] = std::min(box.min[axis], p[axis]);
      }
    }
  }
  return box;
}

}  // namespace

void NormalizeMesh(TriangleList mesh, StatusChannels& status) {
  Report(status, Texts::tr("Normalizing Vertices and Centering Data Around Origin"));
  const std::size_t count = mesh.VertexCount();
  if (count == 0) throw MeshError(*mesh.positions, Texts::tr("the model holds no vertices to normalize"));
  const Box box = TriangleBox(mesh);
  const double highest = std::max({box.max[0], box.max[1], box.max[2]});
  const double lowest = std::min({box.min[0], box.min[1], box.min[2]});
  // One scale for all axes keeps the proportions. Example: a box from (0,0,0) to (4,2,2) gives
  // scale 4.
  const double scale = std::abs(highest) > std::abs(lowest) ? std::abs(highest) : std::abs(lowest);
  if (scale == 0)
    throw MeshError(*mesh.positions, Texts::tr("every coordinate is 0, so the model cannot be normalized"));
  Vec3 centre;
  for (std::size_t axis = 0; axis < 3; ++axis)
    centre[axis] = (box.min[axis] + (box.max[axis] - box.min[axis]) / 2) / scale;

  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = mesh.Corner(k);
    // Entries already computed before this call are skipped as well.
    if (mesh.positions->IsComputed(i)) continue;  // a shared position is rewritten once
    const Vec3& p = mesh.positions->Value(i);
    Vec3 scaled;
    for (std::size_t axis = 0; axis < 3; ++axis) {
      scaled[axis] = p[axis] / scale - centre[axis];
      if (!std::isfinite(scaled[axis]))
        throw MeshError(*mesh.positions, Texts::tr("the coordinates are too large to be normalized"));
    }
    mesh.positions->SetComputed(i, scaled);
  }
}

std::vector<Vec3> AddFaceNormals(TriangleList mesh, StatusChannels& status) {
  const std::size_t count = mesh.VertexCount();
  std::vector<Vec3> normals;
  // Normal k belongs to triangle k, the corners 3k to 3k+2.
  normals.reserve(count / 3);
  for (std::size_t i = 0; i + 3 <= count; i += 3) {
    const Vec3 p0 = mesh.positions->Value(mesh.Corner(i));
    const Vec3 p1 = mesh.positions->Value(mesh.Corner(i + 1));
    const Vec3 p2 = mesh.positions->Value(mesh.Corner(i + 2));
    // u and v are two edges; their cross product follows the corner order 0, 1, 2, so reversed
    // corners flip the normal.
    const Vec3 u{p0[0] - p1[0], p0[1] - p1[1], p0[2] - p1[2]};
    const Vec3 v{p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]};
    Vec3 n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (std::isinf(length)) length = std::hypot(n[0], n[1], n[2]);  // the squares overflowed
    // A degenerate triangle keeps its zero vector instead of dividing by zero.
    if (length == 0) length = 1;
    for (double& component : n) {
      component /= length;
      if (!std::isfinite(component))
        throw MeshError(*mesh.positions, Texts::tr("the coordinates are too large to compute normals"));
    }
    normals.push_back(n);
  }
  Report(status, Texts::tr("Added Normals to Vertex Data"));
  return normals;
}

}  // namespace zorb3d
