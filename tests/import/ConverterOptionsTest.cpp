/*
 * Checks ResetConverterOptions and ConverterSwitchText through SwitchFlags, which gives six switch
 * flags in the same order as their text: the third is -pretty-print, the one flag a reset leaves
 * on.
 */
#include <gtest/gtest.h>

#include "ConverterOptions.h"

using namespace zorb3d;

// A reset restores the default flags and clears the set markers, but keeps the up-axis choice and
// the model colour.
TEST(ConverterOptions, ResetRestoresDefaultFlagsAndKeepsChoices) {
  ConverterOptions o;
  for (bool* flag : SwitchFlags(o)) *flag = true;
  o.PrettyPrint = false;
  o.NormalizeData = false;
  o.NoBaseScene = o.AutoExportPackage = o.ReverseTriangles = o.UpAxisSet = true;
  o.PathOption1Set = o.PathOption2Set = true;
  o.UpAxisChoice = 2;
  o.ModelColorIndex = 3;
  o.ModelColorRed = 192;
  ResetConverterOptions(o);
  // std::as_const selects the const SwitchFlags, which returns the six values as a
  // std::array<bool, 6>.
  EXPECT_EQ(SwitchFlags(std::as_const(o)), (std::array<bool, 6>{false, false, true, false, false, false}));
  EXPECT_TRUE(o.NormalizeData);
  EXPECT_FALSE(o.NoBaseScene || o.AutoExportPackage || o.ReverseTriangles || o.UpAxisSet);
  EXPECT_FALSE(o.PathOption1Set || o.PathOption2Set);
  EXPECT_EQ(o.UpAxisChoice, 2);
  EXPECT_EQ(o.ModelColorIndex, 3);
  EXPECT_EQ(o.ModelColorRed, 192);
}

TEST(ConverterOptions, SwitchText) {
  ConverterOptions o;
  ResetConverterOptions(o);
  EXPECT_EQ(ConverterSwitchText(o), "-pretty-print ");

  for (bool* flag : SwitchFlags(o)) *flag = true;
  // Choice 3 writes "-up-axis=0,0,1" and choice 2 writes "0,1,0". Each switch ends in a space, the
  // last one too.
  o.UpAxisChoice = 3;
  EXPECT_EQ(ConverterSwitchText(o),
            "-no-condition -json-only -pretty-print -keep-materials -keep-filters -no-binary -up-axis=0,0,1 ");

  for (bool* flag : SwitchFlags(o)) *flag = false;
  o.UpAxisChoice = 2;
  EXPECT_EQ(ConverterSwitchText(o), "-up-axis=0,1,0 ");
}
