/*
 * Works on ConverterOptions through the kConverterSwitches table. SwitchFlags turns its member
 * pointers into pointers to, or values of, one options object's flags. ResetConverterOptions
 * clears those flags and restores the defaults, and ConverterSwitchText joins the texts of the
 * switches that are on.
 */
#include "ConverterOptions.h"

namespace zorb3d {

QString ConverterOptionText(const char* sourceText) {
  return QCoreApplication::translate("ConverterOptions", sourceText);
}

std::array<bool*, kConverterSwitches.size()> SwitchFlags(ConverterOptions& o) {
  std::array<bool*, kConverterSwitches.size()> flags{};
  // Applying the member pointer to o gives that object's own field, so writing through the
  // returned pointers changes o.
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = &(o.*kConverterSwitches[i].flag);
  return flags;
}

std::array<bool, kConverterSwitches.size()> SwitchFlags(const ConverterOptions& o) {
  std::array<bool, kConverterSwitches.size()> flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = o.*kConverterSwitches[i].flag;
  return flags;
}

void ResetConverterOptions(ConverterOptions& o) {
  for (bool* flag : SwitchFlags(o)) *flag = false;
  // After all six switches are cleared, only PrettyPrint among them is turned back on.
  o.PrettyPrint = true;
  o.NormalizeData = true;
  o.UpAxisSet = false;
  o.PathOption1Set = false;
  o.PathOption2Set = false;
  o.NoBaseScene = false;
  o.AutoExportPackage = false;
  o.ReverseTriangles = false;
}

QString ConverterSwitchText(const ConverterOptions& o) {
  QString text;
  for (const ConverterSwitch& converterSwitch : kConverterSwitches)
    if (o.*converterSwitch.flag) text += QLatin1String(converterSwitch.text);
  // Example: only PrettyPrint on and UpAxisChoice 2 give "-pretty-print -up-axis=0,1,0 "; a choice
  // of 0 or one out of range adds nothing.
  if (o.UpAxisChoice > 0 && o.UpAxisChoice < int(kUpAxisItems.size()))
    text += QLatin1String(kUpAxisItems[std::size_t(o.UpAxisChoice)].switchText);
  return text;
}

}  // namespace zorb3d
