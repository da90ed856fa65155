/*
 * Tests IsAsciiFile on written files, corpus binaries, a missing file and a folder, and
 * TemporaryDocumentPath on a range of model names.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "Translators.h"

using namespace zorb3d;

TEST(IsAsciiFile, ReadsEveryBlockForABadByte) {
  zorb3d::testing::TempDir dir;
  // With at = -1 the content stays all 'a'.
  const auto textWithByte = [](int size, int at, char byte) {
    QByteArray content(size, 'a');
    if (at >= 0) content[at] = byte;
    return content;
  };
  // Per the case names, a block is 2048 bytes, so bytes 2047 and 2048 sit on either side of the
  // first boundary. Tab, CR, LF, 0x1a and bytes from 0x80 up pass. Other control bytes below 32
  // fail, and an empty file counts as text.
  const struct {
    const char* name;
    QByteArray content;
    bool ascii;
  } cases[] = {
      {"empty.ply", {}, true},
      {"plain.stl", textWithByte(3000, -1, 0), true},
      {"zero_in_second_block.stl", textWithByte(3000, 2500, 0), false},
      {"zero_in_first_block.stl", textWithByte(3000, 10, 0), false},
      {"zero_last_byte_of_block.stl", textWithByte(2048, 2047, 0), false},
      {"zero_after_block.stl", textWithByte(2049, 2048, 0), false},
      {"tab_cr_lf_eof.stl", QByteArray("a\tb\r\nc\x1a"), true},
      {"high_bytes.stl", QByteArray("\x80\xff\xc3\xa9"), true},
      {"form_feed.stl", QByteArray("a\x0c"), false},
      {"escape.stl", QByteArray("a\x1b"), false},
      {"byte_31.stl", QByteArray("a\x1f"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsAsciiFile(dir.write(c.name, c.content)), c.ascii) << c.name;
  // Both an absent file and a folder answer false.
  EXPECT_FALSE(IsAsciiFile(dir.file("missing.stl")));
  EXPECT_FALSE(IsAsciiFile(dir.path()));
}

TEST(IsAsciiFile, RefusesTheBinaryCorpusModels) {
  for (const char* name : {"stl/Spider_binary.stl", "stl/3DSMaxExport.STL", "ply/cube_binary.ply",
                           "ply/cube_binary_header_with_RN_newline.ply"})
    EXPECT_FALSE(IsAsciiFile(QStringLiteral(ZORB3D_CORPUS_DIR "/models/") + QLatin1String(name))) << name;
  EXPECT_TRUE(IsAsciiFile(QStringLiteral(ZORB3D_CORPUS_DIR "/models/stl/Spider_ascii.stl")));
}

TEST(TemporaryDocumentPath, ReplacesTheExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/m/car.stl", "/m/car_temp.dae"},
      {"/m/Part.STL", "/m/Part_temp.dae"},
      {"/m/a.b/model.obj", "/m/a.b/model_temp.dae"},
      {"/m/formatDetection", "/m/formatDetection_temp.dae"},
      {"/m/dot.", "/m/dot_temp.dae"},
  };
  // Only the last dot of the file name counts, so "a.b/" is untouched. A name without an
  // extension, or ending in a dot, still gets "_temp.dae".
  for (const auto& [model, document] : cases) EXPECT_EQ(TemporaryDocumentPath(model), document) << model;
}
