#pragma once
// The menus of the Source page: the Run options menu, the Script Style menu and the editor's
// context menu, built from tables onto the page's commands.
#include <array>

class QAction;
class QMenu;
class QWidget;

namespace zorb3d {

class SourcePage;

struct SourceMenus {
  QMenu* RunPopupMenu1 = nullptr;
  QAction* DebugScript1 = nullptr;
  QMenu* ScriptStylePopUpMenu = nullptr;
  std::array<QAction*, 6> StyleItems{};  // by ScriptStyle
  QMenu* EditorAdvPopupMenu1 = nullptr;
  QAction* RunWithoutDebugger1 = nullptr;
  QAction* SurroundAsComment1 = nullptr;       // the parent of the comment styles
  std::array<QAction*, 4> CommentItems{};      // by CommentStyle; item 0 unused
  std::array<QAction*, 3> SetBookmarkItems{};  // bookmarks 1 to 3
  std::array<QAction*, 3> GoToBookmarkItems{};
};

SourceMenus BuildSourceMenus(SourcePage& page, QWidget* owner);

// The menu images of the comment styles: the current style's item and the parent show the marked
// image; with no style chosen the parent shows the HTML style's marked image.
void ShowCommentStyle(const SourceMenus& menus, int commentStyle);
// The bookmark image on both items of a bookmark once it is set.
void ShowBookmarkSet(const SourceMenus& menus, int number);
// The Run options item checked and the editor item's check mark while the debugger is on.
void ShowDebuggerOn(const SourceMenus& menus, bool on);

}  // namespace zorb3d
