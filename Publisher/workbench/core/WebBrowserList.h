#pragma once
// The external web browsers: the five saved entries, the paths the Browsers list shows during
// this run, the automatic search and the run slots of the five run buttons.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "Platform.h"
#include "PublisherState.h"

namespace zorb3d {

using WebBrowserEntries = std::array<WebBrowserEntry, kWebBrowserSlots>;

// InUse and Checked off, texts empty, no run slot.
void ClearBrowserEntry(WebBrowserEntry& entry);

// The candidates of the automatic search below `root` (the file system root: "/"), in search
// order; each place offers its first existing file, a place without one is left out.
QStringList AutoBrowserCandidates(const QString& root = QStringLiteral("/"));

class WebBrowserList {
 public:
  // At most this many paths are listed before Auto and a dropped browser stop storing.
  static constexpr int kListLimit = 5;

  explicit WebBrowserList(WebBrowserEntries& entries) : entries_(entries) {}

  WebBrowserEntries& Entries() { return entries_; }
  // What the Browsers list shows: paths added during this run, each once, never removed by a refresh.
  const QStringList& Shown() const { return shown_; }

  // Removes leading blanks from every path; an entry whose file exists is in use and listed,
  // any other is cleared. Returns the paths of the entries in use, each once.
  QStringList RefreshBrowserList();
  // Stores `path` in the first free entry (one whose path differs); false when none is free.
  bool AddLocatedBrowser(const QString& path);
  // Lists and stores each candidate below `root` that is not listed yet, while the list holds
  // at most five paths. Returns the paths added.
  QStringList AutoLocate(const QString& root = QStringLiteral("/"));
  // Takes `path` off the list and clears every entry holding it; false when it was not listed.
  bool Remove(const QString& path);

  enum class DropOutcome { Refused, Listed, Stored };
  // A file dropped on the list. A path that is not an executable is refused. Otherwise it is
  // listed, and stored in a free entry when `store` is set, a scene is loaded and the list held
  // at most five paths.
  DropOutcome DropBrowser(const QString& path, bool store, bool sceneLoaded);

  // Gives the run buttons their browsers: every entry in use whose file exists and that
  // `hasIcon` accepts gets the next slot, in entry order; every other entry has none (-1).
  // Returns the entry index of each slot given.
  std::vector<int> AssignRunSlots(const std::function<bool(const QString&)>& hasIcon);

 private:
  void List(const QString& path);

  WebBrowserEntries& entries_;
  QStringList shown_;
};

}  // namespace zorb3d
