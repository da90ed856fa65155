// The recorded small cases (jsmin-cases.json, the 2013-03-29 results) and a few edges of our own.
#include <gtest/gtest.h>

#include "JsCorpus.h"
#include "Minify.h"

using namespace jsmin_testing;

namespace {

std::string Repeat(const std::string& part, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += part;
  return text;
}

const std::string kStringError = "JSMIN Error: Unterminated string literal.\n";
const std::string kSetError = "JSMIN Error: Unterminated set in Regular Expression literal.\n";

// Edges the recorded cases leave out, worked out by hand from the classic algorithm.
std::vector<MinifyCase> OwnCases() {
  return {
      {"control_characters_in_string",
       "x='a\x01"
       "b\rc'",
       0, "\nx='a b\nc'", ""},
      {"block_comment_right_after_regex", "a=/x/*c*/", 1, "\na=/x", kSetError},
      {"string_ends_in_backslash", "s='abc\\", 1, "\ns='abc\\", kStringError},
      {"set_ends_in_backslash", "r=/[a\\", 1, "\nr=/[a\\", kSetError},
      {"regex_ends_in_backslash", "r=/a\\", 1, "\nr=/a\\", "JSMIN Error: Unterminated Regular Expression literal.\n"},
      {"comment_opened_by_its_own_slash_star", "a/*/b", 1, "\n", "JSMIN Error: Unterminated comment.\n"},
      {"comments_of_stars", "a/**/b/***/c", 0, "\na b c", ""},
      {"line_comment_ended_by_cr", "a //c\r\nb", 0, "\na\nb", ""},
      {"lone_first_byte_of_a_mark", "\xEF", 0, "", ""},
      {"byte_order_mark",
       "\xEF\xBB\xBF"
       "a",
       0, "\na", ""},
      {"output_longer_than_input", Repeat("a*/y/;", 20000), 0, "\n" + Repeat("a* /y/;", 20000), ""},
  };
}

class MinifyCases : public ::testing::TestWithParam<MinifyCase> {};

TEST_P(MinifyCases, WritesAndReportsAsTheClassicProgram) {
  const MinifyCase& c = GetParam();
  std::string out = "left from before";
  const jsmin::Failure failure = jsmin::Minify(c.input, out);
  EXPECT_EQ(out, c.output);
  EXPECT_EQ(failure == jsmin::Failure::kNone ? 0 : 1, c.exitCode);
  const std::string error =
      failure == jsmin::Failure::kNone ? "" : "JSMIN Error: " + std::string(jsmin::FailureMessage(failure)) + "\n";
  EXPECT_EQ(error, c.error);
}

auto CaseName = [](const auto& info) { return TestName(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Recorded, MinifyCases, ::testing::ValuesIn(RecordedCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Own, MinifyCases, ::testing::ValuesIn(OwnCases()), CaseName);

TEST(MinifyCasesFile, HoldsEveryCase) { EXPECT_EQ(RecordedCases().size(), 47u); }

}  // namespace
