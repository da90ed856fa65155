#pragma once
// Writes a package: the gzip tar (or, with -json-only, the glTF JSON alone) at the output path, and
// beside it the page-loadable script "<output>.js" that carries the same bytes for pages opened
// from disk, where browsers refuse to fetch files.
#include <cstdint>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Package.h"

namespace o3dconverter {

// The bytes of the output file.
std::vector<std::uint8_t> packageBytes(const Package& package, const ConversionOptions& options);

// The text of the companion script for a package file called packageName.
std::string companionScript(const std::string& packageName, const std::vector<std::uint8_t>& packageBytes);

// Both files appear whole or not at all: each is written and synced beside its target before either
// replaces anything, and a failure leaves the earlier files as they were and no temporary file.
// Throws ConversionError ("cannot write PATH: REASON").
void writePackageFiles(const Package& package, const std::string& outputPath, const ConversionOptions& options);

}  // namespace o3dconverter
