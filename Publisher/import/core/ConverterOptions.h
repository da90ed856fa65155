#pragma once
// The Converter tab's options without the tab: defaults, lists and the converter switch text.
#include "PublisherState.h"
#include "StatusChannels.h"

#include <array>

namespace zorb3d {

struct ModelColour {
  const char* name;
  Rgb rgb;
};

// The colour list, in list order (index = ModelColorIndex).
inline constexpr std::array<ModelColour, 6> kModelColours{{
    {"ZORB 3D Green", {0, 220, 0}},
    {"Blue", {0, 0, 220}},
    {"Red", {220, 0, 0}},
    {"Gray", {192, 192, 192}},
    {"Yellow", {255, 255, 0}},
    {"Fuchsia", {255, 0, 255}},
}};

struct UpAxisItem {
  const char* caption;
  const char* switchText;  // empty: no switch
};

// The up-axis list, in list order (index = UpAxisChoice).
inline constexpr std::array<UpAxisItem, 4> kUpAxisItems{{
    {"Up Axis:No Change", ""},
    {"X-Axis", "-up-axis=1,0,0 "},
    {"Y-Axis", "-up-axis=0,1,0 "},
    {"Z-Axis", "-up-axis=0,0,1 "},
}};

// The six converter switch texts, in switch order; each ends with one space.
inline constexpr std::array<const char*, 6> kSwitchTexts{
    "-no-condition ", "-json-only ", "-pretty-print ", "-keep-materials ", "-keep-filters ", "-no-binary "};

// The six switch flags of options, in switch order.
std::array<bool*, 6> SwitchFlags(ConverterOptions& options);
std::array<bool, 6> SwitchFlags(const ConverterOptions& options);

// The "Default" button: flags back to their defaults. UpAxisChoice, ModelColorIndex and the
// colour components keep their values (the tab's lists are reset by the tab itself).
void ResetConverterOptions(ConverterOptions& options);

// The switch text for the current flags and up-axis choice.
QString ConverterSwitchText(const ConverterOptions& options);

}  // namespace zorb3d
