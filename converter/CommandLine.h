#pragma once
// The converter's command line: o3dConverter [switches] "in.dae" "out.o3dtgz".
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace o3dconverter {

struct ConversionOptions {
  bool noCondition = false;                     // materials passed through as the document gives them
  bool jsonOnly = false;                        // one self-contained glTF JSON file, no archive
  bool prettyPrint = false;                     // indented JSON
  bool keepMaterials = false;                   // meshes without normals stay lit
  bool keepFilters = false;                     // samplers keep the document's filters
  bool noBinary = false;                        // buffers embedded in the JSON
  std::optional<std::array<double, 3>> upAxis;  // this model axis becomes up
};

struct CommandLine {
  ConversionOptions options;
  std::string inputPath;
  std::string outputPath;
};

// Throws UsageError for an unknown switch, a bad up-axis value or a wrong number of paths.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();

}  // namespace o3dconverter
