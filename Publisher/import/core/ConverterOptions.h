#pragma once
// The Converter tab's options without the tab: defaults, lists and the converter switch text.
#include <QCoreApplication>
#include <array>

#include "PublisherState.h"
#include "StatusChannels.h"

namespace zorb3d {

struct ModelColour {
  const char* name;  // source text for translation
  Rgb rgb;
};

// The colour list, in list order (index = ModelColorIndex).
inline constexpr std::array<ModelColour, 6> kModelColours{{
    {QT_TRANSLATE_NOOP("ConverterOptions", "ZORB 3D Green"), {0, 220, 0}},
    {QT_TRANSLATE_NOOP("ConverterOptions", "Blue"), {0, 0, 220}},
    {QT_TRANSLATE_NOOP("ConverterOptions", "Red"), {220, 0, 0}},
    {QT_TRANSLATE_NOOP("ConverterOptions", "Gray"), {192, 192, 192}},
    {QT_TRANSLATE_NOOP("ConverterOptions", "Yellow"), {255, 255, 0}},
    {QT_TRANSLATE_NOOP("ConverterOptions", "Fuchsia"), {255, 0, 255}},
}};

struct UpAxisItem {
  const char* caption;     // source text for translation
  const char* switchText;  // empty: no switch
};

// The up-axis list, in list order (index = UpAxisChoice).
inline constexpr std::array<UpAxisItem, 4> kUpAxisItems{{
    {QT_TRANSLATE_NOOP("ConverterOptions", "Up Axis:No Change"), ""},
    {QT_TRANSLATE_NOOP("ConverterOptions", "X-Axis"), "-up-axis=1,0,0 "},
    {QT_TRANSLATE_NOOP("ConverterOptions", "Y-Axis"), "-up-axis=0,1,0 "},
    {QT_TRANSLATE_NOOP("ConverterOptions", "Z-Axis"), "-up-axis=0,0,1 "},
}};

// One converter switch: the one table the Converter tab, the switch text and the command line walk.
struct ConverterSwitch {
  const char* text;              // as the converter takes it, ending with one space
  bool ConverterOptions::*flag;  // the option that turns it on
  const char* caption;           // its check box on the Converter tab (source text for translation)
  int description;               // its description on the Converter tab
};

// The six switches, in switch order.
inline constexpr std::array<ConverterSwitch, 6> kConverterSwitches{{
    {"-no-condition ", &ConverterOptions::NoConditions, QT_TRANSLATE_NOOP("ConverterOptions", "No Conditions"), 1},
    {"-json-only ", &ConverterOptions::JsonOnly, QT_TRANSLATE_NOOP("ConverterOptions", "JSON Only"), 2},
    {"-pretty-print ", &ConverterOptions::PrettyPrint, QT_TRANSLATE_NOOP("ConverterOptions", "Pretty Print"), 3},
    {"-keep-materials ", &ConverterOptions::KeepMaterials, QT_TRANSLATE_NOOP("ConverterOptions", "Keep Materials"), 4},
    {"-keep-filters ", &ConverterOptions::KeepFilters, QT_TRANSLATE_NOOP("ConverterOptions", "Keep Filters"), 5},
    {"-no-binary ", &ConverterOptions::NoBinary, QT_TRANSLATE_NOOP("ConverterOptions", "No Binary"), 6},
}};

// The six switch flags of options, in switch order.
std::array<bool*, kConverterSwitches.size()> SwitchFlags(ConverterOptions& options);
std::array<bool, kConverterSwitches.size()> SwitchFlags(const ConverterOptions& options);

// A text of the tables above in the user's language.
QString ConverterOptionText(const char* sourceText);

// The "Default" button: flags back to their defaults. UpAxisChoice, ModelColorIndex and the
// colour components keep their values (the tab's lists are reset by the tab itself).
void ResetConverterOptions(ConverterOptions& options);

// The switch text for the current flags and up-axis choice.
QString ConverterSwitchText(const ConverterOptions& options);

}  // namespace zorb3d
