/*
 * InfoTextMarkup builds white Tahoma HTML for an index: a bold title, two breaks, body lines each
 * ending in a break, and, where the text has one, a rule and a More Information link;
 * InfoTextPicture gives a number for each index.
 */
#include <gtest/gtest.h>

#include "InfoTexts.h"

using namespace zorb3d;

TEST(InfoTexts, MarkupShape) {
  const QString minify = InfoTextMarkup(0);
  EXPECT_TRUE(
      minify.startsWith("<FONT color=\"#FFFFFF\" face=\"Tahoma\"><b>Minification</b><br><br>"
                        "Minification reduces file size resulting in faster downloads.<br>"));
  // An empty body line is one extra break; bold lines are wrapped.
  EXPECT_TRUE(minify.contains("for others to debug and use your source.<br><br>Only .js"));
  EXPECT_TRUE(minify.contains("<b>Note: Minification does not work for all files. Make sure</b>"));
  EXPECT_TRUE(minify.contains("deployment.</b><br><hr color=\"#FFFFFF\"><br><a href="));
  EXPECT_TRUE(minify.endsWith(">More Information</a></FONT>"));

  const QString browsers = InfoTextMarkup(1);
  EXPECT_TRUE(browsers.endsWith("Drag and drop the exe to the web browser file list.<br></FONT>"));
  EXPECT_TRUE(InfoTextMarkup(4).contains("<b>o3djs Folder</b>"));
  // Index 5 has no text.
  EXPECT_TRUE(InfoTextMarkup(5).isEmpty());
  EXPECT_EQ(InfoTextPicture(0), 21);
  EXPECT_EQ(InfoTextPicture(2), 24);
  EXPECT_EQ(InfoTextPicture(3), 23);
}
