#pragma once
// The 26-pixel header of a folder tab: its buttons from the left, its info image ("Click for
// Info") kept at the right edge.
#include <QWidget>

#include "ViewerGlyphs.h"

class QHBoxLayout;
class QToolButton;

namespace zorb3d {

class ImageButton;

class FolderTabHeader : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = 26;
  static constexpr int kInfoSize = 16;

  // The header at the top of `page`, with the info image `info` (taken over as its child).
  FolderTabHeader(QWidget* page, ImageButton* info);

  // Puts a button right of those already there.
  void AddButton(QWidget* button);
  ImageButton* Info() const { return info_; }
  // An info image named `name` with its picture and hint; a click asks for its info text.
  static ImageButton* MakeInfoImage(const char* name);
  // A 23 x 23 Back or Forward button of a folder history.
  static QToolButton* MakeHistoryButton(const char* name, ViewerGlyph glyph, const QString& hint);
  // An 80 x 23 flat button with a bold caption (Auto, Remove, Minify, Restore).
  static QToolButton* MakeFlatButton(const char* name, const QString& caption, const QString& hint);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QHBoxLayout* buttons_;
  ImageButton* info_;
};

}  // namespace zorb3d
