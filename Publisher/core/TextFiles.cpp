#include "TextFiles.h"

#include "Errors.h"
#include "LocalText.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>

namespace zorb3d {

QStringList SplitTextLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines << text.mid(start, i - start);
    if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < size) lines << text.mid(start);
  return lines;
}

QStringList ReadTextLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw Error(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
  const QByteArray bytes = file.readAll();
  QString text;
  if (const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes)) {
    QStringDecoder decode(*bom);
    text = decode(bytes);
    if (!text.isEmpty() && text.front() == QChar(0xFEFF)) text.remove(0, 1);
  } else {
    text = DecodeLocalText(bytes);
  }
  return SplitTextLines(text);
}

void WriteTextLines(const QString& path, const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1].unicode() <= 32) --end;
    out += EncodeLocalText(QStringView(line).left(end));
    out += "\r\n";
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
    throw Error(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

}  // namespace zorb3d
