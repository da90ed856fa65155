// The minifier on the ES5 scripts of the shared corpus, side by side with a plain copy of the same
// bytes, in one run: the core function against memcpy into a buffer of the same size, and the
// jsmin program against cat (both reading the bytes from a file on standard input, writing to
// /dev/null). Prints MB/s (10^6 bytes) of each and the ratios; best of ROUNDS.
// usage: minify_bench JSMIN_PROGRAM ES5_FOLDER [ROUNDS=20]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Minify.h"

namespace {

namespace fs = std::filesystem;

struct Best {
  double wall = 1e9;
  double cpu = 1e9;  // steadier than the wall clock on a busy machine
  void Keep(double w, double c) {
    wall = std::min(wall, w);
    cpu = std::min(cpu, c);
  }
};

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double ProcessCpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

template <typename Work>
void TimeInProcess(Best& best, Work work) {
  const double wall = Now(), cpu = ProcessCpu();
  work();
  best.Keep(Now() - wall, ProcessCpu() - cpu);
}

// Runs a program with `input` on standard input and /dev/null as standard output; false on a failure.
bool TimeProgram(Best& best, const char* program, const std::string& input) {
  const double wall = Now();
  const pid_t child = fork();
  if (child == 0) {
    const int in = open(input.c_str(), O_RDONLY);
    const int null = open("/dev/null", O_WRONLY);
    if (in < 0 || null < 0) _exit(127);
    dup2(in, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return false;
  const double cpu =
      usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  best.Keep(Now() - wall, cpu);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PrintRow(const char* name, std::size_t bytes, const Best& best, const Best& peer) {
  std::printf("%-34s %9.1f %9.1f %11.3f %11.3f   %6.2f\n", name, bytes / best.wall / 1e6, bytes / best.cpu / 1e6,
              best.wall * 1e3, best.cpu * 1e3, best.cpu / peer.cpu);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: minify_bench JSMIN_PROGRAM ES5_FOLDER [ROUNDS=20]\n");
    return 2;
  }
  const char* program = argv[1];
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(argv[2])) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::string all;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()).append("\n");
  }
  std::string out;
  if (files.empty() || jsmin::Minify(all, out) != jsmin::Failure::kNone) {
    std::fprintf(stderr, "no ES5 scripts in %s, or they do not minify\n", argv[2]);
    return 1;
  }
  const std::size_t minified = out.size();
  const fs::path inputFile = fs::temp_directory_path() / ("minify_bench_" + std::to_string(getpid()) + ".js");
  std::ofstream(inputFile, std::ios::binary).write(all.data(), static_cast<std::streamsize>(all.size()));

  Best minify, copy, jsmin, cat;
  std::string plain(all.size(), '\0');
  bool ok = true;
  for (int round = 0; round < rounds && ok; ++round) {
    TimeInProcess(minify, [&] { jsmin::Minify(all, out); });
    TimeInProcess(copy, [&] { std::memcpy(plain.data(), all.data(), all.size()); });
    ok = TimeProgram(jsmin, program, inputFile.string()) && TimeProgram(cat, "/bin/cat", inputFile.string());
  }
  fs::remove(inputFile);
  if (!ok) {
    std::fprintf(stderr, "a program run failed\n");
    return 1;
  }
  std::printf("%zu ES5 scripts: %zu bytes -> %zu bytes minified (%.1f %%), best of %d rounds\n", files.size(),
              all.size(), minified, 100.0 * minified / all.size(), rounds);
  std::printf("%-34s %9s %9s %11s %11s   %6s\n", "", "MB/s", "MB/s cpu", "wall ms", "cpu ms", "ratio");
  PrintRow("Minify (core function)", all.size(), minify, copy);
  PrintRow("memcpy (plain copy)", all.size(), copy, copy);
  PrintRow("jsmin < file > /dev/null", all.size(), jsmin, cat);
  PrintRow("cat < file > /dev/null", all.size(), cat, cat);
  std::printf("ratio: CPU time against the plain copy in the group above (memcpy, cat)\n");
  return 0;
}
