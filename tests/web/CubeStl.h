#pragma once
#include <QByteArray>

namespace web_testing {

// An ASCII STL cube of side 2 around the origin, each face two triangles facing out.
QByteArray cubeStl();

}  // namespace web_testing
