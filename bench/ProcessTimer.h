#pragma once
// Runs a program with its output discarded and keeps its best times and largest peak memory.
#include <string>
#include <vector>

namespace zorb3d::bench {

struct Measure {
  double seconds = 1e9;     // wall-clock time
  double cpuSeconds = 1e9;  // user + system time, steadier on a busy machine
  double peakMegabytes = 0;
  bool ok = true;
};

void RunOnce(const std::vector<std::string>& command, Measure& measure);

}  // namespace zorb3d::bench
