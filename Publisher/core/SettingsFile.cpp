/*
 * Reads and writes the 45-line general settings file by walking one table of field accessors in
 * order. The reader and the writer use that same table, so a value's line number depends only on
 * its place in the table. SettingsReader parses numbers, flags and texts the way the file is laid
 * out, and a std::variant picks the read or write form for each field. Saving first rejects any
 * text holding a line break, because such a text would move every later value to the wrong line.
 */
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <optional>
#include <variant>

#include "Errors.h"
#include "FileCopy.h"
#include "LocalText.h"
#include "StatusChannels.h"
#include "TextFiles.h"
#include "WorkspaceLayout.h"

namespace zorb3d {
namespace {

// Gives tr() under the "SettingsFile" context.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(SettingsFile)
};

// Reads values the way the file has always been read: numbers skip white space (line ends
// included) and end the line after them; texts take the rest of the current line.
class SettingsReader {
 public:
  // Owns a copy of the file bytes; pos_ only moves forward through them.
  explicit SettingsReader(std::string data) : data_(std::move(data)) {}

  // Skips blanks and line ends, then takes up to 32 bytes above the space character as one token.
  // "  -1\r\n" gives -1 and leaves pos_ at the CR. A token that is not a decimal int throws,
  // naming the 1-based line where it starts.
  int Number() {
    while (pos_ < data_.size() && IsBlank(data_[pos_])) ++pos_;
    const std::size_t start = pos_;
    while (pos_ < data_.size() && static_cast<unsigned char>(data_[pos_]) > 32 && pos_ - start < 32) ++pos_;
    // When no token is left, the value is 0, so a file with missing lines reads them as zeros.
    if (start == pos_) return 0;  // end of file
    const QByteArray token(data_.data() + start, qsizetype(pos_ - start));
    bool ok = false;
    const int value = token.toInt(&ok, 10);
    if (!ok) {
      throw Error(Texts::tr("Invalid numeric input \"%1\" in the general settings file, line %2")
                      .arg(DecodeLocalText(token), QString::number(LineNumberAt(data_, start))));
    }
    return value;
  }

  // A number on its own line.
  int NumberLine() {
    const int value = Number();
    // Discards whatever follows the number on its line, so "2 junk\r\n" reads as 2.
    TextLine();
    return value;
  }

  // Only 1 means on: -1, 0 and any other number mean off.
  bool FlagLine() { return NumberLine() == 1; }

  // The rest of the current line after the one blank that separates it from a number before it.
  QString TextAfterBlank() {
    // Skips exactly one space, so "1 -1 /usr/bin/b" gives "/usr/bin/b". A second space would stay
    // in the text.
    if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
    return TextLine();
  }

  // The rest of the current line.
  QString TextLine() {
    std::string_view line;
    // Past the end of the data the text is empty.
    if (!NextLine(std::string_view(data_), pos_, line)) return {};
    return DecodeLocalText(QByteArrayView(line.data(), qsizetype(line.size())));
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  std::string data_;
  std::size_t pos_ = 0;
};

// Writes flags as 1 and -1, the form FlagLine reads back.
QByteArray Flag(bool on) { return on ? "1" : "-1"; }

// One value of the file: a number line, a flag line (1 on, -1 off), a text line, or a web
// browser entry (its two flags and path on one line, then its name and extra text).
using SettingsValue = std::variant<int*, bool*, QString*, WebBrowserEntry*>;
using SettingsField = SettingsValue (*)(GeneralSettings&, ConverterOptions&);

// The member's type picks the variant alternative: a bool member makes a flag line, an int member
// a number line, a QString member a text line.
template <auto member>
SettingsValue General(GeneralSettings& s, ConverterOptions&) {
  return &(s.*member);
}
template <auto member>
SettingsValue Option(GeneralSettings&, ConverterOptions& o) {
  return &(o.*member);
}
// The slot index is checked against the array size by std::array only at run time; the table below
// uses 0 to 4.
template <int slot>
SettingsValue Browser(GeneralSettings& s, ConverterOptions&) {
  return &s.WebBrowserList[std::size_t(slot)];
}

// The file, line by line: the one table its reader and writer walk.
constexpr SettingsField kSettingsFields[] = {
    General<&GeneralSettings::LanguageIndex>,      // 1
    General<&GeneralSettings::ScriptStyle>,        // 2
    General<&GeneralSettings::SaveWithoutAsking>,  // 3
    Option<&ConverterOptions::ConverterSwitches>,  // 4
    Option<&ConverterOptions::NoBaseScene>,        // 5
    Option<&ConverterOptions::AutoExportPackage>,  // 6
    Option<&ConverterOptions::NoConditions>,       // 7
    Option<&ConverterOptions::JsonOnly>,           // 8
    Option<&ConverterOptions::PrettyPrint>,        // 9
    Option<&ConverterOptions::KeepMaterials>,      // 10
    Option<&ConverterOptions::KeepFilters>,        // 11
    Option<&ConverterOptions::NoBinary>,           // 12
    Option<&ConverterOptions::PathOption1Set>,     // 13
    Option<&ConverterOptions::PathOption1>,        // 14
    Option<&ConverterOptions::PathOption2Set>,     // 15
    Option<&ConverterOptions::PathOption2>,        // 16
    Option<&ConverterOptions::UpAxisSet>,          // 17
    Option<&ConverterOptions::UpAxisChoice>,       // 18
    General<&GeneralSettings::MinifyOnPublish>,    // 19
    General<&GeneralSettings::PublishOption1>,     // 20
    General<&GeneralSettings::PublishOption2Set>,  // 21
    General<&GeneralSettings::PublishOption2>,     // 22
    General<&GeneralSettings::UseUserBaseScene>,   // 23
    General<&GeneralSettings::UserBaseSceneFile>,  // 24
    Option<&ConverterOptions::ModelColorRed>,      // 25
    Option<&ConverterOptions::ModelColorGreen>,    // 26
    Option<&ConverterOptions::ModelColorBlue>,     // 27
    Browser<0>,                                    // 28-30
    Browser<1>,                                    // 31-33
    Browser<2>,                                    // 34-36
    Browser<3>,                                    // 37-39
    Browser<4>,                                    // 40-42
    General<&GeneralSettings::CommentStyle>,       // 43
    Option<&ConverterOptions::ReverseTriangles>,   // 44
    Option<&ConverterOptions::ModelColorIndex>,    // 45
};
// 30 single-line values plus 5 entries of 3 lines each make the 45 lines of the file.
static_assert(std::size(kSettingsFields) == 35 && kWebBrowserSlots == 5, "45 lines: 30 single values, 5 entries of 3");

// Merges the lambdas into one overload set so that std::visit picks the lambda by pointer type.
template <typename... F>
struct Visit : F... {
  using F::operator()...;
};
template <typename... F>
Visit(F...) -> Visit<F...>;

void ReadField(SettingsReader& in, SettingsValue value) {
  std::visit(Visit{[&](int* number) { *number = in.NumberLine(); }, [&](bool* flag) { *flag = in.FlagLine(); },
                   [&](QString* text) { *text = in.TextLine(); },
                   [&](WebBrowserEntry* entry) {
                     // Both flags and the path share one line: "1 -1 /usr/bin/b" gives InUse true,
                     // Checked false and Path "/usr/bin/b". Name and Extra take the next two
                     // lines.
                     entry->InUse = in.Number() == 1;
                     entry->Checked = in.Number() == 1;
                     entry->Path = in.TextAfterBlank();
                     entry->Name = in.TextLine();
                     entry->Extra = in.TextLine();
                   }},
             value);
}

void WriteField(QByteArray& out, SettingsValue value) {
  // Every line ends with CR LF, whatever its kind.
  const auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };
  std::visit(Visit{[&](int* number) { line(QByteArray::number(*number)); }, [&](bool* flag) { line(Flag(*flag)); },
                   [&](QString* text) { line(EncodeLocalText(*text)); },
                   [&](WebBrowserEntry* entry) {
                     // Mirrors the reader: the two flags and the path, separated by single spaces,
                     // on one line.
                     line(Flag(entry->InUse) + ' ' + Flag(entry->Checked) + ' ' + EncodeLocalText(entry->Path));
                     line(EncodeLocalText(entry->Name));
                     line(EncodeLocalText(entry->Extra));
                   }},
             value);
}

// The first text value that would not stay one line.
std::optional<QString> TextWithLineBreak(GeneralSettings& s, ConverterOptions& o) {
  // Only QString fields and the three texts of each browser entry are checked; numbers and flags
  // cannot hold a break.
  for (SettingsField field : kSettingsFields) {
    const SettingsValue value = field(s, o);
    QStringList texts;
    if (const auto* text = std::get_if<QString*>(&value)) texts << **text;
    if (const auto* entry = std::get_if<WebBrowserEntry*>(&value))
      texts << (*entry)->Path << (*entry)->Name << (*entry)->Extra;
    for (const QString& text : texts)
      if (!SettingsTextAllowed(text)) return text;
  }
  return std::nullopt;
}

}  // namespace

// Both CR and LF are refused because the reader ends a line at either one.
bool SettingsTextAllowed(const QString& text) { return !text.contains(u'\n') && !text.contains(u'\r'); }

bool CheckSettingsText(const QString& text, StatusChannels& status) {
  if (SettingsTextAllowed(text)) return true;
  status.ShowError(Texts::tr("This text holds a line break, which the settings file cannot keep:\n%1")
                       .arg(QString(text).replace(u'\r', u' ').replace(u'\n', u' ')));
  return false;
}

QString GeneralSettingsPath(const WorkspacePaths& paths) { return paths.AppDir + layout::kSettingsFile; }

// A file that cannot be read leaves the values untouched. A malformed number propagates Error from
// the reader, with the earlier fields already overwritten.
bool LoadGeneralSettings(const QString& path, GeneralSettings& s, ConverterOptions& o, StatusChannels& status) {
  std::string data;
  try {
    data = LoadTextFile(path);
  } catch (const Error&) {
    status.ShowError(Texts::tr("Could Not Load General Settings File"));
    return false;
  }
  SettingsReader in(std::move(data));
  // Lines missing at the end read as 0, off or empty.
  for (SettingsField field : kSettingsFields) ReadField(in, field(s, o));
  // An up-axis choice outside 0 to 3 clears both the choice and its flag.
  if (o.UpAxisChoice < 0 || o.UpAxisChoice >= kUpAxisChoices) {  // not a choice: no rotation
    o.UpAxisChoice = 0;
    o.UpAxisSet = false;
  }
  return true;
}

QByteArray FormatGeneralSettings(const GeneralSettings& settings, const ConverterOptions& options) {
  // Copies are needed because the field accessors take non-const references; the caller's values
  // are not changed.
  GeneralSettings s = settings;
  ConverterOptions o = options;
  QByteArray out;
  for (SettingsField field : kSettingsFields) WriteField(out, field(s, o));
  return out;
}

bool SaveGeneralSettings(const QString& path, const GeneralSettings& s, const ConverterOptions& o,
                         StatusChannels& status) {
  GeneralSettings settings = s;
  ConverterOptions options = o;
  // The texts are checked before anything is written, so a refused save leaves the old file in
  // place.
  if (const std::optional<QString> broken = TextWithLineBreak(settings, options)) {
    CheckSettingsText(*broken, status);  // every line after it would shift
    status.ShowError(Texts::tr("General Setting File Saving Failed"));
    return false;
  }
  try {
    WriteFileReplacing(path, FormatGeneralSettings(s, o));
  } catch (const Error& error) {
    // The write error's text follows the general failure message on a new line.
    status.ShowError(Texts::tr("General Setting File Saving Failed") + u'\n' + error.text());
    return false;
  }
  return true;
}

}  // namespace zorb3d
