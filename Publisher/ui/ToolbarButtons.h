#pragma once
// The look both workbench toolbars share: their height and their flat buttons.
#include <QSize>
#include <QString>

class QToolButton;
class QWidget;

namespace zorb3d::toolbar {

inline constexpr int kHeight = 41;
inline constexpr QSize kButtonSize{42, 23};
inline constexpr int kButtonTop = 8;
inline constexpr int kGap = 6;

// A toolbar button named `name` with the hint `hint`, at `left`, `width` wide, without focus.
QToolButton* MakeButton(QWidget* bar, const char* name, const QString& hint, int left, int width, int glyphSize);

}  // namespace zorb3d::toolbar
