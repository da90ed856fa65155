#pragma once
// Bounds on reading one document. The COLLADA reader can loop without end, allocating as it
// goes, on a damaged number (a letter among the indices): a time limit ends the process with a
// one-line message, and a memory limit turns runaway allocation into a read failure.
#include <cstdint>
#include <string>

namespace o3dconverter {

class ReadingLimits {
 public:
  ReadingLimits(std::uintmax_t documentBytes, const std::string& documentPath);
  ~ReadingLimits();
  ReadingLimits(const ReadingLimits&) = delete;
  ReadingLimits& operator=(const ReadingLimits&) = delete;

  static unsigned timeLimitSeconds(std::uintmax_t documentBytes);
  static std::uintmax_t memoryLimitBytes(std::uintmax_t documentBytes);

 private:
  bool memoryLimited_ = false;
  std::uintmax_t previousSoftLimit_ = 0;
};

}  // namespace o3dconverter
