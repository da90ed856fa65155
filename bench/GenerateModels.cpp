// Writes the benchmark models (sphere.stl, sphere.ply, sphere.obj) into a folder.
#include <cstdio>
#include <filesystem>

#include "SphereModels.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zorb3d_generate_models FOLDER\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  if (!zorb3d::bench::WriteSphereModels(argv[1])) {
    std::fprintf(stderr, "cannot write the models into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
