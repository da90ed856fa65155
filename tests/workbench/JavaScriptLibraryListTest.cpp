/*
 * Checks how the auto-completion list file is read into seven-field records, how those records
 * become completion and parameter hint entries, and how a missing file is reported. The file holds
 * records of eight lines each: the reader keeps the first seven, drops leading blanks, and fills
 * lines missing from a short record with empty strings. Completion entries join fields 3 to 5 and
 * hints join fields 4 and 5, each part followed by one blank, skipping any field that is exactly
 * "none".
 */
#include <gtest/gtest.h>

#include "JavaScriptLibraryList.h"
#include "RecordingStatusChannels.h"
#include "TempDir.h"

using namespace zorb3d;
using zorb3d::testing::TempDir;

namespace {

// Writes the content to a temporary file and reads it back; a failed read fails the test and
// yields no records.
std::vector<TJSList> Read(const QByteArray& content) {
  TempDir dir;
  const auto records = ReadJavaScriptLibraryList(dir.write("jsacl", content));
  EXPECT_TRUE(records.has_value());
  return records.value_or(std::vector<TJSList>{});
}

// Builds a record from up to seven fields; any field not given is an empty string.
TJSList Record(std::array<QString, 7> fields) { return TJSList{std::move(fields)}; }

}  // namespace

TEST(JavaScriptLibraryList, RecordsOfEightLinesKeepSevenFieldsWithoutLeadingBlanks) {
  const auto records = Read(
      "Function\r\n  window\r\n\tnone\r\n \x01 alert\r\nnone\r\nShows a message.  \r\nalert(1);\r\nline eight is "
      "skipped\r\n"
      "Method\r\nMath\r\nMath\r\nabs\r\n(x)\r\n\r\nMath.abs(-1);\r\n-\r\n");
  // Sixteen lines give two records, with the eighth line of each skipped; trailing blanks are
  // kept.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Fields,
            (std::array<QString, 7>{"Function", "window", "none", "alert", "none", "Shows a message.  ", "alert(1);"}));
  EXPECT_EQ(records[1].Fields, (std::array<QString, 7>{"Method", "Math", "Math", "abs", "(x)", "", "Math.abs(-1);"}));
}

TEST(JavaScriptLibraryList, ARecordCutShortKeepsEmptyFields) {
  // The second record stops after five lines, so fields 6 and 7 are empty.
  const auto records = Read("a\nb\nnone\nalert\nnone\nsix\nseven\n-\nc\nd\nnone\nconfirm\n(text)\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].Fields, (std::array<QString, 7>{"c", "d", "none", "confirm", "(text)", "", ""}));
}

TEST(JavaScriptLibraryList, AMissingFileShowsTheErrorBoxAndKeepsTheRecords) {
  TempDir dir;
  RecordingStatusChannels status;
  std::vector<TJSList> records{Record({"kept"})};
  // When the file is missing, the error box text is recorded and the records already held stay as
  // they were.
  EXPECT_FALSE(LoadAutoCompletionList(dir.file("jsacl"), records, status));
  EXPECT_EQ(status.errors, QStringList{"Could Not Load AutoCompletion List"});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(SetUpAutoCompletion(dir.file("jsacl"), records, status).has_value());

  const QString path = dir.write("jsacl", "a\nb\nnone\nalert\nnone\n");
  // A successful load replaces the held records and adds no error; the second error came from the
  // failed SetUpAutoCompletion above.
  EXPECT_TRUE(LoadAutoCompletionList(path, records, status));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Fields[3], "alert");
  EXPECT_EQ(status.errors.size(), 2);
}

TEST(JavaScriptLibraryList, EntriesJoinTheFieldsThatAreNotNoneAndKeepTheirTrailingBlank) {
  const struct {
    std::array<QString, 3> fields;  // fields 3, 4 and 5
    QString completion;
    QString hint;
  } rows[] = {
      {{"none", "alert", "none"}, "alert ", "alert "},
      {{"Math", "abs", "(x)"}, "Math abs (x) ", "abs (x) "},
      {{"none", "o3djs.require", "('o3djs.module')"},
       "o3djs.require ('o3djs.module') ",
       "o3djs.require ('o3djs.module') "},
      {{"none", "none", "none"}, "", ""},
      {{"var", "none", "(a)"}, "var (a) ", "(a) "},
      {{"None", "x", ""}, "None x  ", "x  "},  // only "none" in lower case marks an empty part
  };
  for (const auto& row : rows) {
    // Only fields 3 to 5 matter, so the rest of each record is left empty; for example, "Math",
    // "abs", "(x)" gives "Math abs (x) " and the hint "abs (x) ".
    const CompletionLists lists =
        CompletionEntries({Record({"", "", row.fields[0], row.fields[1], row.fields[2], "", ""})});
    EXPECT_EQ(lists.Completion, QStringList{row.completion}) << row.completion.toStdString();
    EXPECT_EQ(lists.ParameterHints, QStringList{row.hint}) << row.hint.toStdString();
  }
}

TEST(JavaScriptLibraryList, EntriesAreSortedWithoutRegardToCase) {
  // Entries given as gamma, Beta, alpha come out sorted without regard to case in both lists.
  const CompletionLists lists =
      CompletionEntries({Record({"", "", "none", "gamma", "none"}), Record({"", "", "none", "Beta", "none"}),
                         Record({"", "", "none", "alpha", "none"})});
  EXPECT_EQ(lists.Completion, (QStringList{"alpha ", "Beta ", "gamma "}));
  EXPECT_EQ(lists.ParameterHints, (QStringList{"alpha ", "Beta ", "gamma "}));
}

TEST(JavaScriptLibraryList, TheShippedListGivesAnEntryForEveryRecord) {
  RecordingStatusChannels status;
  std::vector<TJSList> records;
  // Reads the list shipped in the source tree: there is one completion and one hint per record,
  // and field 3 of every record is filled.
  const auto lists = SetUpAutoCompletion(QStringLiteral(ZORB3D_SOURCE_DIR "/data/jsacl"), records, status);
  ASSERT_TRUE(lists.has_value());
  EXPECT_TRUE(status.errors.isEmpty());
  EXPECT_GT(records.size(), 50u);
  EXPECT_EQ(lists->Completion.size(), qsizetype(records.size()));
  EXPECT_EQ(lists->ParameterHints.size(), qsizetype(records.size()));
  EXPECT_TRUE(lists->Completion.contains("o3djs.require ('o3djs.module') "));
  for (const TJSList& record : records) EXPECT_FALSE(record.Fields[3].isEmpty());
}
