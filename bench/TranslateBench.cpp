// Times `zorb3d-cli translate` and `assimp export` (to COLLADA) on the same generated models, in
// one run, and prints the speed ratio and the peak memory of each against the input size.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "SphereModels.h"

namespace {

struct Measure {
  double seconds = 1e9;     // wall-clock time
  double cpuSeconds = 1e9;  // user + system time, steadier on a busy machine
  double peakMegabytes = 0;
  bool ok = true;
};

// Runs a program with its output discarded; keeps the best time and the largest peak memory.
void RunOnce(const std::vector<std::string>& command, Measure& measure) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  measure.ok = measure.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  measure.seconds = std::min(measure.seconds, seconds);
  const auto toSeconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  measure.cpuSeconds = std::min(measure.cpuSeconds, toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime));
  measure.peakMegabytes = std::max(measure.peakMegabytes, double(usage.ru_maxrss) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: zorb3d_translate_bench ZORB3D_CLI FOLDER [RUNS]\n");
    return 2;
  }
  const std::string cli = argv[1];
  const std::string folder = argv[2];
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
    const double inputMegabytes = double(std::filesystem::file_size(model)) / (1024.0 * 1024.0);
    Measure ours;
    Measure assimp;
    for (int run = 0; run < runs; ++run) {
      RunOnce({cli, "translate", model, "--out", folder + "/ours_" + format + ".dae"}, ours);
      RunOnce({"assimp", "export", model, folder + "/assimp_" + format + ".dae"}, assimp);
    }
    allOk = allOk && ours.ok && assimp.ok;
    std::printf("%-6s %8.1f | %7.3f %7.3f %7.1f | %7.3f %7.3f %9.1f | %6.1fx %6.1fx | %9.2fx %8.2fx%s\n", format,
                inputMegabytes, ours.seconds, ours.cpuSeconds, ours.peakMegabytes, assimp.seconds, assimp.cpuSeconds,
                assimp.peakMegabytes, assimp.seconds / ours.seconds, assimp.cpuSeconds / ours.cpuSeconds,
                ours.peakMegabytes / inputMegabytes, assimp.peakMegabytes / inputMegabytes,
                ours.ok && assimp.ok ? "" : "  (a run failed)");
  }
  return allOk ? 0 : 1;
}
