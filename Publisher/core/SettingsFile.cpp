#include "SettingsFile.h"

#include "Errors.h"
#include "LocalText.h"
#include "StatusChannels.h"

#include <QFile>
#include <QSaveFile>

namespace zorb3d {
namespace {

// Reads values the way the file has always been read: numbers skip white space (line ends
// included) and end the line after them; texts take the rest of the current line.
class SettingsReader {
 public:
  explicit SettingsReader(QByteArray data) : data_(std::move(data)) {
    if (data_.startsWith("\xEF\xBB\xBF")) pos_ = 3;
  }

  int Number() {
    while (pos_ < data_.size() && IsBlank(data_[pos_])) ++pos_;
    const qsizetype start = pos_;
    while (pos_ < data_.size() && static_cast<unsigned char>(data_[pos_]) > 32 && pos_ - start < 32) ++pos_;
    if (start == pos_) return 0;  // end of file
    const QByteArray token = data_.mid(start, pos_ - start);
    bool ok = false;
    const int value = token.toInt(&ok, 10);
    if (!ok) {
      throw Error(QStringLiteral("Invalid numeric input \"%1\" in the general settings file, line %2")
                      .arg(DecodeLocalText(token))
                      .arg(LineNumber()));
    }
    return value;
  }

  // A number on its own line.
  int NumberLine() {
    const int value = Number();
    SkipLine();
    return value;
  }

  bool FlagLine() { return NumberLine() == 1; }

  QString TextLine() {
    const qsizetype start = pos_;
    while (pos_ < data_.size() && data_[pos_] != '\r' && data_[pos_] != '\n') ++pos_;
    const QByteArray raw = data_.mid(start, pos_ - start);
    SkipLineEnd();
    return DecodeLocalText(raw);
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  void SkipLine() {
    while (pos_ < data_.size() && data_[pos_] != '\r' && data_[pos_] != '\n') ++pos_;
    SkipLineEnd();
  }

  void SkipLineEnd() {
    if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  }

  int LineNumber() const { return int(data_.left(pos_).count('\n')) + 1; }

  QByteArray data_;
  qsizetype pos_ = 0;
};

QByteArray Flag(bool on) { return on ? "1" : "-1"; }

}  // namespace

QString GeneralSettingsPath(const WorkspacePaths& paths) { return paths.AppDir + QStringLiteral("settings/zgsf"); }

bool LoadGeneralSettings(const QString& path, GeneralSettings& s, ConverterOptions& o, StatusChannels& status) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    status.ShowError(QStringLiteral("Could Not Load General Settings File"));
    return false;
  }
  SettingsReader in(file.readAll());
  file.close();

  s.LanguageIndex = in.NumberLine();
  s.ScriptStyle = in.NumberLine();
  s.SaveWithoutAsking = in.FlagLine();
  o.ConverterSwitches = in.TextLine();
  o.NoBaseScene = in.FlagLine();
  o.AutoExportPackage = in.FlagLine();
  o.NoConditions = in.FlagLine();
  o.JsonOnly = in.FlagLine();
  o.PrettyPrint = in.FlagLine();
  o.KeepMaterials = in.FlagLine();
  o.KeepFilters = in.FlagLine();
  o.NoBinary = in.FlagLine();
  o.PathOption1Set = in.FlagLine();
  o.PathOption1 = in.TextLine();
  o.PathOption2Set = in.FlagLine();
  o.PathOption2 = in.TextLine();
  o.UpAxisSet = in.FlagLine();
  o.UpAxisChoice = in.NumberLine();
  s.MinifyOnPublish = in.FlagLine();
  s.PublishOption1 = in.TextLine();
  s.PublishOption2Set = in.FlagLine();
  s.PublishOption2 = in.TextLine();
  s.UseUserBaseScene = in.FlagLine();
  s.UserBaseSceneFile = in.TextLine();
  o.ModelColorRed = in.NumberLine();
  o.ModelColorGreen = in.NumberLine();
  o.ModelColorBlue = in.NumberLine();
  for (WebBrowserEntry& entry : s.WebBrowserList) {
    entry.InUse = in.Number() == 1;
    entry.Checked = in.Number() == 1;
    entry.Path = in.TextLine();  // keeps its separating blank
    entry.Name = in.TextLine();
    entry.Extra = in.TextLine();
  }
  s.CommentStyle = in.NumberLine();
  o.ReverseTriangles = in.FlagLine();
  o.ModelColorIndex = in.NumberLine();
  return true;
}

QByteArray FormatGeneralSettings(const GeneralSettings& s, const ConverterOptions& o) {
  QByteArray out;
  auto line = [&out](const QByteArray& value) { out += value + "\r\n"; };
  auto number = [&line](int value) { line(QByteArray::number(value)); };
  auto flag = [&line](bool on) { line(Flag(on)); };
  auto text = [&line](const QString& value) { line(EncodeLocalText(value)); };

  number(s.LanguageIndex);
  number(s.ScriptStyle);
  flag(s.SaveWithoutAsking);
  text(o.ConverterSwitches);
  flag(o.NoBaseScene);
  flag(o.AutoExportPackage);
  flag(o.NoConditions);
  flag(o.JsonOnly);
  flag(o.PrettyPrint);
  flag(o.KeepMaterials);
  flag(o.KeepFilters);
  flag(o.NoBinary);
  flag(o.PathOption1Set);
  text(o.PathOption1);
  flag(o.PathOption2Set);
  text(o.PathOption2);
  flag(o.UpAxisSet);
  number(o.UpAxisChoice);
  flag(s.MinifyOnPublish);
  text(s.PublishOption1);
  flag(s.PublishOption2Set);
  text(s.PublishOption2);
  flag(s.UseUserBaseScene);
  text(s.UserBaseSceneFile);
  number(o.ModelColorRed);
  number(o.ModelColorGreen);
  number(o.ModelColorBlue);
  for (const WebBrowserEntry& entry : s.WebBrowserList) {
    line(Flag(entry.InUse) + ' ' + Flag(entry.Checked) + ' ' + EncodeLocalText(entry.Path));
    text(entry.Name);
    text(entry.Extra);
  }
  number(s.CommentStyle);
  flag(o.ReverseTriangles);
  number(o.ModelColorIndex);
  return out;
}

bool SaveGeneralSettings(const QString& path, const GeneralSettings& s, const ConverterOptions& o,
                         StatusChannels& status) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(FormatGeneralSettings(s, o)) < 0 || !file.commit()) {
    status.ShowError(QStringLiteral("General Setting File Saving Failed"));
    return false;
  }
  return true;
}

}  // namespace zorb3d
