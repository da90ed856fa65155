#pragma once
// Writes a COLLADA document in the translators' plain form: a torus of rings x segments quads,
// two triangles each, one face normal per triangle, every corner its own vertex.
#include <string>

namespace bench {

bool writePlainTorusDocument(const std::string& path, int rings, int segments);

}  // namespace bench
