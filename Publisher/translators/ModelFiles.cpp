// The model file names and the text test shared by the import and zorb3d-cli.
#include <QFile>
#include <QFileInfo>
#include <array>

#include "Translators.h"

namespace zorb3d {

namespace {

constexpr qint64 kBlockSize = 2048;

// Marks the bytes from 32 up and the four listed codes as text; any other byte makes a file count
// as binary.
constexpr std::array<bool, 256> MakeTextByteTable() {
  std::array<bool, 256> table{};
  for (int byte = 32; byte < 256; ++byte) table[std::size_t(byte)] = true;
  for (int byte : {9, 10, 13, 26}) table[std::size_t(byte)] = true;
  return table;
}

constexpr std::array<bool, 256> kTextByte = MakeTextByteTable();

}  // namespace

// Swaps the extension for "_temp.dae": "model.stl" and "model" both give "model_temp.dae", and
// "model." also loses its trailing point.
QString TemporaryDocumentPath(const QString& modelPath) {
  const QFileInfo info(modelPath);
  const QString suffix = info.suffix();
  const QString stem =
      suffix.isEmpty() && !modelPath.endsWith(u'.') ? modelPath : modelPath.left(modelPath.size() - suffix.size() - 1);
  return stem + QStringLiteral("_temp.dae");
}

// Reads in 2048-byte blocks. Returns false for a missing or unopenable file, a short read or any
// byte outside the table; an empty file counts as text.
bool IsAsciiFile(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  std::array<char, kBlockSize> block;
  qint64 unread = file.size();
  while (unread > 0) {
    const qint64 wanted = std::min(unread, kBlockSize);
    if (file.read(block.data(), wanted) != wanted) return false;
    for (qint64 i = 0; i < wanted; ++i)
      if (!kTextByte[static_cast<unsigned char>(block[std::size_t(i)])]) return false;
    unread -= wanted;
  }
  return true;
}

}  // namespace zorb3d
