#pragma once
// A UV sphere written as ASCII STL, ASCII PLY and OBJ (positions, texture coordinates and normals
// with six decimals), for benchmarks.
#include <string>

namespace zorb3d::bench {

// 266 slices and 220 stacks: 116,508 triangles, the most the converter's element limit admits.
struct SphereShape {
  int slices = 266;
  int stacks = 220;
  int Triangles() const { return 2 * slices * (stacks - 1); }
};

// Writes <folder>/sphere.stl, sphere.ply and sphere.obj; returns false when a file cannot be written.
bool WriteSphereModels(const std::string& folder, const SphereShape& shape = {});

}  // namespace zorb3d::bench
