/*
 * These tests cover the three-panel navigation bar: its object names, captions and hints, and the
 * FolderTabsShown signal, which carries true only for the folders panel. Widths are checked at 242
 * pixels expanded and 24 collapsed, both on the bar's own and inside a splitter. Collapsing stores
 * the splitter position, hides the handle, blanks the caption and greys it out. Expanding brings
 * all of these back. Hints are found only in a bottom band of the panel buttons.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QSplitter>
#include <QToolButton>

#include "NavigationBar.h"

using namespace zorb3d;

namespace {

// Index i is the panel number, and the table gives each panel's object name, caption, hint and
// signal value.
TEST(NavigationBar, PanelsWithTheirCaptionsHintsAndFolderTabs) {
  NavigationBar bar;
  EXPECT_EQ(bar.objectName(), "AdvNavBar1");
  QSignalSpy folderTabs(&bar, &NavigationBar::FolderTabsShown);
  const struct {
    const char* name;
    const char* caption;
    const char* hint;
    bool folderTabs;
  } panels[] = {{"AdvNavBarPanel1", "ClipBoard Tracker", "ClipBoard", false},
                {"AdvNavBarPanel2", "Source Structure", "Structure", false},
                {"AdvNavBarPanel3", "Files Folders", "Files Folders", true}};
  for (int i = 0; i < NavigationBar::kPanelCount; ++i) {
    const auto& panel = panels[i];
    ASSERT_NE(bar.PanelWidget(i), nullptr);
    EXPECT_EQ(bar.PanelWidget(i)->objectName(), panel.name);
    EXPECT_EQ(bar.findChild<QWidget*>(panel.name), bar.PanelWidget(i));
    EXPECT_EQ(NavigationBar::PanelCaption(i), panel.caption);
    EXPECT_EQ(NavigationBar::PanelHint(i), panel.hint);
    // The spy is cleared before each activation, so a count of 1 means exactly one emission, even
    // for panel 0.
    folderTabs.clear();
    bar.SetActivePanel(i);
    EXPECT_EQ(bar.ActivePanel(), i);
    EXPECT_EQ(bar.Caption(), panel.caption);
    ASSERT_EQ(folderTabs.count(), 1) << i;
    EXPECT_EQ(folderTabs.first().value(0).toBool(), panel.folderTabs) << i;
  }
  // The label has no parent yet. SetPanelContent must reparent it into the panel widget, which
  // then deletes it.
  auto* content = new QLabel(QStringLiteral("content"));
  bar.SetPanelContent(NavigationBar::kClipboardPanel, content);
  EXPECT_EQ(content->parentWidget(), bar.PanelWidget(NavigationBar::kClipboardPanel));
}

TEST(NavigationBar, PanelButtonActivatesItsPanel) {
  NavigationBar bar;
  QSignalSpy folderTabs(&bar, &NavigationBar::FolderTabsShown);
  // The third panel's button is found by its object name. Clicking it must both activate the panel
  // and emit once with true.
  bar.findChild<QToolButton*>("AdvNavBarPanel3Button")->click();
  EXPECT_EQ(bar.ActivePanel(), NavigationBar::kFoldersPanel);
  ASSERT_EQ(folderTabs.count(), 1);
  EXPECT_TRUE(folderTabs.first().value(0).toBool());
}

// The bar left of an editor in a splitter.
struct SplitBar {
  QSplitter splitter;
  NavigationBar* bar = new NavigationBar;
  QWidget* editor = new QWidget;
  SplitBar() {
    splitter.addWidget(bar);
    splitter.addWidget(editor);
    splitter.resize(800, 400);
    // The bar is attached only after both widgets sit in the splitter.
    bar->AttachSplitter(&splitter);
    splitter.show();
    // Processing events lets the shown splitter lay out before tests read its geometry.
    QApplication::processEvents();
  }
  // Handle 1 is the one between the bar at index 0 and the editor at index 1.
  QWidget* Handle() { return splitter.handle(1); }
};

// The handle takes no room and no mouse; the editor follows the bar directly.
void ExpectHandleHidden(SplitBar& s) {
  EXPECT_EQ(s.splitter.handleWidth(), 0);
  EXPECT_FALSE(s.Handle()->isEnabled());
  // 24 is the collapsed bar's width. With a zero-width handle, the editor starts right there.
  EXPECT_EQ(s.editor->x(), 24);
}

TEST(NavigationBar, StartsAtItsWidthBesideTheEditor) {
  SplitBar s;
  EXPECT_EQ(s.bar->width(), 242);
  EXPECT_EQ(s.splitter.sizes().value(0), 242);
  EXPECT_FALSE(s.bar->Collapsed());
}

TEST(NavigationBar, CollapseRemembersTheSplitterAndExpandRestoresIt) {
  SplitBar s;
  // The position is moved off the default 242 so that a restored position can be told apart from
  // the default width.
  s.splitter.setSizes({310, 490});
  const int position = s.splitter.sizes().value(0);
  ASSERT_GT(position, 242);
  s.bar->SetCollapsed(true);
  QApplication::processEvents();
  EXPECT_TRUE(s.bar->Collapsed());
  EXPECT_EQ(s.bar->width(), 24);
  EXPECT_EQ(s.splitter.sizes().value(0), 24);
  EXPECT_EQ(s.bar->RememberedSplitterPosition(), position);
  ExpectHandleHidden(s);
  EXPECT_EQ(s.bar->Caption(), "");
  // The caption is green while collapsed and light grey while expanded.
  EXPECT_EQ(s.bar->CaptionColor(), QColor(0x00, 0xCC, 0x00));
  EXPECT_FALSE(s.bar->PanelWidget(NavigationBar::kStructurePanel)->isVisible());

  s.bar->SetCollapsed(false);
  QApplication::processEvents();
  EXPECT_EQ(s.splitter.sizes().value(0), position);
  EXPECT_EQ(s.bar->width(), position);
  EXPECT_TRUE(s.Handle()->isVisible());
  EXPECT_TRUE(s.Handle()->isEnabled());
  // The editor sits past the bar again because the handle has a width once more.
  EXPECT_GT(s.editor->x(), position);
  EXPECT_EQ(s.bar->Caption(), "Source Structure");
  EXPECT_EQ(s.bar->CaptionColor(), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_TRUE(s.bar->PanelWidget(NavigationBar::kStructurePanel)->isVisible());
}

TEST(NavigationBar, CollapseButtonTogglesAndTheHandleStaysHiddenWhileCollapsed) {
  SplitBar s;
  auto* button = s.bar->findChild<QToolButton*>("AdvNavBar1CollapseButton");
  ASSERT_NE(button, nullptr);
  button->click();
  // Relaying out after the collapse checks that the handle and the 24 pixel width stay as they
  // are.
  s.splitter.resize(900, 400);  // the splitter lays out again
  QApplication::processEvents();
  EXPECT_TRUE(s.bar->Collapsed());
  EXPECT_EQ(s.bar->width(), 24);
  ExpectHandleHidden(s);
  button->click();
  QApplication::processEvents();
  EXPECT_FALSE(s.bar->Collapsed());
  // The bar expands back to the default 242 because the splitter was never moved by hand.
  EXPECT_EQ(s.bar->width(), 242);
}

// With no splitter attached, the bar resizes itself on collapse and expand.
TEST(NavigationBar, WithoutASplitterTheBarSetsItsOwnWidth) {
  NavigationBar bar;
  bar.show();
  EXPECT_EQ(bar.width(), 242);
  bar.SetCollapsed(true);
  EXPECT_EQ(bar.width(), 24);
  bar.SetCollapsed(false);
  EXPECT_EQ(bar.width(), 242);
}

// The bar is 500 pixels high. At y = 500 - 32 = 468 the middle button's hint shows, and at 467
// nothing does, so the band is the bottom 32 pixels.
TEST(NavigationBar, HintsOnlyInTheBottomBand) {
  NavigationBar bar;
  bar.resize(242, 500);
  bar.show();
  QApplication::processEvents();
  const auto buttonCentre = [&](int panel) {
    auto* button = bar.findChild<QToolButton*>(QStringLiteral("AdvNavBarPanel%1Button").arg(panel + 1));
    return button->mapTo(&bar, button->rect().center());
  };
  const struct {
    QPoint at;
    const char* hint;
  } points[] = {{buttonCentre(0), "ClipBoard"},
                {buttonCentre(1), "Structure"},
                {buttonCentre(2), "Files Folders"},
                {QPoint(buttonCentre(1).x(), 500 - 32), "Structure"},
                {QPoint(buttonCentre(1).x(), 500 - 33), ""},
                {QPoint(120, 10), ""},
                {QPoint(120, 250), ""}};
  for (const auto& point : points)
    EXPECT_EQ(bar.HintAt(point.at), QString::fromLatin1(point.hint)) << point.at.x() << "," << point.at.y();
  bar.SetCollapsed(true);
  // When collapsed, the bar gives no hint even inside that band.
  EXPECT_EQ(bar.HintAt(QPoint(12, 490)), "");
}

}  // namespace
