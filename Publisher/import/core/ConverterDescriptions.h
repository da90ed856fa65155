#pragma once
// The Converter tab's descriptions, shown in its "Description" panel.
#include <QString>

namespace zorb3d {

inline constexpr int kConverterDescriptionCount = 15;

// Description `index` (0 empty, 1-14 a title and a body) as markup; empty outside 0-14.
QString ConverterDescription(int index);

}  // namespace zorb3d
