// o3dConverter [switches] "in.dae" "out.o3dtgz": converts a COLLADA document into a package.
// Exit codes: 0 converted, 1 the conversion failed, 2 the command line is wrong.
#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ConversionError.h"
#include "DocumentReader.h"
#include "GltfBuilder.h"
#include "PackageWriter.h"

namespace {

std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace o3dconverter;
  // Past a file size limit a write fails as on a full disk, instead of a signal ending the program
  // with its temporary files left behind.
  std::signal(SIGXFSZ, SIG_IGN);
  CommandLine line;
  try {
    line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& error) {
    std::cerr << "o3dConverter: " << oneLine(error.what()) << " (" << usageText() << ")" << std::endl;
    return 2;
  }
  try {
    const ReadDocument document = [&] {
      try {
        return readColladaDocument(line.inputPath);
      } catch (const ConversionError& error) {
        throw ConversionError(line.inputPath + ": " + error.what());
      }
    }();
    const std::filesystem::path folder = std::filesystem::absolute(line.inputPath).parent_path();
    const Package package = buildPackage(document, folder, line.options);
    for (const std::string& warning : package.warnings) {
      std::cerr << "o3dConverter: warning: " << oneLine(line.inputPath + ": " + warning) << std::endl;
    }
    writePackageFiles(package, line.outputPath, line.options);
  } catch (const std::exception& error) {
    std::cerr << "o3dConverter: " << oneLine(error.what()) << std::endl;
    return 1;
  }
  return 0;
}
