// o3dConverter and `assimp export <doc> <out> -fgltf2` on the same COLLADA document of 116,508
// triangles in our plain form, each run a few times in turn; reports the median wall time, the
// peak resident memory and the ratios.
// usage: converter_bench [runs=5] [assimp=/usr/bin/assimp]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PlainDocument.h"

namespace {

// status stays −1 when the child did not exit normally.
struct Measure {
  double seconds = 0;
  long peakKilobytes = 0;
  int status = -1;
};

// argv points into command's strings, so command must outlive the exec. execv does no PATH search,
// so the first element must be a path. Only stdout is discarded and stderr still shows. A failed
// exec exits with 127. The timing includes the fork and the wait.
Measure runOnce(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stdout);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 returns this child's own rusage. On Linux, ru_maxrss is in kilobytes.
  wait4(child, &status, 0, &usage);
  Measure measure;
  measure.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  measure.peakKilobytes = usage.ru_maxrss;
  measure.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return measure;
}

// Takes values by copy so it can sort. With an even count it picks the upper middle; for example,
// 4 values give index 2. runs is at least 1, so values is never empty.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // A missing, zero or non-numeric count (atoi gives 0) becomes 1; the default is 5.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string assimp = argc > 2 ? argv[2] : "/usr/bin/assimp";
  // The process id in the folder name keeps concurrent benchmarks from sharing files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("converter_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string document = (folder / "torus_116508.dae").string();
  if (!bench::writePlainTorusDocument(document, 266, 219)) {  // 266 x 219 quads = 116,508 triangles
    std::fprintf(stderr, "cannot write %s\n", document.c_str());
    return 1;
  }
  const std::vector<std::string> ours = {O3D_CONVERTER_PATH, "-pretty-print", document,
                                         (folder / "torus.o3dtgz").string()};
  const std::vector<std::string> peer = {assimp, "export", document, (folder / "torus.gltf").string(), "-fgltf2"};

  std::vector<double> oursTimes, peerTimes;
  long oursPeak = 0, peerPeak = 0;
  // The two programs alternate. The first failure exits at once, before the temporary folder is
  // removed.
  for (int i = 0; i < runs; ++i) {
    const Measure a = runOnce(ours), b = runOnce(peer);
    if (a.status != 0 || b.status != 0) {
      std::fprintf(stderr, "a run failed: o3dConverter %d, assimp %d\n", a.status, b.status);
      return 1;
    }
    oursTimes.push_back(a.seconds);
    peerTimes.push_back(b.seconds);
    // Time is reported as the median across runs, but memory as the maximum.
    oursPeak = std::max(oursPeak, a.peakKilobytes);
    peerPeak = std::max(peerPeak, b.peakKilobytes);
  }
  const double oursMedian = median(oursTimes), peerMedian = median(peerTimes);
  // The document size is divided by 1e6, while the peaks are kilobytes divided by 1024.
  std::printf("document: %s (%.1f MB, 116508 triangles), %d runs each\n", document.c_str(),
              std::filesystem::file_size(document) / 1e6, runs);
  std::printf("%-28s %10s %12s\n", "program", "median s", "peak MB");
  std::printf("%-28s %10.3f %12.1f\n", "o3dConverter -pretty-print", oursMedian, oursPeak / 1024.0);
  std::printf("%-28s %10.3f %12.1f\n", "assimp export -fgltf2", peerMedian, peerPeak / 1024.0);
  std::printf("time ratio (ours / assimp): %.2f\nmemory ratio (ours / assimp): %.2f\n", oursMedian / peerMedian,
              double(oursPeak) / double(peerPeak));
  std::filesystem::remove_all(folder);
  return 0;
}
