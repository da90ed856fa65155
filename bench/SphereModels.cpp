/*
 * Builds a UV sphere of radius 1 in memory once, then writes it as ASCII STL, ASCII PLY and OBJ in
 * turn. MakeSphere lays out one pole vertex, stacks−1 rings of slices vertices each, and the other
 * pole, then triangles that index into that list. Each writer reads the same Sphere, and files
 * close when their owning unique_ptr leaves scope. WriteSphereModels stops at the first writer
 * that fails.
 */
#include "SphereModels.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace zorb3d::bench {

namespace {

using Point = std::array<double, 3>;
using Triangle = std::array<int, 3>;

// points and uvs run in parallel, one entry per vertex. triangles holds 0-based indices into both.
struct Sphere {
  std::vector<Point> points;  // also the normals: the sphere has radius 1
  std::vector<std::array<double, 2>> uvs;
  std::vector<Triangle> triangles;
};

// The vertex count is 2 + (stacks−1)·slices; the default shape gives 2 + 219·266 = 58,256.
Sphere MakeSphere(const SphereShape& shape) {
  Sphere sphere;
  const double pi = std::acos(-1.0);
  sphere.points.push_back({0, 1, 0});
  sphere.uvs.push_back({0.5, 1});
  // The polar angle runs from π/stacks to π(stacks−1)/stacks, because the two poles are added
  // separately as single vertices.
  for (int stack = 1; stack < shape.stacks; ++stack) {
    const double polar = pi * stack / shape.stacks;
    for (int slice = 0; slice < shape.slices; ++slice) {
      const double azimuth = 2 * pi * slice / shape.slices;
      sphere.points.push_back(
          {std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)});
      sphere.uvs.push_back({double(slice) / shape.slices, 1 - double(stack) / shape.stacks});
    }
  }
  sphere.points.push_back({0, -1, 0});
  sphere.uvs.push_back({0.5, 0});
  const int bottom = int(sphere.points.size()) - 1;
  // Maps a ring and a slice to a vertex index after the top pole. slice % slices wraps the last
  // slice back to the first, so with 266 slices ring(1, 266) equals ring(1, 0) and each ring
  // closes.
  const auto ring = [&](int stack, int slice) { return 1 + (stack - 1) * shape.slices + slice % shape.slices; };
  // Each slice gets one top-cap triangle, one bottom-cap triangle and two per band between
  // neighbouring rings. That totals 2 + 2(stacks−2) = 2(stacks−1) per slice, which matches
  // SphereShape::Triangles.
  for (int slice = 0; slice < shape.slices; ++slice) {
    sphere.triangles.push_back({0, ring(1, slice + 1), ring(1, slice)});
    sphere.triangles.push_back({bottom, ring(shape.stacks - 1, slice), ring(shape.stacks - 1, slice + 1)});
    for (int stack = 1; stack + 1 < shape.stacks; ++stack) {
      const int a = ring(stack, slice), b = ring(stack, slice + 1);
      const int c = ring(stack + 1, slice), d = ring(stack + 1, slice + 1);
      sphere.triangles.push_back({a, b, d});
      sphere.triangles.push_back({a, d, c});
    }
  }
  return sphere;
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path) { return File(std::fopen(path.c_str(), "wb"), std::fclose); }

bool WriteStl(const std::string& path, const Sphere& s) {
  const File file = Open(path);
  if (!file) return false;
  std::fprintf(file.get(), "solid sphere\n");
  for (const Triangle& t : s.triangles) {
    const Point& p0 = s.points[t[0]];
    const Point& p1 = s.points[t[1]];
    const Point& p2 = s.points[t[2]];
    // Uses the corner centroid as the facet normal: on a sphere centred at the origin it points
    // away from the centre, and dividing by its length makes it unit length.
    Point n{(p0[0] + p1[0] + p2[0]) / 3, (p0[1] + p1[1] + p2[1]) / 3, (p0[2] + p1[2] + p2[2]) / 3};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    std::fprintf(file.get(), "  facet normal %.6f %.6f %.6f\n    outer loop\n", n[0] / length, n[1] / length,
                 n[2] / length);
    for (int corner : t) {
      const Point& p = s.points[corner];
      std::fprintf(file.get(), "      vertex %.6f %.6f %.6f\n", p[0], p[1], p[2]);
    }
    std::fprintf(file.get(), "    endloop\n  endfacet\n");
  }
  std::fprintf(file.get(), "endsolid sphere\n");
  return std::ferror(file.get()) == 0;
}

bool WritePly(const std::string& path, const Sphere& s) {
  const File file = Open(path);
  if (!file) return false;
  // The element counts in the header come from the vectors. Only positions and faces are written
  // to the PLY file.
  std::fprintf(file.get(),
               "ply\nformat ascii 1.0\nelement vertex %zu\nproperty float x\nproperty float y\nproperty float z\n"
               "element face %zu\nproperty list uchar int vertex_indices\nend_header\n",
               s.points.size(), s.triangles.size());
  for (const Point& p : s.points) std::fprintf(file.get(), "%.6f %.6f %.6f\n", p[0], p[1], p[2]);
  for (const Triangle& t : s.triangles) std::fprintf(file.get(), "3 %d %d %d\n", t[0], t[1], t[2]);
  return std::ferror(file.get()) == 0;
}

bool WriteObj(const std::string& path, const Sphere& s) {
  const File file = Open(path);
  if (!file) return false;
  std::fprintf(file.get(), "o sphere\n");
  for (const Point& p : s.points) std::fprintf(file.get(), "v %.6f %.6f %.6f\n", p[0], p[1], p[2]);
  for (const auto& uv : s.uvs) std::fprintf(file.get(), "vt %.6f %.6f\n", uv[0], uv[1]);
  for (const Point& p : s.points) std::fprintf(file.get(), "vn %.6f %.6f %.6f\n", p[0], p[1], p[2]);
  // OBJ indices start at 1, hence the +1. The position, texcoord and normal indices are equal
  // because the three lists run in parallel.
  for (const Triangle& t : s.triangles)
    std::fprintf(file.get(), "f %d/%d/%d %d/%d/%d %d/%d/%d\n", t[0] + 1, t[0] + 1, t[0] + 1, t[1] + 1, t[1] + 1,
                 t[1] + 1, t[2] + 1, t[2] + 1, t[2] + 1);
  return std::ferror(file.get()) == 0;
}

}  // namespace

// The && chain short-circuits, so if the STL file fails, the PLY and OBJ files are not attempted.
bool WriteSphereModels(const std::string& folder, const SphereShape& shape) {
  const Sphere sphere = MakeSphere(shape);
  return WriteStl(folder + "/sphere.stl", sphere) && WritePly(folder + "/sphere.ply", sphere) &&
         WriteObj(folder + "/sphere.obj", sphere);
}

}  // namespace zorb3d::bench
