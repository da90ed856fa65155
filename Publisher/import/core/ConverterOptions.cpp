#include "ConverterOptions.h"

namespace zorb3d {

std::array<bool*, 6> SwitchFlags(ConverterOptions& o) {
  return {&o.NoConditions, &o.JsonOnly, &o.PrettyPrint, &o.KeepMaterials, &o.KeepFilters, &o.NoBinary};
}

std::array<bool, 6> SwitchFlags(const ConverterOptions& o) {
  return {o.NoConditions, o.JsonOnly, o.PrettyPrint, o.KeepMaterials, o.KeepFilters, o.NoBinary};
}

void ResetConverterOptions(ConverterOptions& o) {
  for (bool* flag : SwitchFlags(o)) *flag = false;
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
  const std::array<bool, 6> flags = SwitchFlags(o);
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i]) text += QLatin1String(kSwitchTexts[i]);
  if (o.UpAxisChoice > 0 && o.UpAxisChoice < int(kUpAxisItems.size()))
    text += QLatin1String(kUpAxisItems[std::size_t(o.UpAxisChoice)].switchText);
  return text;
}

}  // namespace zorb3d
