#pragma once
// The publisher's pictures, drawn in code so that they stay crisp and consistent.
#include <QColor>
#include <QPixmap>

namespace zorb3d::pictures {

inline const QColor kBrandGreen{0, 160, 0};
inline const QColor kBrandDark{24, 38, 24};

QPixmap Logo(int size);                            // the cube mark
QPixmap Splash(const QSize& size);                 // the splash window's picture
QPixmap Banner(const QSize& size);                 // the File/Info tab's banner
QPixmap Toggle(bool expanded, const QSize& size);  // the tab area toggle (0 collapsed, 1 expanded)
QPixmap LanguageFlag(int index);                   // 0 "XX", 1 "US", 2 "NL", ... 9 "KR"
QPixmap StatusMark(int size);                      // the small picture at the status bar's right end
QPixmap Glyph(int index, int size);                // the workbench's button image list

}  // namespace zorb3d::pictures
