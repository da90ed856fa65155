// The minifier on the ES5 scripts of the shared corpus, side by side with a plain copy of the same
// bytes, in one run: the core function against memcpy into a buffer of the same size, and the
// jsmin program against cat (both reading the bytes from a file on standard input, writing to
// /dev/null). Prints MB/s (10^6 bytes) of each and the ratios; best of ROUNDS. Then the peak
// resident memory of both programs on those scripts and on the scripts repeated to 100 MB.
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
  long peakKb = 0;   // the largest peak resident memory of a program run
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
  best.peakKb = std::max(best.peakKb, usage.ru_maxrss);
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
  // The input files first, written piece by piece: a child's peak resident memory counts what this
  // process holds when it forks, so the programs' peaks are taken while it holds little.
  const std::string stem = (fs::temp_directory_path() / ("minify_bench_" + std::to_string(getpid()))).string();
  const fs::path inputFile = stem + ".js";
  const fs::path longFile = stem + "_long.js";  // the same scripts repeated to 100 MB
  {
    std::ofstream out(inputFile, std::ios::binary);
    for (const fs::path& file : files) out << std::ifstream(file, std::ios::binary).rdbuf() << '\n';
  }
  const std::size_t inputSize = fs::file_size(inputFile);
  std::size_t longSize = 0;
  {
    std::ofstream out(longFile, std::ios::binary);
    for (; inputSize > 0 && longSize < 100'000'000; longSize += inputSize) {
      out << std::ifstream(inputFile, std::ios::binary).rdbuf();
    }
  }
  Best shortJsmin, shortCat, longJsmin, longCat;
  bool ok = TimeProgram(shortJsmin, program, inputFile.string()) &&
            TimeProgram(shortCat, "/bin/cat", inputFile.string()) &&
            TimeProgram(longJsmin, program, longFile.string()) && TimeProgram(longCat, "/bin/cat", longFile.string());
  fs::remove(longFile);

  std::ifstream in(inputFile, std::ios::binary);
  const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string out;
  if (files.empty() || jsmin::Minify(all, out) != jsmin::Failure::kNone) {
    std::fprintf(stderr, "no ES5 scripts in %s, or they do not minify\n", argv[2]);
    fs::remove(inputFile);
    return 1;
  }
  const std::size_t minified = out.size();

  Best minify, copy, jsmin, cat;
  std::string plain(all.size(), '\0');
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
  std::printf("\n%-30s %14s %14s %14s\n", "peak resident memory (KB)", "of the scripts", "of 100 MB",
              "MB/s cpu, 100 MB");
  std::printf("%-30s %14ld %14ld %14.1f\n", "jsmin < file > /dev/null", shortJsmin.peakKb, longJsmin.peakKb,
              longSize / longJsmin.cpu / 1e6);
  std::printf("%-30s %14ld %14ld %14.1f\n", "cat < file > /dev/null", shortCat.peakKb, longCat.peakKb,
              longSize / longCat.cpu / 1e6);
  return 0;
}
