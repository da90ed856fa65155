/*
 * DecodeFileName and EncodeFileName carry any byte string through a QString and back unchanged,
 * while ReadableFileName shows each byte that is not valid UTF-8 as a replacement character. Where
 * QFile's own name conversion keeps the bytes, DecodeFileName gives the same string.
 * AbsoluteFileName removes . and .. and prefixes the current folder without losing such bytes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "FileNames.h"

using namespace zorb3d;

// Every byte string comes back whole; a UTF-8 one reads as QFile reads it.
TEST(FileNames, BytesThatAreNotUtf8ComeBackWhole) {
  const struct {
    QByteArray bytes;
    QString readable;
  } cases[] = {
      {"/m/plain.o3dtgz", "/m/plain.o3dtgz"},
      {"/m/mod\xC3\xA8le \xF0\x9F\x98\x80.o3dtgz", QString::fromUtf8("/m/mod\xC3\xA8le \xF0\x9F\x98\x80.o3dtgz")},
      {"/m/latin\xE9.o3dtgz", QStringLiteral("/m/latin\uFFFD.o3dtgz")},
      {"/m/\xFF\xFE", QStringLiteral("/m/\uFFFD\uFFFD")},
      {"/m/cut\xE2\x82", QStringLiteral("/m/cut\uFFFD\uFFFD")},
      {"/m/overlong\xC0\xAF", QStringLiteral("/m/overlong\uFFFD\uFFFD")},
      {"/m/surrogate\xED\xA0\x80", QStringLiteral("/m/surrogate\uFFFD\uFFFD\uFFFD")},
      {"/m/escape-like\xED\xB3\xBF", QStringLiteral("/m/escape-like\uFFFD\uFFFD\uFFFD")},
  };
  for (const auto& c : cases) {
    const QString name = DecodeFileName(c.bytes);
    EXPECT_EQ(EncodeFileName(name), c.bytes) << c.bytes.toHex().toStdString();
    EXPECT_EQ(ReadableFileName(name), c.readable) << c.bytes.toHex().toStdString();
    // Only names that survive QFile's own round trip are compared with its decoding.
    if (QFile::encodeName(QFile::decodeName(c.bytes)) == c.bytes) {
      EXPECT_EQ(name, QFile::decodeName(c.bytes));
    }
  }
}

TEST(FileNames, AbsoluteNamesKeepTheirBytes) {
  const QString kept = DecodeFileName("chair\xE9.o3dtgz");
  EXPECT_EQ(EncodeFileName(AbsoluteFileName("/m/../n/./" + kept)), "/n/chair\xE9.o3dtgz");
  EXPECT_EQ(EncodeFileName(AbsoluteFileName(kept)), QFile::encodeName(QDir::currentPath()) + "/chair\xE9.o3dtgz");
}
