#pragma once
// The structure tree's image list, drawn in code: 0 the O3D node, 1-4 the groups, 5-8 the
// groups when selected (also the selected declarations), 9-12 the declarations of each group.
#include <QIcon>
#include <QList>
#include <QPixmap>

namespace zorb3d {

inline constexpr int kStructureIconCount = 13;
inline constexpr int kStructureIconSize = 16;

QPixmap DrawStructureIcon(int index);

// The 13 icons in their order (the image list TreeStructureImageList1).
QList<QPixmap> StructureImageList();

}  // namespace zorb3d
