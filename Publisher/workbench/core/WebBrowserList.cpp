/*
 * Keeps the caller's saved browser entries, held here by reference, in step with the paths the
 * Browsers list shows. A refresh strips and checks each entry's path. The automatic search and a
 * drop list paths and fill free entries, and Remove clears entries. A drop that stores a path
 * expects AssignRunSlots to run next and number the usable entries. The shown list grows only
 * through List, which skips duplicates, and shrinks only through Remove.
 */
#include "WebBrowserList.h"

#include <QFileInfo>

namespace zorb3d {
namespace {

// The places of the automatic search, in order; a place offers its first existing file.
const std::vector<std::vector<const char*>> kAutoPlaces = {
    {"usr/bin/firefox", "usr/bin/firefox-esr"},
    {"usr/bin/google-chrome"},
    {"usr/bin/chromium"},
    {"usr/bin/epiphany-browser"},
    {"usr/bin/opera"},
};

bool IsFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

QString WithoutLeadingBlanks(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && text[start] == u' ') ++start;
  return text.mid(start);
}

}  // namespace

void ClearBrowserEntry(WebBrowserEntry& entry) { entry = WebBrowserEntry{}; }

QStringList AutoBrowserCandidates(const QString& root) {
  // The base always ends in one slash: "/opt" joined with "usr/bin/opera" gives
  // "/opt/usr/bin/opera".
  const QString base = root.endsWith(u'/') ? root : root + u'/';
  QStringList candidates;
  for (const auto& place : kAutoPlaces) {
    for (const char* file : place) {
      const QString path = base + QLatin1String(file);
      if (IsFile(path)) {
        candidates << path;
        // Stopping at the first existing file means a place adds at most one candidate.
        break;
      }
    }
  }
  return candidates;
}

void WebBrowserList::List(const QString& path) {
  if (!shown_.contains(path)) shown_ << path;
}

QStringList WebBrowserList::RefreshBrowserList() {
  QStringList inUse;
  for (WebBrowserEntry& entry : entries_) {
    // A path of blanks only becomes empty, which IsFile rejects, so that entry is cleared.
    entry.Path = WithoutLeadingBlanks(entry.Path);
    if (!IsFile(entry.Path)) {
      ClearBrowserEntry(entry);
      continue;
    }
    entry.InUse = true;
    if (!inUse.contains(entry.Path)) inUse << entry.Path;
    List(entry.Path);
  }
  return inUse;
}

bool WebBrowserList::AddLocatedBrowser(const QString& path) {
  for (WebBrowserEntry& entry : entries_) {
    // A free entry is replaced whole: in use, unchecked, named after the file's complete base
    // name, with no run slot.
    if (entry.InUse || entry.Path == path) continue;
    entry = WebBrowserEntry{true, false, path, QFileInfo(path).completeBaseName(), QString(), -1};
    return true;
  }
  return false;
}

QStringList WebBrowserList::AutoLocate(const QString& root) {
  QStringList added;
  // The limit is checked once, before the loop; with five listed paths the search still runs and
  // may add several.
  if (shown_.size() > kListLimit) return added;
  for (const QString& path : AutoBrowserCandidates(root)) {
    if (shown_.contains(path)) continue;
    List(path);
    // A candidate is listed and returned even when no entry was free to store it.
    AddLocatedBrowser(path);
    added << path;
  }
  return added;
}

bool WebBrowserList::Remove(const QString& path) {
  if (!shown_.removeOne(path)) return false;
  for (WebBrowserEntry& entry : entries_)
    if (entry.Path == path) ClearBrowserEntry(entry);
  return true;
}

WebBrowserList::DropOutcome WebBrowserList::DropBrowser(const QString& path, bool store, bool sceneLoaded) {
  if (!IsExecutableFile(path)) return DropOutcome::Refused;
  // Room is measured before the path is listed, so a drop onto five listed paths can still be
  // stored.
  const bool room = shown_.size() <= kListLimit;
  List(path);
  if (!store || !sceneLoaded || !room) return DropOutcome::Listed;
  for (WebBrowserEntry& entry : entries_) {
    if (entry.InUse) continue;
    // The run slot comes from AssignRunSlots, which runs next.
    entry = WebBrowserEntry{true, false, path, QString(), QString(), -1};
    return DropOutcome::Stored;
  }
  return DropOutcome::Listed;
}

std::vector<int> WebBrowserList::AssignRunSlots(const std::function<bool(const QString&)>& hasIcon) {
  std::vector<int> given;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    WebBrowserEntry& entry = entries_[i];
    // Every slot is reset first, so an entry that no longer qualifies loses the slot it had.
    entry.RunSlot = -1;
    if (!entry.InUse || !IsFile(entry.Path) || !hasIcon(entry.Path)) continue;
    entry.RunSlot = int(given.size());
    given.push_back(int(i));
  }
  return given;
}

}  // namespace zorb3d
