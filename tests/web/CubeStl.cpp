/*
 * Builds the ASCII STL text of the cube declared in the header. Each of the six axis-aligned faces
 * puts its four corners at ±1 on the other two axes. It emits two facets, each with the face's
 * unit normal.
 */
#include "CubeStl.h"

#include <array>

namespace web_testing {

QByteArray cubeStl() {
  struct Face {
    int axis, sign;
  };
  const Face faces[] = {{0, 1}, {0, -1}, {1, 1}, {1, -1}, {2, 1}, {2, -1}};
  QByteArray text = "solid cube\n";
  for (const Face& face : faces) {
    // The face's corners in turn around its outward normal.
    const int u = (face.axis + 1) % 3, v = (face.axis + 2) % 3;
    const int corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    auto corner = [&](int i) {
      int p[3];
      p[face.axis] = face.sign;
      p[u] = corners[i][0];
      // Negating v on negative faces reverses the winding, so corners keep turning
      // counter-clockwise around the outward normal. For -x, the +x corners have their z flipped.
      p[v] = corners[i][1] * face.sign;
      return QByteArray("      vertex ") + QByteArray::number(p[0]) + ' ' + QByteArray::number(p[1]) + ' ' +
             QByteArray::number(p[2]) + '\n';
    };
    int n[3] = {0, 0, 0};
    n[face.axis] = face.sign;
    const QByteArray normal = "  facet normal " + QByteArray::number(n[0]) + ' ' + QByteArray::number(n[1]) + ' ' +
                              QByteArray::number(n[2]) + "\n    outer loop\n";
    // The quad is split along its diagonal from corner 0 to corner 2.
    for (const auto& triangle : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
      text += normal;
      for (int i : triangle) text += corner(i);
      text += "    endloop\n  endfacet\n";
    }
  }
  return text + "endsolid cube\n";
}

}  // namespace web_testing
