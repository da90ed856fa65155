/*
 * Builds the source page's three popup menus (run, script style and context) and keeps the actions
 * in SourceMenus so that later calls can update their checks and icons. Menu rows are written as
 * MenuRow tables. AddRow turns each row into an action or a separator wired to a SourcePage
 * member. The Show functions index the arrays filled while building, by comment style or bookmark
 * number, so BuildSourceMenus must run before them.
 */
#include "SourceMenus.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "CommentSurround.h"
#include "EditorBookmarks.h"
#include "SourceGlyphs.h"
#include "SourcePage.h"
#include "SourceStyles.h"

namespace zorb3d {
namespace {

// Gives tr the "SourceMenus" context, matching the QT_TRANSLATE_NOOP marks, so the stored source
// texts are translated when AddRow creates the actions.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(SourceMenus)
};

constexpr int kImageSize = 16;

using Command = void (SourcePage::*)();

// One row of a menu: a separator when text is null; no command means no action.
struct MenuRow {
  // The untranslated source text; AddRow translates it.
  const char* text;
  Command command;
  // Hidden rows are still created, so they keep their place and can be shown later.
  bool visible = true;
  const char* name = nullptr;
};

struct CommentItem {
  int style;
  const char* caption;
  const char* marker;
};

// Each style number is used directly as an index into SourceMenus::CommentItems; the marker is the
// text drawn in its image.
constexpr CommentItem kCommentItems[] = {
    {kCommentOneLine, QT_TRANSLATE_NOOP("SourceMenus", "One Line"), "//"},
    {kCommentHtml, QT_TRANSLATE_NOOP("SourceMenus", "HTML"), "<!--"},
    {kCommentJavaCode, QT_TRANSLATE_NOOP("SourceMenus", "JavaCode"), "/**"},
};
// With no comment style chosen, the Surround as Comment entry shows the HTML marker.
constexpr int kParentImageWithoutStyle = kCommentHtml;

QIcon CommentImage(int style, bool marked) {
  for (const CommentItem& item : kCommentItems) {
    if (item.style == style) return QIcon(DrawCommentGlyph(QString::fromLatin1(item.marker), marked, kImageSize));
  }
  // A style not in the table gets an empty icon.
  return QIcon();
}

QAction* AddRow(QMenu* menu, SourcePage& page, const MenuRow& row) {
  // A separator also receives the row's name and visibility.
  QAction* action = row.text ? menu->addAction(Texts::tr(row.text)) : menu->addSeparator();
  // With the page as the connection context, the connection ends when the page is destroyed.
  if (row.command) QObject::connect(action, &QAction::triggered, &page, row.command);
  if (row.name) action->setObjectName(QString::fromLatin1(row.name));
  action->setVisible(row.visible);
  return action;
}

void AddRows(QMenu* menu, SourcePage& page, std::initializer_list<MenuRow> rows) {
  for (const MenuRow& row : rows) AddRow(menu, page, row);
}

QMenu* NewMenu(const char* name, QWidget* owner) {
  auto* menu = new QMenu(owner);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

void BuildRunMenu(SourceMenus& menus, SourcePage& page, QWidget* owner) {
  // The chained assignment stores the menu in SourceMenus and keeps it for adding the rows.
  QMenu* menu = menus.RunPopupMenu1 = NewMenu("RunPopupMenu1", owner);
  menus.DebugScript1 =
      AddRow(menu, page,
             {QT_TRANSLATE_NOOP("SourceMenus", "Debugger On"), &SourcePage::ToggleDebuggerClick, true, "DebugScript1"});
  // The item starts checked; ShowDebuggerOn keeps it in step afterwards.
  menus.DebugScript1->setCheckable(true);
  menus.DebugScript1->setChecked(true);
  // A hidden separator and a hidden row with no command.
  AddRows(menu, page,
          {{nullptr, nullptr, false}, {QT_TRANSLATE_NOOP("SourceMenus", "Set Web Browsers"), nullptr, false}});
}

void BuildStyleMenu(SourceMenus& menus, SourcePage& page, QWidget* owner) {
  QMenu* menu = menus.ScriptStylePopUpMenu = NewMenu("ScriptStylePopUpMenu", owner);
  // A QActionGroup is exclusive by default, so checking one style unchecks the others.
  auto* group = new QActionGroup(menu);
  for (const ScriptStyleRow& row : ScriptStyleTable()) {
    QAction* item =
        menu->addAction(QIcon(DrawLabelBadge(QString::fromLatin1(row.badge), kImageSize)), ScriptStyleCaption(row));
    item->setObjectName(QString::fromLatin1(row.itemName));
    item->setToolTip(item->text());
    item->setCheckable(true);
    group->addAction(item);
    const int style = row.number;
    // The style is captured by value, so each item selects its own style.
    QObject::connect(item, &QAction::triggered, &page, [&page, style] { page.SelectScriptStyle(style); });
    // The row's style number is used directly as the index into StyleItems.
    menus.StyleItems[std::size_t(style)] = item;
  }
}

void AddBookmarkMenu(QMenu* parent, const char* caption, std::array<QAction*, 3>& items, SourcePage& page,
                     void (SourcePage::*command)(int)) {
  QMenu* sub = parent->addMenu(Texts::tr(caption));
  // Numbers run from 1 and are stored at number - 1. The items array has three slots, so the loop
  // relies on kCount being at most 3.
  for (int number = 1; number <= EditorBookmarks::kCount; ++number) {
    QAction* item = sub->addAction(Texts::tr("Bookmark %1").arg(number));
    // The member pointer is called on the page with the item's number; for example, the second Set
    // Bookmark item calls SetBookmark(2).
    QObject::connect(item, &QAction::triggered, &page, [&page, command, number] { (page.*command)(number); });
    items[std::size_t(number - 1)] = item;
  }
}

void BuildContextMenu(SourceMenus& menus, SourcePage& page, QWidget* owner) {
  QMenu* menu = menus.EditorAdvPopupMenu1 = NewMenu("EditorAdvPopupMenu1", owner);
  AddRows(menu, page,
          {{QT_TRANSLATE_NOOP("SourceMenus", "Undo"), &SourcePage::Undo},
           {QT_TRANSLATE_NOOP("SourceMenus", "Redo"), &SourcePage::Redo},
           {nullptr, nullptr},
           {QT_TRANSLATE_NOOP("SourceMenus", "Copy"), &SourcePage::Copy},
           {QT_TRANSLATE_NOOP("SourceMenus", "Cut"), &SourcePage::Cut},
           {QT_TRANSLATE_NOOP("SourceMenus", "Paste"), &SourcePage::Paste},
           {QT_TRANSLATE_NOOP("SourceMenus", "Delete"), &SourcePage::Delete},
           {nullptr, nullptr},
           {QT_TRANSLATE_NOOP("SourceMenus", "Run"), &SourcePage::RunClick}});
  // A second action for the same debugger toggle; ShowDebuggerOn shows its state by an icon, not
  // by a check.
  menus.RunWithoutDebugger1 = AddRow(
      menu, page,
      {QT_TRANSLATE_NOOP("SourceMenus", "Debugger On"), &SourcePage::ToggleDebuggerClick, true, "RunWithoutDebugger1"});
  AddRows(menu, page,
          {{QT_TRANSLATE_NOOP("SourceMenus", "Set Web Browsers"), nullptr, false},
           {nullptr, nullptr},
           {QT_TRANSLATE_NOOP("SourceMenus", "Go To Declaration"), &SourcePage::GoToDeclaration},
           {nullptr, nullptr, false},
           {QT_TRANSLATE_NOOP("SourceMenus", "Fold All"), &SourcePage::FoldAll, false},
           {QT_TRANSLATE_NOOP("SourceMenus", "Unfold All"), &SourcePage::UnfoldAll, false},
           {nullptr, nullptr}});
  AddBookmarkMenu(menu, QT_TRANSLATE_NOOP("SourceMenus", "Set Bookmark"), menus.SetBookmarkItems, page,
                  &SourcePage::SetBookmark);
  AddBookmarkMenu(menu, QT_TRANSLATE_NOOP("SourceMenus", "Go To Bookmark"), menus.GoToBookmarkItems, page,
                  &SourcePage::GoToBookmark);
  AddRow(menu, page, {nullptr, nullptr});
  QMenu* surround = menu->addMenu(Texts::tr("Surround as Comment"));
  // The submenu's own action is kept so that ShowCommentStyle can set the icon of the parent
  // entry.
  menus.SurroundAsComment1 = surround->menuAction();
  for (const CommentItem& comment : kCommentItems) {
    QAction* item = surround->addAction(Texts::tr(comment.caption));
    const int style = comment.style;
    QObject::connect(item, &QAction::triggered, &page, [&page, style] { page.SelectCommentStyle(style); });
    menus.CommentItems[std::size_t(style)] = item;
  }
  AddRows(menu, page,
          {{nullptr, nullptr},
           {QT_TRANSLATE_NOOP("SourceMenus", "Add to Base Scene List"), nullptr, false},
           {QT_TRANSLATE_NOOP("SourceMenus", "Set Base Scene"), nullptr, false},
           {nullptr, nullptr, false},
           {QT_TRANSLATE_NOOP("SourceMenus", "Select All"), &SourcePage::SelectAll}});
}

}  // namespace

SourceMenus BuildSourceMenus(SourcePage& page, QWidget* owner) {
  SourceMenus menus;
  BuildRunMenu(menus, page, owner);
  BuildStyleMenu(menus, page, owner);
  BuildContextMenu(menus, page, owner);
  return menus;
}

void ShowCommentStyle(const SourceMenus& menus, int commentStyle) {
  for (const CommentItem& item : kCommentItems)
    menus.CommentItems[std::size_t(item.style)]->setIcon(CommentImage(item.style, item.style == commentStyle));
  // A style outside the range from one-line to JavaCode counts as none chosen.
  const bool chosen = commentStyle >= kCommentOneLine && commentStyle <= kCommentJavaCode;
  // The parent entry's image is drawn marked in both cases.
  menus.SurroundAsComment1->setIcon(CommentImage(chosen ? commentStyle : kParentImageWithoutStyle, true));
}

void ShowBookmarkSet(const SourceMenus& menus, int number) {
  // Numbers outside 1 to kCount, such as 0, are ignored.
  if (number < 1 || number > EditorBookmarks::kCount) return;
  // Icons are only added here; this function never removes them.
  const QIcon image(DrawSourceGlyph(SourceGlyph::Bookmark, kImageSize));
  menus.SetBookmarkItems[std::size_t(number - 1)]->setIcon(image);
  menus.GoToBookmarkItems[std::size_t(number - 1)]->setIcon(image);
}

void ShowDebuggerOn(const SourceMenus& menus, bool on) {
  // The Run menu item shows the state as a check, and the context menu item shows it as a
  // check-mark icon.
  menus.DebugScript1->setChecked(on);
  menus.RunWithoutDebugger1->setIcon(on ? QIcon(DrawSourceGlyph(SourceGlyph::CheckMark, kImageSize)) : QIcon());
}

}  // namespace zorb3d
