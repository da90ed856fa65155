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

// The same through the streaming entry point, its buffers so small that every literal, comment and
// run of spaces straddles their ends.
TEST_P(MinifyCases, WritesTheSameThroughSmallBuffers) {
  const MinifyCase& c = GetParam();
  for (const std::size_t bufferSize : {1, 2, 3, 7}) {
    const Streamed run = MinifyStreamed(c.input, bufferSize);
    EXPECT_EQ(run.output, c.output) << bufferSize << "-byte buffers";
    EXPECT_EQ(run.failure == jsmin::Failure::kNone ? 0 : 1, c.exitCode) << bufferSize << "-byte buffers";
    EXPECT_LE(run.largestWrite, bufferSize);
  }
}

auto CaseName = [](const auto& info) { return TestName(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Recorded, MinifyCases, ::testing::ValuesIn(RecordedCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Own, MinifyCases, ::testing::ValuesIn(OwnCases()), CaseName);

// Each construct at every offset against the ends of 8-byte buffers gives what the whole text in
// memory gives.
TEST(MinifyStreaming, GivesTheSameAtEveryBufferOffset) {
  const char* const kTexts[] = {
      "/* a block ** comment */b", "// a line comment\r\nb", "'it\\'s \"quoted\"'+`t`;b", "/[/\\]]+\\//g.test(b)",
      "a - -b + ++c\t \t  d",      "/* unterminated *",      "'unterminated\\",           "/[unterminated/",
  };
  for (const char* text : kTexts) {
    for (int offset = 0; offset < 16; ++offset) {
      const std::string input = std::string(offset, 'x') + "=" + text;
      std::string whole;
      const jsmin::Failure failure = jsmin::Minify(input, whole);
      const Streamed run = MinifyStreamed(input, 8);
      EXPECT_EQ(run.output, whole) << input;
      EXPECT_EQ(run.failure, failure) << input;
    }
  }
}

TEST(MinifyCasesFile, HoldsEveryCase) { EXPECT_EQ(RecordedCases().size(), 47u); }

}  // namespace
