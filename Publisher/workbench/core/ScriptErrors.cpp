/*
 * Turns viewer script errors into status-box lines and editor positions. Addresses become file
 * paths, and a file is judged as the scene page or a linked file. The viewer's 1-based line and
 * column become 0-based editor coordinates.
 */
#include "ScriptErrors.h"

#include <QCoreApplication>
#include <QUrl>

#include "Errors.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ScriptErrors)
};

int ToInteger(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok) throw Error(Texts::tr("Not an integer: %1").arg(text));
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
  // Other addresses have only "%20" replaced; every other escape stays as written.
  QString address = url;
  return address.replace(QStringLiteral("%20"), QStringLiteral(" "));
}

bool ErrorInScenePage(const QString& filePath, const RuntimeState& runtime) {
  const QString name = FileNamePart(filePath);
  if (name.isEmpty()) return false;
  // After an import the page is matched by the fixed name temp.html, not by ScenePagePath.
  if (runtime.ModelImported) return name == QStringLiteral("temp.html");
  return name == FileNamePart(runtime.SceneWorkPath);
}

void WriteScriptErrorReport(const ScriptError& error, bool inScenePage, StatusChannels& status) {
  const QString heading = Texts::tr("Script Error");
  status.ReportStatus(heading, true, false, kBlack);
  Report(status, heading, LineStyle::kFailure);
  Report(status, (inScenePage ? Texts::tr("File %1") : Texts::tr("Linked File %1")).arg(error.FilePath));
  Report(status, Texts::tr("Line %1").arg(error.Line));
  Report(status, Texts::tr("Col %1").arg(error.Column));
  Report(status, Texts::tr("Error Code %1").arg(error.Code));
  Report(status, error.Message, LineStyle::kNotice);
}

std::optional<EditorPosition> ScriptErrorPosition(const QString& line, const QString& column, int lineCount) {
  // Both texts are parsed before the range check, so a bad column throws even when the line is out
  // of range.
  const int l = ToInteger(line);
  const int c = ToInteger(column);
  if (l < 1 || l > lineCount) return std::nullopt;
  // Line "3", column "0" gives {2, 0}, with the column clamped at 0.
  return EditorPosition{l - 1, qMax(0, c - 1)};
}

}  // namespace zorb3d
