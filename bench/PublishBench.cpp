// Times publishing a scene whose package holds the largest model the converter admits beside a
// plain `cp -r` of the folder it makes (the same files), in one run, and prints the ratios:
// PublishScene in this process (what the File panel's Publish Scene runs), the whole
// `zorb3d-cli publish` and, for scale, the CLI's start alone.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "CliPorts.h"
#include "ConsoleStatusChannels.h"
#include "ProcessTimer.h"
#include "SceneFiles.h"
#include "SphereModels.h"
#include "TextFiles.h"
#include "WorkspaceLayout.h"

namespace fs = std::filesystem;
using zorb3d::bench::Measure;
using zorb3d::bench::RunOnce;

namespace {

// Sums the sizes of the regular files under folder and divides by 2^20; for example, 3,145,728
// bytes gives 3.0.
double Megabytes(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) bytes += entry.file_size();
  return double(bytes) / (1024.0 * 1024.0);
}

// Returns the CPU time used by this whole process. For example, 2 s and 500,000,000 ns give 2.5.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// PublishScene as the CLI calls it, the page read into the editor included.
void PublishInProcess(const fs::path& workspace, const std::string& package, const fs::path& out, Measure& measure) {
  // /dev/null is opened before the clocks start, so opening it is not timed. It then receives both
  // status channels.
  std::FILE* null = std::fopen("/dev/null", "w");
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  zorb3d::PublisherState state;
  // The trailing slash lets the page path be formed by plain concatenation.
  state.paths.AppDir = QString::fromStdString(workspace.string()) + u'/';
  state.paths.ScenePagePath = state.paths.AppDir + zorb3d::layout::kScenePage;
  state.runtime.PackageFileName = QString::fromStdString(package);
  state.runtime.ModelImported = true;
  zorb3d::ConsoleStatusChannels status(null, null);
  zorb3d::cli::NoViewer viewer;
  zorb3d::cli::LinesEditor editor;
  // Reading the page into the editor falls inside the timed span, as it does in the CLI.
  editor.SetLines(zorb3d::ReadTextLines(state.paths.ScenePagePath));
  zorb3d::SceneFilesHost host{state, status, viewer, editor, {}, {}};
  // ANDing with the earlier value keeps one failed run visible across all the calls that share
  // this Measure.
  measure.ok = zorb3d::PublishScene(host, QString::fromStdString(out.string()) + QStringLiteral(".o3d")) && measure.ok;
  // Measure starts at 1e9, so the first run always replaces it, and min keeps the best of the
  // runs.
  measure.cpuSeconds = std::min(measure.cpuSeconds, CpuSeconds() - cpuStart);
  measure.seconds =
      std::min(measure.seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  std::fclose(null);
}

int FileCount(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) count += entry.is_regular_file() ? 1 : 0;
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: zorb3d_publish_bench ZORB3D_CLI STAGED_WORKSPACE FOLDER [RUNS]\n");
    return 2;
  }
  const std::string cli = argv[1];
  const fs::path folder = fs::absolute(argv[3]);
  // Defaults to 10 runs; a zero or non-numeric count becomes 1.
  const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 10;
  std::error_code ignored;
  // Starting from an empty folder lets the recursive copy below create the workspace fresh. The
  // error code stops a missing folder from throwing.
  fs::remove_all(folder, ignored);
  fs::create_directories(folder / "models");
  // A workspace of its own, and a home without an installed one, so that the staged tools count.
  const fs::path workspace = folder / "ZORB3D";
  fs::copy(argv[2], workspace, fs::copy_options::recursive);
  // Clears the copy's .o3dtgz and .o3dtgz.js files from its assets before the import below.
  for (const auto& entry : fs::directory_iterator(workspace / "o3d" / "assets"))
    if (entry.path().extension() == ".o3dtgz" || entry.path().string().ends_with(".o3dtgz.js")) fs::remove(entry);
  // Set before any RunOnce, so every child process inherits this environment.
  setenv("HOME", folder.c_str(), 1);
  unsetenv("XDG_DOCUMENTS_DIR");

  const zorb3d::bench::SphereShape shape;
  if (!zorb3d::bench::WriteSphereModels((folder / "models").string(), shape)) {
    std::fprintf(stderr, "cannot write the models into %s\n", folder.c_str());
    return 1;
  }
  Measure import;
  // The first publish writes the reference folder, so cp -r later copies the same files a publish
  // produces.
  RunOnce({cli, "import", (folder / "models" / "sphere.stl").string(), "--workspace", workspace.string()}, import);
  const fs::path reference = folder / "reference";
  Measure first;
  RunOnce({cli, "publish", "--workspace", workspace.string(), "--out", reference.string()}, first);
  // Nothing is timed if either setup step failed.
  if (!import.ok || !first.ok) {
    std::fprintf(stderr, "the import or the first publish failed\n");
    return 1;
  }

  Measure inProcess, publish, start, copy;
  const fs::path published = folder / "published";
  const fs::path copied = folder / "copied";
  // published is cleared before each publisher so neither writes over earlier output. copied is
  // cleared so cp -r creates it instead of nesting reference inside it.
  for (int run = 0; run < runs; ++run) {
    fs::remove_all(published);
    PublishInProcess(workspace, "sphere.o3dtgz", published, inProcess);
    fs::remove_all(published);
    RunOnce({cli, "publish", "--workspace", workspace.string(), "--out", published.string()}, publish);
    RunOnce({cli}, start);  // prints its usage and ends
    fs::remove_all(copied);
    RunOnce({"cp", "-r", reference.string(), copied.string()}, copy);
  }
  // The file count and size describe the reference folder.
  std::printf("UV sphere, %d triangles; published folder: %d files, %.1f MB; best of %d runs\n\n", shape.Triangles(),
              FileCount(reference), Megabytes(reference), runs);
  std::printf("%-30s %9s %9s | %13s %13s\n", "", "wall ms", "cpu ms", "wall / cp -r", "cpu / cp -r");
  // Every ratio divides by the cp -r figures; for example, 120 ms against 40 ms prints 3.00x.
  const auto row = [&](const char* name, const Measure& m) {
    std::printf("%-30s %9.1f %9.1f | %12.2fx %12.2fx\n", name, m.seconds * 1e3, m.cpuSeconds * 1e3,
                m.seconds / copy.seconds, m.cpuSeconds / copy.cpuSeconds);
  };
  row("PublishScene (in process)", inProcess);
  row("zorb3d-cli publish", publish);
  row("zorb3d-cli start alone", start);
  row("cp -r", copy);
  // The start-alone measure is not part of this verdict.
  const bool ok = inProcess.ok && publish.ok && copy.ok;
  if (!ok) std::printf("(a run failed)\n");
  return ok ? 0 : 1;
}
