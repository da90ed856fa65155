/*
 * Walks an assimp scene's node tree depth-first and builds a Package: glTF JSON plus one binary
 * buffer that holds every accessor's data. build() starts the walk at the root node. Each node's
 * mesh list becomes a glTF mesh through meshFor, and each of its primitives gets position, normal,
 * texture-coordinate, colour and index accessors, all written into binary_ through addView.
 * Materials are handed to GltfMaterials, which holds a reference to the same package_ and appends
 * its own arrays and files to it. finishBuffer must run after the last view is added, because it
 * either embeds binary_ or moves it into the package.
 */
#include "GltfBuilder.h"

#include <assimp/scene.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "Base64.h"
#include "GltfMaterials.h"

namespace o3dconverter {
namespace {

using nlohmann::json;

constexpr int kFloat = 5126;
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;

// NaN and infinities become 0, so only finite numbers reach the JSON and the buffer.
float finite(float value) { return std::isfinite(value) ? value : 0.0f; }

// Returns v scaled to length 1, or the zero vector when a component is non-finite or the length is
// at most 1e-20; callers read the zero vector as "no usable direction".
aiVector3D unitOrNothing(aiVector3D v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return {};
  const ai_real length = v.Length();
  return length > 1e-20f ? v / length : aiVector3D();
}

class Builder {
 public:
  // materials_ holds a reference to package_; it is declared after package_ and scene_, so both
  // exist by the time it is constructed.
  Builder(const ReadDocument& document, const std::filesystem::path& folder, const ConversionOptions& options)
      : scene_(*document.scene), options_(options), materials_(scene_, folder, options, document.filters, package_) {}

  // Children are pushed to "nodes" before their parent, so the root comes last; the scene lists
  // the index that addNode returns, not node 0.
  Package build() {
    json& gltf = package_.gltf;
    gltf["asset"] = {{"version", "2.0"}, {"generator", "ZORB 3D o3dConverter"}};
    gltf["nodes"] = json::array();
    int root = addNode(*scene_.mRootNode);
    // The up-axis node becomes the root's parent, so the scene then lists it instead.
    if (options_.upAxis) root = addUpAxisNode(root, *options_.upAxis);
    gltf["scene"] = 0;
    gltf["scenes"] = json::array({{{"nodes", {root}}}});
    finishBuffer();
    // package_ is moved out, so build is meant to run once per Builder.
    return std::move(package_);
  }

 private:
  // Recursive: every child's node index exists before the parent's JSON is pushed.
  int addNode(const aiNode& node) {
    json gltfNode = json::object();
    if (node.mName.length > 0) gltfNode["name"] = validUtf8(node.mName.C_Str());
    setTransform(gltfNode, node.mTransformation);
    if (node.mNumMeshes > 0) {
      // Copied into a vector so it can key meshes_; nodes with the same mesh list in the same
      // order share one glTF mesh.
      const std::vector<unsigned> meshList(node.mMeshes, node.mMeshes + node.mNumMeshes);
      // A node whose meshes yield no primitives gets no "mesh" property.
      if (const std::optional<int> mesh = meshFor(meshList)) gltfNode["mesh"] = *mesh;
    }
    json children = json::array();
    for (unsigned i = 0; i < node.mNumChildren; ++i) children.push_back(addNode(*node.mChildren[i]));
    if (!children.empty()) gltfNode["children"] = children;
    return pushNode(std::move(gltfNode));
  }

  int pushNode(json node) {
    json& nodes = package_.gltf["nodes"];
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size()) - 1;
  }

  // Writes only the parts that differ from the identity; for example, a pure translation by
  // (1,2,3) yields only "translation".
  static void setTransform(json& node, const aiMatrix4x4& matrix) {
    aiVector3D scaling, position;
    aiQuaternion rotation;
    matrix.Decompose(scaling, rotation, position);
    const double rotationLength = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y +
                                            rotation.z * rotation.z + rotation.w * rotation.w);
    // With a zero-length or non-finite rotation, the node keeps no transform at all, not even its
    // scale or translation.
    if (!std::isfinite(rotationLength) || rotationLength < 1e-12) return;
    const double qx = rotation.x / rotationLength, qy = rotation.y / rotationLength, qz = rotation.z / rotationLength,
                 qw = rotation.w / rotationLength;
    // |qw| close to 1 means an angle close to zero, so a rotation that is practically the identity
    // is left out.
    if (std::abs(qw) < 1.0 - 1e-12) node["rotation"] = {qx, qy, qz, qw};
    if (scaling != aiVector3D(1, 1, 1)) node["scale"] = {finite(scaling.x), finite(scaling.y), finite(scaling.z)};
    if (position != aiVector3D(0, 0, 0))
      node["translation"] = {finite(position.x), finite(position.y), finite(position.z)};
  }

  // A parent that turns the given model axis to +Y (the shortest rotation).
  int addUpAxisNode(int child, const std::array<double, 3>& axis) {
    const double length = std::hypot(axis[0], axis[1], axis[2]);
    const double ax = axis[0] / length, ay = axis[1] / length, az = axis[2] / length;
    // rotation axis = a x (0,1,0) = (-az, 0, ax); angle = acos(ay)
    json node = {{"name", "up-axis"}, {"children", {child}}};
    // Example: axis (0,0,1) gives ay = 0 and angle π/2; the rotation axis becomes (-1,0,0), and
    // the quaternion (-0.707, 0, 0, 0.707) turns +Z onto +Y.
    const double angle = std::acos(std::clamp(ay, -1.0, 1.0));
    double rx = -az, rz = ax;
    const double rlength = std::hypot(rx, rz);
    // The cross product vanishes when the axis lies along Y, so X serves as the turning axis.
    if (rlength < 1e-12) {
      rx = 1.0;  // a is +Y (no turn) or -Y (half turn about X)
      rz = 0.0;
    } else {
      rx /= rlength;
      rz /= rlength;
    }
    // An axis that is already +Y gets no rotation, only the wrapping node.
    if (angle > 1e-12)
      node["rotation"] = {rx * std::sin(angle / 2), 0.0, rz * std::sin(angle / 2), std::cos(angle / 2)};
    return pushNode(std::move(node));
  }

  // Memoises per mesh list, failures included: a list that made no primitives is stored as nullopt
  // and is not built again. Mesh indices beyond the scene's mesh count are skipped.
  std::optional<int> meshFor(const std::vector<unsigned>& meshList) {
    if (auto found = meshes_.find(meshList); found != meshes_.end()) return found->second;
    json primitives = json::array();
    for (unsigned index : meshList) {
      if (index < scene_.mNumMeshes) {
        if (std::optional<json> primitive = primitiveFor(*scene_.mMeshes[index])) primitives.push_back(*primitive);
      }
    }
    std::optional<int> result;
    if (!primitives.empty()) {
      json mesh = {{"primitives", primitives}};
      // The glTF mesh takes the name of the list's first assimp mesh.
      const aiMesh& first = *scene_.mMeshes[meshList.front()];
      if (first.mName.length > 0) mesh["name"] = validUtf8(first.mName.C_Str());
      json& list = package_.gltf["meshes"];
      list.push_back(mesh);
      result = static_cast<int>(list.size()) - 1;
    }
    return meshes_[meshList] = result;
  }

  // Keeps only faces with exactly three indices that all lie below the vertex count. If none
  // remain, or the mesh has no vertices, it returns nullopt before any accessor is written, so
  // such a mesh adds nothing.
  std::optional<json> primitiveFor(const aiMesh& mesh) {
    std::vector<std::uint32_t> indices;
    indices.reserve(std::size_t(mesh.mNumFaces) * 3);
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
      const aiFace& face = mesh.mFaces[f];
      if (face.mNumIndices != 3) continue;
      if (face.mIndices[0] >= mesh.mNumVertices || face.mIndices[1] >= mesh.mNumVertices ||
          face.mIndices[2] >= mesh.mNumVertices)
        continue;
      indices.insert(indices.end(), face.mIndices, face.mIndices + 3);
    }
    if (indices.empty() || mesh.mNumVertices == 0) return std::nullopt;
    // Only the triangles that were kept are counted.
    package_.triangleCount += indices.size() / 3;

    json attributes = json::object();
    attributes["POSITION"] = positionAccessor(mesh);
    if (mesh.HasNormals()) attributes["NORMAL"] = normalAccessor(mesh, indices);
    // Only UV channels 0 and 1 are exported, matching the texCoord values that textureFor can
    // emit.
    for (unsigned channel = 0; channel < 2; ++channel) {
      if (mesh.HasTextureCoords(channel)) {
        attributes["TEXCOORD_" + std::to_string(channel)] = texCoordAccessor(mesh, channel);
      }
    }
    if (mesh.HasVertexColors(0)) attributes["COLOR_0"] = colourAccessor(mesh);
    // Meshes without normals cannot be lit, so unless materials are kept they get the unlit
    // variant of their material.
    const bool unlit = !mesh.HasNormals() && !options_.keepMaterials;
    return json{{"attributes", attributes},
                {"indices", indexAccessor(indices, mesh.mNumVertices)},
                {"material", materials_.materialFor(mesh.mMaterialIndex, unlit)},
                {"mode", 4}};
  }

  // Bounds are taken from the values after finite() is applied, so min and max match exactly what
  // is stored.
  int positionAccessor(const aiMesh& mesh) {
    std::vector<float> values;
    values.reserve(std::size_t(mesh.mNumVertices) * 3);
    std::array<float, 3> low{}, high{};
    // Seeded with the extremes; primitiveFor only calls this when there is at least one vertex, so
    // every bound is replaced.
    low.fill(std::numeric_limits<float>::max());
    high.fill(std::numeric_limits<float>::lowest());
    for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
      const aiVector3D& v = mesh.mVertices[i];
      const float xyz[3] = {finite(v.x), finite(v.y), finite(v.z)};
      for (int k = 0; k < 3; ++k) {
        values.push_back(xyz[k]);
        low[k] = std::min(low[k], xyz[k]);
        high[k] = std::max(high[k], xyz[k]);
      }
    }
    const int accessor = floatAccessor(values, "VEC3", 3);
    package_.gltf["accessors"][accessor]["min"] = low;
    package_.gltf["accessors"][accessor]["max"] = high;
    return accessor;
  }

  // Unit normals; a zero or broken normal takes its triangle's face normal.
  int normalAccessor(const aiMesh& mesh, const std::vector<std::uint32_t>& indices) {
    // Works on a copy, because broken normals are repaired in place.
    std::vector<aiVector3D> normals(mesh.mNormals, mesh.mNormals + mesh.mNumVertices);
    std::vector<bool> broken(mesh.mNumVertices);
    for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
      normals[i] = unitOrNothing(normals[i]);
      broken[i] = normals[i] == aiVector3D();
    }
    // Triangles are visited in index order; a broken vertex takes the face normal of the first
    // non-degenerate triangle that uses it, and keeps it.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
      const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
      if (!broken[a] && !broken[b] && !broken[c]) continue;
      const aiVector3D face =
          unitOrNothing((mesh.mVertices[b] - mesh.mVertices[a]) ^ (mesh.mVertices[c] - mesh.mVertices[a]));
      for (std::uint32_t corner : {a, b, c}) {
        if (broken[corner] && face != aiVector3D()) {
          normals[corner] = face;
          broken[corner] = false;
        }
      }
    }
    std::vector<float> values;
    values.reserve(normals.size() * 3);
    for (std::size_t i = 0; i < normals.size(); ++i) {
      // A vertex used only by degenerate triangles is still broken here and gets +Y.
      const aiVector3D n = broken[i] ? aiVector3D(0, 1, 0) : normals[i];
      values.insert(values.end(), {n.x, n.y, n.z});
    }
    return floatAccessor(values, "VEC3", 3);
  }

  // glTF puts the texture origin at the top left.
  int texCoordAccessor(const aiMesh& mesh, unsigned channel) {
    std::vector<float> values;
    values.reserve(std::size_t(mesh.mNumVertices) * 2);
    for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
      const aiVector3D& uv = mesh.mTextureCoords[channel][i];
      // V is flipped: a uv.y of 0.25 is stored as 0.75.
      values.insert(values.end(), {finite(uv.x), 1.0f - finite(uv.y)});
    }
    return floatAccessor(values, "VEC2", 2);
  }

  int colourAccessor(const aiMesh& mesh) {
    std::vector<float> values;
    values.reserve(std::size_t(mesh.mNumVertices) * 4);
    // Each channel is clamped to [0,1]; a non-finite channel becomes 1, not the 0 that finite()
    // would give.
    auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; };
    for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
      const aiColor4D& c = mesh.mColors[0][i];
      values.insert(values.end(), {unit(c.r), unit(c.g), unit(c.b), unit(c.a)});
    }
    return floatAccessor(values, "VEC4", 4);
  }

  int indexAccessor(const std::vector<std::uint32_t>& indices, unsigned vertexCount) {
    // Every kept index is below vertexCount, so 16 bits suffice up to 65535 vertices; 70000
    // vertices would switch to 32-bit indices.
    const bool shortIndices = vertexCount <= 65535;
    int view = 0;
    if (shortIndices) {
      std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
      // addView copies the bytes at once, so the local narrow vector can go when this block ends.
      view = addView(narrow.data(), narrow.size() * sizeof(std::uint16_t), kElementArrayBuffer);
    } else {
      view = addView(indices.data(), indices.size() * sizeof(std::uint32_t), kElementArrayBuffer);
    }
    return addAccessor({{"bufferView", view},
                        {"componentType", shortIndices ? kUnsignedShort : kUnsignedInt},
                        {"count", indices.size()},
                        {"type", "SCALAR"}});
  }

  // count is in elements, not floats: 12 floats of "VEC3" give a count of 4.
  int floatAccessor(const std::vector<float>& values, const char* type, std::size_t components) {
    const int view = addView(values.data(), values.size() * sizeof(float), kArrayBuffer);
    return addAccessor(
        {{"bufferView", view}, {"componentType", kFloat}, {"count", values.size() / components}, {"type", type}});
  }

  int addAccessor(json accessor) {
    json& accessors = package_.gltf["accessors"];
    accessors.push_back(std::move(accessor));
    return static_cast<int>(accessors.size()) - 1;
  }

  // Zero padding before each view keeps every view 4-byte aligned; for example, 6 bytes of short
  // indices put the next view at offset 8.
  int addView(const void* data, std::size_t size, int target) {
    while (binary_.size() % 4 != 0) binary_.push_back(0);
    const std::size_t offset = binary_.size();
    binary_.resize(offset + size);
    std::memcpy(binary_.data() + offset, data, size);
    json& views = package_.gltf["bufferViews"];
    views.push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", size}, {"target", target}});
    return static_cast<int>(views.size()) - 1;
  }

  // Runs after all views exist, because it records binary_'s final size and then moves binary_
  // away.
  void finishBuffer() {
    json buffer = {{"byteLength", binary_.size()}};
    if (options_.noBinary || options_.jsonOnly) {
      buffer["uri"] = "data:application/octet-stream;base64," + encodeBase64(binary_);
    } else {
      buffer["uri"] = "scene.bin";
      // Inserted at the front of files, so scene.bin comes before the images that GltfMaterials
      // has already appended.
      package_.files.insert(package_.files.begin(), {"scene.bin", "application/octet-stream", std::move(binary_)});
    }
    package_.gltf["buffers"] = json::array({buffer});
  }

  const aiScene& scene_;
  const ConversionOptions& options_;
  Package package_;
  GltfMaterials materials_;
  std::vector<std::uint8_t> binary_;
  // Keyed by a node's mesh list; the value is the glTF mesh index, or nullopt when the list made
  // no primitives.
  std::map<std::vector<unsigned>, std::optional<int>> meshes_;
};

}  // namespace

Package buildPackage(const ReadDocument& document, const std::filesystem::path& documentFolder,
                     const ConversionOptions& options) {
  return Builder(document, documentFolder, options).build();
}

}  // namespace o3dconverter
