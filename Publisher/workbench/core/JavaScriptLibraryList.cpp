/*
 * Reads the completion list as fixed eight-line records, keeping each one's first seven lines, and
 * builds two sorted entry lists from fields 3 to 5. SetUpAutoCompletion chains the load, which
 * reports a failure and leaves the caller's records unchanged, with CompletionEntries.
 */
#include "JavaScriptLibraryList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "Errors.h"
#include "StatusChannels.h"
#include "TextFiles.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(JavaScriptLibraryList)
};

constexpr int kLinesPerRecord = 8;
constexpr int kFieldsKept = 7;
const QString kNone = QStringLiteral("none");

QString WithoutLeadingBlanks(const QString& line) {
  qsizetype start = 0;
  while (start < line.size() && line.at(start) <= u' ') ++start;
  return line.mid(start);
}

// The fields that are not "none", each followed by a blank, without leading blanks.
QString JoinEntry(std::initializer_list<const QString*> fields) {
  QString entry;
  for (const QString* field : fields) {
    // Fields "foo(", "a, b" and "none" give "foo( a, b ", trailing blank included.
    if (*field != kNone) entry += *field + u' ';
  }
  // An empty first field still adds a blank, which this removes.
  return WithoutLeadingBlanks(entry);
}

void SortCaseInsensitive(QStringList& list) { list.sort(Qt::CaseInsensitive); }

}  // namespace

std::optional<std::vector<TJSList>> ReadJavaScriptLibraryList(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QStringList lines;
  try {
    lines = ReadTextLines(path);
  } catch (const Error&) {
    return std::nullopt;
  }
  std::vector<TJSList> records;
  for (qsizetype first = 0; first < lines.size(); first += kLinesPerRecord) {
    TJSList& record = records.emplace_back();
    for (int field = 0; field < kFieldsKept && first + field < lines.size(); ++field)
      record.Fields[std::size_t(field)] = WithoutLeadingBlanks(lines.at(first + field));
  }
  return records;
}

bool LoadAutoCompletionList(const QString& path, std::vector<TJSList>& records, StatusChannels& status) {
  auto read = ReadJavaScriptLibraryList(path);
  if (!read) {
    status.ShowError(Texts::tr("Could Not Load AutoCompletion List"));
    return false;
  }
  records = std::move(*read);
  return true;
}

CompletionLists CompletionEntries(const std::vector<TJSList>& records) {
  CompletionLists lists;
  for (const TJSList& record : records) {
    const auto& f = record.Fields;
    lists.Completion << JoinEntry({&f[2], &f[3], &f[4]});
    lists.ParameterHints << JoinEntry({&f[3], &f[4]});
  }
  SortCaseInsensitive(lists.Completion);
  SortCaseInsensitive(lists.ParameterHints);
  return lists;
}

std::optional<CompletionLists> SetUpAutoCompletion(const QString& path, std::vector<TJSList>& records,
                                                   StatusChannels& status) {
  if (!LoadAutoCompletionList(path, records, status)) return std::nullopt;
  return CompletionEntries(records);
}

}  // namespace zorb3d
