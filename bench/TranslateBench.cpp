// Times `zorb3d-cli translate` and `assimp export` (to COLLADA) on the same generated models, in
// one run, and prints the speed ratio and the peak memory of each against the input size.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ProcessTimer.h"
#include "SphereModels.h"

using zorb3d::bench::Measure;
using zorb3d::bench::RunOnce;

// Generates the sphere files and, for each format, alternates the CLI translate and assimp export
// runs times into two Measures. RunOnce keeps the best times and the largest peak memory. It then
// prints one row of absolute figures and ratios per format.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: zorb3d_translate_bench ZORB3D_CLI FOLDER [RUNS]\n");
    return 2;
  }
  const std::string cli = argv[1];
  const std::string folder = argv[2];
  // Defaults to 5 runs. A zero, negative or non-numeric count (atoi gives 0) becomes 1.
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  std::filesystem::create_directories(folder);
  const zorb3d::bench::SphereShape shape;
  if (!zorb3d::bench::WriteSphereModels(folder, shape)) {
    std::fprintf(stderr, "cannot write the models into %s\n", folder.c_str());
    return 1;
  }
  std::printf("UV sphere, %d triangles, best of %d runs\n\n", shape.Triangles(), runs);
  std::printf("%-6s %8s | %7s %7s %7s | %7s %7s %9s | %7s %7s | %10s %9s\n", "format", "input MB", "ours s", "cpu s",
              "MB", "assimp s", "cpu s", "MB", "speedup", "cpu", "ours/input", "assimp/in");
  bool allOk = true;
  for (const char* format : {"stl", "ply", "obj"}) {
    const std::string model = folder + "/sphere." + format;
    // The input size in MiB is the divisor for both memory ratios.
    const double inputMegabytes = double(std::filesystem::file_size(model)) / (1024.0 * 1024.0);
    Measure ours;
    Measure assimp;
    // Interleaving the two programs spreads any change in machine load over both of them.
    for (int run = 0; run < runs; ++run) {
      RunOnce({cli, "translate", model, "--out", folder + "/ours_" + format + ".dae"}, ours);
      RunOnce({"assimp", "export", model, folder + "/assimp_" + format + ".dae"}, assimp);
    }
    allOk = allOk && ours.ok && assimp.ok;
    // Speedup is assimp over ours, so above 1 means the CLI is faster; for example, 3.0 s against
    // 1.5 s prints 2.0x.
    std::printf("%-6s %8.1f | %7.3f %7.3f %7.1f | %7.3f %7.3f %9.1f | %6.1fx %6.1fx | %9.2fx %8.2fx%s\n", format,
                inputMegabytes, ours.seconds, ours.cpuSeconds, ours.peakMegabytes, assimp.seconds, assimp.cpuSeconds,
                assimp.peakMegabytes, assimp.seconds / ours.seconds, assimp.cpuSeconds / ours.cpuSeconds,
                ours.peakMegabytes / inputMegabytes, assimp.peakMegabytes / inputMegabytes,
                ours.ok && assimp.ok ? "" : "  (a run failed)");
  }
  return allOk ? 0 : 1;
}
