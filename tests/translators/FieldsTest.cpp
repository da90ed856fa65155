/*
 * Tests SplitFields. Spaces and tabs merge into one separator with no empty fields, while '/'
 * keeps empty fields before, between and after. Quoted text becomes one field without its quotes,
 * and a NUL byte ends the line.
 */
#include <gtest/gtest.h>

#include <string>

#include "Fields.h"

using namespace zorb3d;

struct SplitCase {
  char delimiter;
  std::string text;
  std::vector<std::string> fields;
};

class SplitFieldsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitFieldsTest, FieldsOfALine) {
  // Starting with a stale field also checks that SplitFields replaces what the container held.
  Fields fields{"stale"};
  SplitFields(GetParam().delimiter, GetParam().text, fields);
  EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), GetParam().fields) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Lines, SplitFieldsTest,
                         ::testing::Values(SplitCase{' ', "facet  normal 0 0 1", {"facet", "normal", "0", "0", "1"}},
                                           SplitCase{' ', "\t vertex\t1 2  3 \t", {"vertex", "1", "2", "3"}},
                                           SplitCase{' ', "", {}}, SplitCase{' ', "   ", {}},
                                           SplitCase{'/', "3//7", {"3", "", "7"}}, SplitCase{'/', "3/5", {"3", "5"}},
                                           SplitCase{'/', "3/", {"3", ""}}, SplitCase{'/', "/5", {"", "5"}},
                                           SplitCase{'/', "1/2/3", {"1", "2", "3"}}, SplitCase{'/', "7", {"7"}},
                                           SplitCase{' ', "o \"my part\" x", {"o", "my part", "x"}},
                                           SplitCase{' ', std::string("v 1\0 2", 6), {"v", "1"}}));
