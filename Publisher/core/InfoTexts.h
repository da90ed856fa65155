#pragma once
// The longer info texts of the alert window, as markup.
#include <QString>

namespace zorb3d {

inline constexpr int kInfoTextCount = 5;

// The markup of info text `kind` (0-4); empty for any other kind.
QString InfoTextMarkup(int kind);
// The picture index of info text `kind` in the workbench's button image list.
int InfoTextPicture(int kind);

}  // namespace zorb3d
