/*
 * ProgramVersion gives four dot-separated parts, and VersionPart(1 to 4) returns one of them,
 * giving an empty text for a kind outside 1 to 4, for a part that is not a number, or for one
 * beyond 16 bits.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "Platform.h"

using namespace zorb3d;

TEST(VersionPart, ReadsTheFourPartsOfTheCompiledVersion) {
  const QStringList parts = ProgramVersion().split('.');
  ASSERT_EQ(parts.size(), 4);
  for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(VersionPart(kind), parts[kind - 1]);
}

TEST(VersionPart, ReplacedVersionAndFailures) {
  SetProgramVersion("2.3.4.5");
  EXPECT_EQ(VersionPart(1), "2");
  EXPECT_EQ(VersionPart(2), "3");
  EXPECT_EQ(VersionPart(3), "4");
  EXPECT_EQ(VersionPart(4), "5");
  EXPECT_EQ(VersionPart(0), "");
  EXPECT_EQ(VersionPart(5), "");
  SetProgramVersion("2.3.x.5");
  EXPECT_EQ(VersionPart(3), "");
  SetProgramVersion("1.70000.0.1");  // beyond a 16-bit part
  EXPECT_EQ(VersionPart(2), "");
  // An empty version brings back a four-part one for later tests.
  SetProgramVersion("");
  EXPECT_EQ(ProgramVersion().count('.'), 3);
}

TEST(SystemErrorText, KnownCodesHaveATextUnknownOnesNone) {
  EXPECT_FALSE(SystemErrorText(2).isEmpty());  // missing file
  EXPECT_TRUE(SystemErrorText(0).isEmpty());
  EXPECT_TRUE(SystemErrorText(98765).isEmpty());
}
