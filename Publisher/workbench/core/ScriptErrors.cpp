#include "ScriptErrors.h"

#include <QUrl>

#include "Errors.h"

namespace zorb3d {
namespace {

int ToInteger(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok) throw Error(QStringLiteral("Not an integer: ") + text);
  return value;
}

QString FileNamePart(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  return slash < 0 ? path : path.mid(slash + 1);
}

}  // namespace

QString ErrorUrlToFilePath(const QString& url) {
  const QUrl parsed(url);
  if (parsed.isLocalFile()) return parsed.toLocalFile();
  QString address = url;
  return address.replace(QStringLiteral("%20"), QStringLiteral(" "));
}

bool ErrorInScenePage(const QString& filePath, const RuntimeState& runtime) {
  const QString name = FileNamePart(filePath);
  if (name.isEmpty()) return false;
  if (runtime.ModelImported) return name == QStringLiteral("temp.html");
  return name == FileNamePart(runtime.SceneWorkPath);
}

void WriteScriptErrorReport(const ScriptError& error, bool inScenePage, StatusChannels& status) {
  status.ReportStatus(QStringLiteral("Script Error"), true, false, kBlack);
  status.ReportStatus(QStringLiteral("Script Error"), false, true, kRed);
  status.ReportStatus((inScenePage ? QStringLiteral("File ") : QStringLiteral("Linked File ")) + error.FilePath, false,
                      false, kBlack);
  status.ReportStatus(QStringLiteral("Line ") + error.Line, false, false, kBlack);
  status.ReportStatus(QStringLiteral("Col ") + error.Column, false, false, kBlack);
  status.ReportStatus(QStringLiteral("Error Code ") + error.Code, false, false, kBlack);
  status.ReportStatus(error.Message, false, true, kBlack);
}

std::optional<EditorPosition> ScriptErrorPosition(const QString& line, const QString& column, int lineCount) {
  const int l = ToInteger(line);
  const int c = ToInteger(column);
  if (l < 1 || l > lineCount) return std::nullopt;
  return EditorPosition{l - 1, qMax(0, c - 1)};
}

}  // namespace zorb3d
