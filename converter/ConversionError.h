#pragma once
// The failure of one conversion: a one-line text naming the problem.
#include <stdexcept>
#include <string>

namespace o3dconverter {

class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A command line that cannot be run (wrong arguments, unknown switch).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace o3dconverter
