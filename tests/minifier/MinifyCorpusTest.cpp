// Every corpus file minifies to exactly the output the classic minifier recorded for it.
#include <gtest/gtest.h>

#include "JsCorpus.h"
#include "Minify.h"

using namespace jsmin_testing;

namespace {

class ClassicOutput : public ::testing::TestWithParam<ExpectedCase> {};

TEST_P(ClassicOutput, IsByteIdentical) {
  const std::string source = ReadBytes(GetParam().source);
  const std::string expected = Gunzip(GetParam().expected);
  ASSERT_FALSE(source.empty());
  ASSERT_FALSE(expected.empty());
  std::string out;
  EXPECT_EQ(jsmin::Minify(source, out), jsmin::Failure::kNone);
  ASSERT_EQ(out.size(), expected.size());
  const auto [ours, theirs] = std::mismatch(out.begin(), out.end(), expected.begin());
  EXPECT_TRUE(ours == out.end()) << "first difference at byte " << (ours - out.begin()) << ": "
                                 << std::string(ours, out.end()).substr(0, 80);
}

// Through the streaming entry point, also with buffers of one byte: each read and each write then
// falls inside a literal, a comment or a run of plain characters somewhere.
TEST_P(ClassicOutput, IsByteIdenticalThroughTheStream) {
  const std::string source = ReadBytes(GetParam().source);
  const std::string expected = Gunzip(GetParam().expected);
  ASSERT_FALSE(expected.empty());
  for (const std::size_t bufferSize : {std::size_t{1}, std::size_t{61}, jsmin::kStreamBuffer}) {
    const Streamed run = MinifyStreamed(source, bufferSize);
    EXPECT_EQ(run.failure, jsmin::Failure::kNone);
    EXPECT_TRUE(run.output == expected) << bufferSize << "-byte buffers: " << run.output.size() << " bytes instead of "
                                        << expected.size();
    EXPECT_LE(run.largestWrite, bufferSize);
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, ClassicOutput, ::testing::ValuesIn(ExpectedCases()),
                         [](const auto& info) { return TestName(info.param.source.filename().string()); });

TEST(ClassicOutputCorpus, EverySourceHasItsRecordedOutput) {
  const std::vector<ExpectedCase> cases = ExpectedCases();
  EXPECT_EQ(cases.size(), CorpusFiles("es5").size() + CorpusFiles("es2015").size() + CorpusFiles("fixtures").size());
  EXPECT_EQ(CorpusFiles("es5").size(), 18u);
  EXPECT_EQ(CorpusFiles("es2015").size(), 4u);
}

}  // namespace
