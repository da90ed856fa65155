#pragma once
// The import options of the command line: the start-up defaults changed by its options.
#include "CommandLine.h"
#include "PublisherState.h"

namespace zorb3d::cli {

// Start-up defaults with the model colour "ZORB 3D Green"; --reverse-triangles,
// --no-normalize and --color R,G,B change them. Throws Error for a malformed colour.
ConverterOptions ModelOptionsFrom(const Arguments& arguments);

}  // namespace zorb3d::cli
