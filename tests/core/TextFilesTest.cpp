/*
 * Tests local text decoding and text line files. DecodeLocalText followed by EncodeLocalText must
 * give back the exact bytes, including input that is not valid UTF-8, while valid UTF-8 decodes as
 * ordinary text. ReadTextLines accepts CRLF, LF and lone CR breaks as well as a byte order mark,
 * and throws Error on a missing file. WriteTextLines writes each line with trailing blanks trimmed
 * and a CRLF ending, keeping bytes it could not decode, and throws Error when the folder is
 * missing.
 */
#include <gtest/gtest.h>

#include "Errors.h"
#include "LocalText.h"
#include "TempDir.h"
#include "TextFiles.h"

using namespace zorb3d;
using zorb3d::testing::TempDir;

TEST(LocalText, EveryByteSurvivesDecodeAndEncode) {
  const QByteArray cases[] = {
      "plain ascii",
      "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",  // valid UTF-8, a character beyond 16 bits included
      "Latin-1 caf\xE9 and \xFF\xFE stray bytes",
      "\xC0\xAF overlong, \xED\xA0\x80 surrogate, \xF4\x90\x80\x80 too large, \xE2\x82 cut",
  };
  // Each case must survive decoding and encoding unchanged, whatever its bytes.
  for (const QByteArray& bytes : cases) {
    const QString text = DecodeLocalText(bytes);
    EXPECT_EQ(EncodeLocalText(text), bytes) << bytes.toStdString();
  }
  // Valid UTF-8 decodes to the same string that QString::fromUtf8 gives.
  EXPECT_EQ(DecodeLocalText("caf\xC3\xA9"), QString::fromUtf8("caf\xC3\xA9"));
}

TEST(TextFiles, ReadsAnyLineBreakAndByteOrderMark) {
  TempDir dir;
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const QStringList expected{"one", "two", "", "th\u00e9"};
  static const char16_t utf16[] = u"one\r\ntwo\n\nth\u00e9";
  const Case cases[] = {
      {"crlf", "one\r\ntwo\r\n\r\nth\xC3\xA9\r\n"},
      {"mixed", "one\ntwo\r\rth\xC3\xA9"},
      {"utf8 bom", "\xEF\xBB\xBFone\r\ntwo\r\n\r\nth\xC3\xA9"},
      {"utf16le bom", QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(utf16), sizeof(utf16) - 2)},
  };
  for (const Case& c : cases) {
    // Every form must give the same four lines, with the empty third line kept and no trailing
    // empty line after a final break.
    EXPECT_EQ(ReadTextLines(dir.write(c.name, c.bytes)), expected) << c.name;
  }
  EXPECT_THROW(ReadTextLines(dir.file("missing")), Error);
}

TEST(TextFiles, WritesTrimmedCrLfLinesKeepingStrayBytes) {
  TempDir dir;
  const QString path = dir.file("page.html");
  const QStringList lines = ReadTextLines(dir.write("in", "<p>caf\xE9</p>  \t\nkeep  inner  \n\n"));
  WriteTextLines(path, lines);
  // Trailing blanks and tabs are dropped, inner double blanks stay, the undecodable byte passes
  // through unchanged, and the empty line becomes an empty CRLF line.
  EXPECT_EQ(TempDir::read(path), "<p>caf\xE9</p>\r\nkeep  inner\r\n\r\n");
  EXPECT_THROW(WriteTextLines(dir.file("no/such/folder/x.html"), lines), Error);
}
