/*
 * Scans the arguments left to right: a switch sets an option and anything else is kept as a path.
 * Exactly two paths, the input and then the output, must remain.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "ConversionError.h"

namespace o3dconverter {
namespace {

constexpr std::string_view kUpAxisSwitch = "-up-axis=";

// Three finite numbers separated by single commas, with nothing after the third: "0,0,1" gives
// {0,0,1}, "1,2" fails on the missing comma and "0,0,0" on its zero length. strtod skips white
// space before each number, and ERANGE rejects out-of-range values.
std::array<double, 3> parseAxis(const std::string& text) {
  std::array<double, 3> axis{};
  const char* cursor = text.c_str();
  for (std::size_t i = 0; i < 3; ++i) {
    char* end = nullptr;
    errno = 0;
    axis[i] = std::strtod(cursor, &end);
    if (end == cursor || errno == ERANGE || !std::isfinite(axis[i])) throw UsageError("bad up axis: " + text);
    cursor = end;
    const char expected = i < 2 ? ',' : '\0';
    if (*cursor != expected) throw UsageError("bad up axis: " + text);
    if (expected) ++cursor;
  }
  if (std::hypot(axis[0], axis[1], axis[2]) == 0.0) throw UsageError("bad up axis: " + text);
  return axis;
}

bool applyFlag(const std::string& argument, ConversionOptions& options) {
  struct Flag {
    const char* text;
    bool ConversionOptions::*member;
  };
  // Each flag names the bool member it sets through a pointer to member; repeating a flag just
  // sets it again.
  static constexpr Flag kFlags[] = {
      {"-no-condition", &ConversionOptions::noCondition}, {"-json-only", &ConversionOptions::jsonOnly},
      {"-pretty-print", &ConversionOptions::prettyPrint}, {"-keep-materials", &ConversionOptions::keepMaterials},
      {"-keep-filters", &ConversionOptions::keepFilters}, {"-no-binary", &ConversionOptions::noBinary},
  };
  for (const Flag& flag : kFlags) {
    if (argument == flag.text) {
      options.*flag.member = true;
      return true;
    }
  }
  return false;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string> paths;
  bool switchesEnded = false;
  for (const std::string& argument : arguments) {
    // After "--", and for an empty argument or a lone "-", the text is a path; an empty path is
    // refused below.
    if (switchesEnded || argument.size() < 2 || argument[0] != '-') {
      paths.push_back(argument);
    } else if (argument == "--") {
      switchesEnded = true;
    } else if (argument.starts_with(kUpAxisSwitch)) {
      // A repeated -up-axis keeps the last value.
      line.options.upAxis = parseAxis(argument.substr(kUpAxisSwitch.size()));
    } else if (!applyFlag(argument, line.options)) {
      throw UsageError("unknown switch " + argument);
    }
  }
  if (paths.size() != 2) throw UsageError("expected an input and an output path");
  line.inputPath = paths[0];
  line.outputPath = paths[1];
  if (line.inputPath.empty() || line.outputPath.empty()) throw UsageError("empty path");
  return line;
}

std::string usageText() {
  return "usage: o3dConverter [-no-condition] [-json-only] [-pretty-print] [-keep-materials] [-keep-filters] "
         "[-no-binary] [-up-axis=X,Y,Z] in.dae out.o3dtgz";
}

}  // namespace o3dconverter
