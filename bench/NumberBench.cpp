// Micro benchmarks of the number and field code every translation runs per value.
#include <benchmark/benchmark.h>

#include "Fields.h"
#include "Numbers.h"

namespace {

// Both the result and the parsed value are kept alive, so the compiler cannot drop the call.
void BM_ParseNumber(benchmark::State& state) {
  double value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zorb3d::ParseNumber("-0.707106", value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ParseNumber);

void BM_FormatNumber(benchmark::State& state) {
  std::string text;
  // The value is nudged by 1e-9 on each pass, so every pass formats a different number.
  double value = 0.16666666666666666;
  for (auto _ : state) {
    // Clearing keeps the capacity, so each pass measures one append and no reallocation.
    text.clear();
    zorb3d::AppendNumber(text, value);
    benchmark::DoNotOptimize(text.data());
    value += 1e-9;
  }
}
BENCHMARK(BM_FormatNumber);

void BM_SplitFacetLine(benchmark::State& state) {
  // The field list is reused, so after the first pass its storage is already allocated.
  zorb3d::Fields fields;
  for (auto _ : state) {
    zorb3d::SplitFields(' ', "facet normal 0.123456 -0.654321 0.707106", fields);
    benchmark::DoNotOptimize(fields.data());
  }
}
BENCHMARK(BM_SplitFacetLine);

}  // namespace
