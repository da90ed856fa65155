#pragma once
// Turns a read COLLADA scene into a glTF 2.0 package.
#include <filesystem>

#include "CommandLine.h"
#include "DocumentReader.h"
#include "Package.h"

namespace o3dconverter {

// The glTF JSON names its binary buffer "scene.bin" (or embeds it with -no-binary / -json-only)
// and its images "textures/textureN.png|jpg" (embedded with -json-only).
Package buildPackage(const ReadDocument& document, const std::filesystem::path& documentFolder,
                     const ConversionOptions& options);

}  // namespace o3dconverter
