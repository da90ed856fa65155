#pragma once
// The auto-completion list file data/jsacl: records of eight lines, and the completion and
// parameter-hint entries built from them.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace zorb3d {

class StatusChannels;

// One record: the first seven lines of its eight, without leading blanks and control characters.
struct TJSList {
  std::array<QString, 7> Fields;  // Fields[0] is line 1
};

// Reads the records of `path` in file order. Nothing when the file cannot be opened.
std::optional<std::vector<TJSList>> ReadJavaScriptLibraryList(const QString& path);

// Replaces `records` with those of `path`; when the file cannot be opened, shows "Could Not Load
// AutoCompletion List" in an error box, keeps `records` and returns false.
bool LoadAutoCompletionList(const QString& path, std::vector<TJSList>& records, StatusChannels& status);

struct CompletionLists {
  QStringList Completion;      // fields 3, 4 and 5 of each record
  QStringList ParameterHints;  // fields 4 and 5 of each record
};

// The entries of the records, each list sorted case-insensitively. An entry joins the fields
// that are not "none", each followed by a blank, and loses its leading blanks (it keeps its
// trailing blank).
CompletionLists CompletionEntries(const std::vector<TJSList>& records);

// Loads the list and builds its entries; nothing when the list could not be loaded.
std::optional<CompletionLists> SetUpAutoCompletion(const QString& path, std::vector<TJSList>& records,
                                                   StatusChannels& status);

}  // namespace zorb3d
