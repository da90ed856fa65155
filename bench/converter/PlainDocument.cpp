/*
 * Builds a torus mesh as four text buffers and writes them, wrapped in fixed COLLADA markup, to
 * one file. The buffers are positions, per-triangle normals, a texture map and the triangle index
 * list. torusPoint, faceNormal and appendNumber only feed writePlainTorusDocument. Each quad
 * becomes two triangles whose corners are never shared, so the vertex count is three times the
 * triangle count and the normal count equals it. The whole document is built in memory first and
 * written in a single step at the end.
 */
#include "PlainDocument.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace bench {
namespace {

using Vec = std::array<double, 3>;

// The major radius is 1 and the minor radius 0.35. For example, ring 0 and segment 0 give (1.35,
// 0, 0). Index rings gives u = 2π, which is the same point as ring 0 up to rounding, so the last
// quads close the torus.
Vec torusPoint(int ring, int segment, int rings, int segments) {
  const double u = 2 * M_PI * ring / rings, v = 2 * M_PI * segment / segments;
  const double r = 1.0 + 0.35 * std::cos(v);
  return {r * std::cos(u), 0.35 * std::sin(v), r * std::sin(u)};
}

// Takes the cross product of the two edges from a and normalises it. A degenerate triangle has
// zero length and gets a zero vector instead of dividing by zero.
Vec faceNormal(const Vec& a, const Vec& b, const Vec& c) {
  const Vec e1{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, e2{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  Vec n{e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
  const double length = std::hypot(n[0], n[1], n[2]);
  for (double& x : n) x = length > 0 ? x / length : 0;
  return n;
}

// Puts a space before every number except the first on the line. Six decimals keep the torus
// coordinates well inside the 32-character buffer.
void appendNumber(std::string& line, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  if (!line.empty()) line += ' ';
  line += text;
}

}  // namespace

bool writePlainTorusDocument(const std::string& path, int rings, int segments) {
  std::string positions, normals, map, indices;
  long triangles = 0;
  for (int i = 0; i < rings; ++i) {
    for (int j = 0; j < segments; ++j) {
      const Vec a = torusPoint(i, j, rings, segments), b = torusPoint(i + 1, j, rings, segments),
                c = torusPoint(i + 1, j + 1, rings, segments), d = torusPoint(i, j + 1, rings, segments);
      // Both triangles share the diagonal a–c, so the quad is split along it with the same
      // winding.
      for (const std::array<Vec, 3>& t : {std::array<Vec, 3>{a, b, c}, std::array<Vec, 3>{a, c, d}}) {
        for (const Vec& p : t) {
          for (double x : p) appendNumber(positions, x);
        }
        for (double x : faceNormal(t[0], t[1], t[2])) appendNumber(normals, x);
        // k numbers the triangles from 0, so this triangle's corners are vertices 3k, 3k+1 and
        // 3k+2 in the positions buffer.
        const long k = triangles++;
        for (long corner = 0; corner < 3; ++corner) {
          // Each corner writes three indices, matching the inputs at offsets 0, 1 and 2 below:
          // vertex 3k+corner, normal k, texcoord 3k+corner. For example, triangle 1 writes "3 1 3
          // 4 1 4 5 1 5".
          indices += (indices.empty() ? "" : " ") + std::to_string(3 * k + corner) + ' ' + std::to_string(k) + ' ' +
                     std::to_string(3 * k + corner);
        }
      }
    }
  }
  // There is one vertex per corner. The map gives every vertex the texcoord (1, 0); for example, v
  // = 3 yields "1 0 1 0 1 0".
  const long v = 3 * triangles;
  for (long i = 0; i < v; ++i) map += i ? " 1 0" : "1 0";

  std::ostringstream d;
  auto line = [&d](const std::string& text) { d << text << "\r\n"; };
  for (const char* text : {"<COLLADA version=\"1.4.1\">",
                           "<asset>",
                           "<contributor>",
                           "<author>norvane</author>",
                           "<authoring_tool>norvane | ZORB 3D benchmark</authoring_tool>",
                           "</contributor>",
                           "<up_axis>Y_UP</up_axis>",
                           "<created></created>",
                           "<modified></modified>",
                           "</asset>",
                           "<library_materials>",
                           "<material id=\"material0\" name=\"material0\">",
                           "<instance_effect url=\"#material0-fx\"></instance_effect>",
                           "</material>",
                           "</library_materials>",
                           "<library_effects> ",
                           "<effect id=\"material0-fx\">",
                           "<profile_COMMON>",
                           "<technique sid=\"common\">",
                           "<blinn> ",
                           "<diffuse>",
                           "<color>0 1 0 1</color>",
                           "</diffuse>",
                           "</blinn>",
                           "</technique>",
                           "</profile_COMMON>",
                           "</effect>",
                           "</library_effects>",
                           "<library_geometries>",
                           "<geometry id=\"mesh0-lib\" name=\"mesh0\">",
                           "<mesh>",
                           "<source id=\"mesh0-lib-positions\" name=\"position\">"})
    line(text);
  // The declared counts must match the buffers: 3v floats for positions, 3 per triangle for
  // normals and 2v for the map. The accessors count v, triangles and v items.
  line("<float_array id=\"mesh0-lib-positions-array\" count=\"" + std::to_string(3 * v) + "\">");
  line(positions);
  line("</float_array>");
  line("<technique_common>");
  line("<accessor count=\"" + std::to_string(v) + "\" source=\"#mesh0-lib-positions-array\" stride=\"3\">");
  line("<param name=\"X\" type=\"float\"/>");
  line("<param name=\"Y\" type=\"float\"/>");
  line("<param name=\"Z\" type=\"float\"/>");
  line("</accessor>");
  line("</technique_common>");
  line("</source>");
  line("<source id=\"mesh0-lib-normals\" name=\"normal\">");
  line("<float_array id=\"mesh0-lib-normals-array\" count=\"" + std::to_string(3 * triangles) + "\">");
  line(normals);
  line("</float_array>");
  line("<technique_common>");
  line("<accessor count=\"" + std::to_string(triangles) + "\" source=\"#mesh0-lib-normals-array\" stride=\"3\">");
  line("<param name=\"X\" type=\"float\"/>");
  line("<param name=\"Y\" type=\"float\"/>");
  line("<param name=\"Z\" type=\"float\"/>");
  line("</accessor>");
  line("</technique_common>");
  line("</source>");
  line("<source id=\"mesh0-lib-map\" name=\"map\">");
  line("<float_array id=\"mesh0-lib-map-array\" count=\"" + std::to_string(2 * v) + "\">");
  line(map);
  line("</float_array>");
  line("<technique_common>");
  line("<accessor count=\"" + std::to_string(v) + "\" source=\"#mesh0-lib-map-array\" stride=\"2\">");
  line("<param name=\"U\" type=\"float\"></param>");
  line("<param name=\"V\" type=\"float\"></param>");
  line("</accessor>");
  line("</technique_common>");
  line("</source>");
  line("<vertices id=\"mesh0-lib-vertices\">");
  line("<input semantic=\"POSITION\" source=\"#mesh0-lib-positions\"/>");
  line("</vertices>");
  // The triangle count here must equal the number of index triples written below.
  line("<triangles count=\"" + std::to_string(triangles) + "\" material=\"material0\">");
  line("<input offset=\"0\" semantic=\"VERTEX\" source=\"#mesh0-lib-vertices\"></input>");
  line("<input offset=\"1\" semantic=\"NORMAL\" source=\"#mesh0-lib-normals\"></input>");
  line("<input offset=\"2\" semantic=\"TEXCOORD\" source=\"#mesh0-lib-map\"></input>");
  line("<p>");
  line(indices);
  for (const char* text : {"</p>",
                           "</triangles>",
                           "</mesh>",
                           "</geometry>",
                           "</library_geometries>",
                           "<library_visual_scenes>",
                           "<visual_scene id=\"VisualSceneNode\" name=\"VisualScene\">",
                           "<node id=\"node\" name=\"node\">",
                           "<instance_geometry url=\"#mesh0-lib\">",
                           "<bind_material>",
                           "<technique_common>",
                           "<instance_material symbol=\"material0\" target=\"#material0\">",
                           "</instance_material>",
                           "</technique_common>",
                           "</bind_material>",
                           "</instance_geometry>",
                           "</node>",
                           "</visual_scene>",
                           "</library_visual_scenes>",
                           "<scene>",
                           "<instance_visual_scene url=\"#VisualSceneNode\"/>",
                           "</scene>",
                           "</COLLADA>"})
    line(text);
  // Binary mode writes the "\r\n" line ends unchanged. The result is the stream state after the
  // write, so a path that cannot be opened returns false.
  std::ofstream out(path, std::ios::binary);
  out << d.str();
  return static_cast<bool>(out);
}

}  // namespace bench
