/*
 * Drives the converter options tab through its widgets and checks what reaches the shared
 * ConverterOptions. Each test changes controls, then calls BuildConverterSwitches, which writes
 * the switch text and copies check states, the up-axis choice and the colour index into the
 * options. Until that call the options keep their older values, except that activating the colour
 * list writes the RGB values at once. Hovering a control repaints the description only when it
 * changes, and moving focus out of the frame triggers a rebuild.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "ConverterDescriptions.h"
#include "ConverterOptions.h"
#include "gwsOptionsTabZ3D.h"

using namespace zorb3d;

namespace {

// Options is declared before frame, so it is constructed before frame is bound to it and is
// destroyed after frame.
struct Tab {
  ConverterOptions options;
  TgwsOptionsTabFrame frame{options};
  Tab() {
    // Options are reset before the controls are filled, so a fresh tab builds only "-pretty-print
    // ".
    ResetConverterOptions(options);
    frame.FillConverterTab();
  }
  void CheckAll() {
    for (int i = 0; i < 6; ++i) frame.CheckBox(i)->setChecked(true);
    // These three boxes add no switch text; a build only copies them into NoBaseScene,
    // AutoExportPackage and ReverseTriangles.
    for (QCheckBox* box : {frame.NoBaseSceneBox(), frame.AutoExportBox(), frame.ReverseTrianglesBox()})
      box->setChecked(true);
  }
  void Hover(QWidget* control) {
    // An Enter event sent straight to the control stands for the pointer arriving, with no real
    // mouse needed.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(control, &enter);
  }
};

}  // namespace

TEST(OptionsTab, SwitchTextsFromTheControls) {
  Tab tab;
  EXPECT_EQ(tab.frame.BuildConverterSwitches(), "-pretty-print ");
  EXPECT_FALSE(tab.options.UpAxisSet);

  tab.CheckAll();
  // Up-axis index 3 builds "-up-axis=0,0,1" and index 2 builds "-up-axis=0,1,0"; each switch ends
  // with a space.
  tab.frame.UpAxisList()->setCurrentIndex(3);
  EXPECT_EQ(tab.frame.BuildConverterSwitches(),
            "-no-condition -json-only -pretty-print -keep-materials -keep-filters -no-binary -up-axis=0,0,1 ");
  EXPECT_TRUE(tab.options.NoBaseScene && tab.options.AutoExportPackage && tab.options.ReverseTriangles);

  for (int i = 0; i < 6; ++i) tab.frame.CheckBox(i)->setChecked(false);
  tab.frame.UpAxisList()->setCurrentIndex(2);
  EXPECT_EQ(tab.frame.BuildConverterSwitches(), "-up-axis=0,1,0 ");
  EXPECT_TRUE(tab.options.UpAxisSet);
  EXPECT_EQ(tab.options.UpAxisChoice, 2);
}

TEST(OptionsTab, DefaultLeavesOnlyPrettyPrintAndNormalizeData) {
  Tab tab;
  tab.CheckAll();
  tab.frame.NormalizeDataBox()->setChecked(false);
  tab.frame.UpAxisList()->setCurrentIndex(1);
  // This build stores UpAxisChoice 1, so the check below shows that the Default button leaves the
  // options alone.
  tab.frame.BuildConverterSwitches();
  tab.frame.DefaultButton()->click();
  QStringList checked;
  for (QCheckBox* box : tab.frame.findChildren<QCheckBox*>())
    if (box->isChecked()) checked << box->text();
  checked.sort();
  EXPECT_EQ(checked, QStringList({"Normalize Data", "Pretty Print"}));
  EXPECT_EQ(tab.frame.UpAxisList()->currentText(), "Up Axis:No Change");
  EXPECT_EQ(tab.frame.ColourList()->currentText(), "ZORB 3D Green");
  EXPECT_EQ(tab.options.UpAxisChoice, 1);  // until the next build
  EXPECT_EQ(tab.frame.BuildConverterSwitches(), "-pretty-print ");
  EXPECT_EQ(tab.options.UpAxisChoice, 0);
}

TEST(OptionsTab, ChoosingGraySetsTheColourAtOnceAndTheIndexAtTheNextBuild) {
  Tab tab;
  QComboBox* colours = tab.frame.ColourList();
  ASSERT_EQ(colours->count(), 6);
  EXPECT_EQ(colours->itemText(3), "Gray");
  colours->setCurrentIndex(3);
  // setCurrentIndex does not emit activated, so the signal is sent by hand, as a user's pick would
  // send it.
  emit colours->activated(3);  // what a user's choice sends
  EXPECT_EQ(tab.options.ModelColorRed, 192);
  EXPECT_EQ(tab.options.ModelColorGreen, 192);
  EXPECT_EQ(tab.options.ModelColorBlue, 192);
  EXPECT_EQ(tab.options.ModelColorIndex, 0);
  tab.frame.BuildConverterSwitches();
  EXPECT_EQ(tab.options.ModelColorIndex, 3);
}

TEST(OptionsTab, ShowOptionsSelectsTheLoadedValues) {
  Tab tab;
  tab.options.KeepFilters = true;
  tab.options.PrettyPrint = false;
  tab.options.UpAxisChoice = 2;
  tab.options.ModelColorIndex = 5;
  // Pushes option values into the controls: KeepFilters checks box 4, PrettyPrint false clears box
  // 2, UpAxisChoice 2 selects "Y-Axis" and colour index 5 selects "Fuchsia".
  tab.frame.ShowConverterOptions();
  EXPECT_TRUE(tab.frame.CheckBox(4)->isChecked());
  EXPECT_FALSE(tab.frame.CheckBox(2)->isChecked());
  EXPECT_EQ(tab.frame.UpAxisList()->currentText(), "Y-Axis");
  EXPECT_EQ(tab.frame.ColourList()->currentText(), "Fuchsia");
  EXPECT_EQ(tab.options.ModelColorRed, 0);  // showing is not choosing
}

TEST(OptionsTab, EachDescriptionIsPaintedOnceUntilAnotherIsShown) {
  Tab tab;
  const int before = tab.frame.DescriptionPaints();
  for (int i = 0; i < 5; ++i) tab.Hover(tab.frame.CheckBox(2));
  EXPECT_EQ(tab.frame.DescriptionPaints(), before + 1);
  EXPECT_EQ(tab.frame.Description()->text(), ConverterDescription(3));
  EXPECT_TRUE(
      ConverterDescription(3).startsWith("<FONT color=\"#11FF11\" face=\"Tahoma\"><B>Pretty Print</B><BR></FONT><FONT "
                                         "color=\"#FFFFFF\" face=\"Tahoma\">"));
  tab.Hover(tab.frame.AutoExportBox());
  tab.Hover(tab.frame.CheckBox(2));
  // Going to another box and back costs two more paints, one for each change of description.
  EXPECT_EQ(tab.frame.DescriptionPaints(), before + 3);
  EXPECT_EQ(tab.frame.AutoExportBox()->toolTip(), "Direct Export of o3dtgz File to same Path of Imported 3D Model");

  // A move over a control that reaches its panel keeps the control's description; the panel's
  // own background clears it.
  QWidget* panel = tab.frame.CheckBox(2)->parentWidget();
  auto move = [&](QPoint at) {
    QMouseEvent event(QEvent::MouseMove, at, panel->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &event);
  };
  move(tab.frame.CheckBox(2)->geometry().center());
  EXPECT_EQ(tab.frame.Description()->text(), ConverterDescription(3));
  move(QPoint(panel->width() - 3, 3));
  EXPECT_TRUE(tab.frame.Description()->text().isEmpty());
}

TEST(OptionsTab, LeavingThePanelRebuildsTheSwitches) {
  Tab tab;
  QWidget window;
  // Focus changes need a shown, active top-level window, so the frame is put inside one next to a
  // line edit that can take focus.
  tab.frame.setParent(&window);
  auto* outside = new QLineEdit(&window);
  outside->move(0, 120);
  window.show();
  window.activateWindow();
  tab.frame.CheckBox(0)->setFocus();
  tab.frame.CheckBox(0)->setChecked(true);
  QApplication::processEvents();
  outside->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(tab.options.ConverterSwitches, "-no-condition -pretty-print ");
  EXPECT_TRUE(tab.frame.Description()->text().isEmpty());
  // Window is destroyed before tab and would delete its child frame, which is a member of tab, so
  // the frame is detached first.
  tab.frame.setParent(nullptr);
}
