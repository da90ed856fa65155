#include <gtest/gtest.h>

#include <vector>

#include "DeclarationLookup.h"

using namespace zorb3d;

namespace {

// A stand-in for the structure parser's declarations.
struct StandInDeclaration {
  int Line;
  int Column;
  QString Name;
};

}  // namespace

TEST(DeclarationLookup, TheFirstDeclarationWithExactlyTheNameWins) {
  std::vector<StandInDeclaration> declarations{{3, 9, "init"}, {7, 4, "Init"}, {12, 9, "init"}};
  const DeclarationLookup lookup = FirstDeclarationIn(declarations);
  EXPECT_EQ(lookup("init"), (QPair<int, int>(3, 9)));
  EXPECT_EQ(lookup("Init"), (QPair<int, int>(7, 4)));
  EXPECT_FALSE(lookup("ini").has_value());
  EXPECT_FALSE(lookup("").has_value());
  declarations.erase(declarations.begin());  // the list is read when the lookup runs
  EXPECT_EQ(lookup("init"), (QPair<int, int>(12, 9)));
}
