// The web browser entries: the refresh, the automatic search, drops, removal and the run slots.
#include <gtest/gtest.h>

#include <QDir>

#include "BrowserFiles.h"
#include "WebBrowserList.h"

using namespace zorb3d;
using zorb3d::testing::TempDir;
using zorb3d::testing::WriteExecutable;

namespace {

// An icon test that accepts every path, so only the list's own rules decide which in-use entries
// receive a run slot.
const auto kAnyIcon = [](const QString&) { return true; };

// Builds an entry that is in use and not checked, holds the given path with an empty name and an
// empty second text, and has RunSlot -1, which means no run button yet.
WebBrowserEntry InUse(const QString& path) { return WebBrowserEntry{true, false, path, QString(), QString(), -1}; }

// One row of the search-order table: a row name, the executables written below usr/bin of a
// temporary root, and the names whose full paths AutoBrowserCandidates must return, in that order.
struct CandidateRow {
  const char* name;
  std::vector<const char*> installed;  // below usr/bin
  std::vector<const char*> expected;   // in search order
};

class AutoCandidates : public ::testing::TestWithParam<CandidateRow> {};

// Each installed name is written as an executable under the temporary root. AutoBrowserCandidates,
// given that root, must return root + "usr/bin/" + name for exactly the expected names, in the
// search order and not in the order they were written.
TEST_P(AutoCandidates, FollowTheSearchOrder) {
  TempDir root;
  for (const char* name : GetParam().installed) WriteExecutable(root, QString("usr/bin/") + name);
  QStringList expected;
  for (const char* name : GetParam().expected) expected << root.path() + "usr/bin/" + name;
  EXPECT_EQ(AutoBrowserCandidates(root.path()), expected);
}

// Row "all" writes five names in reverse and expects the fixed order back. The "esr" and
// "firefoxFirst" rows show that the esr variant is returned only when the plain name is absent.
// Row "others" shows that names outside the search list, including a near match, give nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, AutoCandidates,
    ::testing::Values(CandidateRow{"none", {}, {}},
                      CandidateRow{"all",
                                   {"opera", "epiphany-browser", "chromium", "google-chrome", "firefox"},
                                   {"firefox", "google-chrome", "chromium", "epiphany-browser", "opera"}},
                      CandidateRow{"esr", {"firefox-esr", "chromium"}, {"firefox-esr", "chromium"}},
                      CandidateRow{"firefoxFirst", {"firefox-esr", "firefox"}, {"firefox"}},
                      CandidateRow{"others", {"lynx", "chrome"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Entry 0 is shaped as the settings store it: a leading space in the path, not in use, checked, an
// old RunSlot of 3. Entry 1 names a file that was never written. Entry 2 repeats entry 0's path
// once that path is trimmed.
TEST(WebBrowserList, RefreshTrimsListsEachPathOnceAndClearsTheMissing) {
  TempDir dir;
  const QString browser = WriteExecutable(dir, "bin/browser");
  WebBrowserEntries entries;
  entries[0] = WebBrowserEntry{false, true, " " + browser, "browser", "x", 3};  // as read from the settings
  entries[1] = InUse(dir.file("bin/gone"));
  entries[2] = InUse(browser);
  WebBrowserList list(entries);

  // The returned list and Shown hold each existing path once, although entries 0 and 2 both point
  // at it.
  EXPECT_EQ(list.RefreshBrowserList(), QStringList{browser});
  EXPECT_EQ(list.Shown(), QStringList{browser});
  EXPECT_TRUE(entries[0].InUse);
  EXPECT_EQ(entries[0].Path, browser);
  EXPECT_EQ(entries[0].Name, "browser");
  // The missing path is cleared completely (flag, path and slot), so it can neither be listed nor
  // run.
  EXPECT_FALSE(entries[1].InUse);
  EXPECT_TRUE(entries[1].Path.isEmpty());
  EXPECT_EQ(entries[1].RunSlot, -1);
  EXPECT_TRUE(entries[2].InUse);
}

TEST(WebBrowserList, AutoFindsTheInstalledChromiumAndAddsNothingTwice) {
  // scripts/install-deps installs chromium for the browser tests.
  ASSERT_TRUE(QFileInfo("/usr/bin/chromium").isFile());
  WebBrowserEntries entries;
  WebBrowserList list(entries);
  // Without a root argument AutoLocate searches the real filesystem. Each found path becomes both
  // shown and stored: in use, not checked, named after the file's base name, with no run slot
  // until AssignRunSlots is called.
  const QStringList found = list.AutoLocate();
  EXPECT_TRUE(found.contains("/usr/bin/chromium")) << found.join(' ').toStdString();
  EXPECT_EQ(list.Shown(), found);
  const auto chromium =
      std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.Path == "/usr/bin/chromium"; });
  ASSERT_NE(chromium, entries.end());
  EXPECT_TRUE(chromium->InUse);
  EXPECT_FALSE(chromium->Checked);
  EXPECT_EQ(chromium->Name, "chromium");
  EXPECT_EQ(chromium->RunSlot, -1);

  // The entries are copied first, so the second search can be checked path by path for changes.
  const WebBrowserEntries before = entries;
  // Every candidate is already held, so a second search returns nothing new and leaves both the
  // shown list and the entries unchanged.
  EXPECT_TRUE(list.AutoLocate().isEmpty());
  EXPECT_EQ(list.Shown(), found);
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].Path, before[i].Path);
}

// The six drops use neither flag, so they are only listed and the entries stay free. AutoLocate
// still finds nothing under this root, so the limit is read from the shown list and not from the
// free entries.
TEST(WebBrowserList, AutoStopsWhenTheListHoldsMoreThanFive) {
  TempDir root;
  WriteExecutable(root, "usr/bin/chromium");
  WebBrowserEntries entries;
  WebBrowserList list(entries);
  for (int i = 0; i < 6; ++i) list.DropBrowser(WriteExecutable(root, QString("own/b%1").arg(i)), false, false);
  EXPECT_TRUE(list.AutoLocate(root.path()).isEmpty());
  EXPECT_EQ(list.Shown().size(), 6);
}

// Slots are assigned before the refresh. The refresh then records both paths in the shown list
// before one of the files is deleted.
TEST(WebBrowserList, ADeletedBrowserLeavesTheEntriesButStaysListed) {
  TempDir dir;
  const QString first = WriteExecutable(dir, "first");
  const QString second = WriteExecutable(dir, "second");
  WebBrowserEntries entries;
  entries[0] = InUse(first);
  entries[1] = InUse(second);
  WebBrowserList list(entries);
  // AssignRunSlots returns the indices of the entries that received a slot, in entry order. Slots
  // are numbered from 0 in that same order.
  EXPECT_EQ(list.AssignRunSlots(kAnyIcon), (std::vector<int>{0, 1}));
  list.RefreshBrowserList();

  QFile::remove(first);
  // The refresh returns only the paths that still exist and clears the deleted entry. The shown
  // list keeps the deleted path.
  EXPECT_EQ(list.RefreshBrowserList(), QStringList{second});
  EXPECT_FALSE(entries[0].InUse);
  EXPECT_TRUE(entries[0].Path.isEmpty());
  EXPECT_EQ(list.Shown(), QStringList({first, second}));
  // Only entry 1 is left in use, so it moves down to slot 0: the slots close up instead of keeping
  // their entry numbers.
  EXPECT_EQ(list.AssignRunSlots(kAnyIcon), (std::vector<int>{1}));
  EXPECT_EQ(entries[1].RunSlot, 0);
}

TEST(WebBrowserList, FourFoundAndOneDroppedGetFiveSlotsInEntryOrder) {
  TempDir root;
  for (const char* name : {"firefox", "google-chrome", "chromium", "epiphany-browser"})
    WriteExecutable(root, QString("usr/bin/") + name);
  const QString dropped = WriteExecutable(root, "home/ada/bin/midori");
  WebBrowserEntries entries;
  WebBrowserList list(entries);
  EXPECT_EQ(list.AutoLocate(root.path()).size(), 4);
  // Both flags set means a scene is open and this is the first file of the drop. The path is
  // therefore stored in the next free entry, index 4, after the four found ones.
  EXPECT_EQ(list.DropBrowser(dropped, true, true), WebBrowserList::DropOutcome::Stored);

  EXPECT_EQ(list.AssignRunSlots(kAnyIcon), (std::vector<int>{0, 1, 2, 3, 4}));
  const char* names[] = {"firefox", "google-chrome", "chromium", "epiphany-browser"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(entries[std::size_t(i)].Path, root.path() + "usr/bin/" + names[i]);
    EXPECT_EQ(entries[std::size_t(i)].Name, names[i]);
    EXPECT_EQ(entries[std::size_t(i)].RunSlot, i);
  }
  EXPECT_EQ(entries[4].Path, dropped);
  EXPECT_TRUE(entries[4].Name.isEmpty());  // a dropped browser has no name
  EXPECT_EQ(entries[4].RunSlot, 4);
}

// Entry 1 starts with slot 1 left over from an earlier assignment. The icon test rejects its path,
// so that slot is taken away and entry 2 moves into slot 1. The returned indices are {0, 2}.
TEST(WebBrowserList, AnEntryWithoutIconHasNoSlotAndTheOthersCloseUp) {
  TempDir dir;
  WebBrowserEntries entries;
  for (std::size_t i = 0; i < 3; ++i) entries[i] = InUse(WriteExecutable(dir, QString("b%1").arg(i)));
  entries[1].RunSlot = 1;  // the slot of an earlier refresh
  WebBrowserList list(entries);
  const auto given = list.AssignRunSlots([](const QString& path) { return !path.endsWith("b1"); });
  EXPECT_EQ(given, (std::vector<int>{0, 2}));
  EXPECT_EQ(entries[0].RunSlot, 0);
  EXPECT_EQ(entries[1].RunSlot, -1);  // no button: a click on button 2 must not start it
  EXPECT_EQ(entries[2].RunSlot, 1);
}

// The file to create: made executable, created as a folder, or otherwise written as a plain
// two-byte file without execute permission. Also the outcome expected from a drop with both flags
// set.
struct DropRow {
  const char* name;
  const char* file;
  bool executable;
  bool folder;
  WebBrowserList::DropOutcome outcome;
};

class BrowserDrops : public ::testing::TestWithParam<DropRow> {};

// Only the executable row is stored. A name ending in .exe, in either case, is refused when the
// file cannot be executed, and so is a folder.
TEST_P(BrowserDrops, OnlyExecutablesAreTaken) {
  TempDir dir;
  const DropRow& row = GetParam();
  QString path = dir.file(row.file);
  if (row.folder)
    QDir().mkpath(path);
  else if (row.executable)
    WriteExecutable(dir, row.file);
  else
    dir.write(row.file, "MZ");
  WebBrowserEntries entries;
  WebBrowserList list(entries);
  EXPECT_EQ(list.DropBrowser(path, true, true), row.outcome);
  // Any outcome other than Refused counts as taken. With both flags set that means Stored, so
  // entry 0 must also be in use.
  const bool taken = row.outcome != WebBrowserList::DropOutcome::Refused;
  EXPECT_EQ(list.Shown().contains(path), taken);
  EXPECT_EQ(entries[0].InUse, taken);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BrowserDrops,
    ::testing::Values(DropRow{"executable", "browser", true, false, WebBrowserList::DropOutcome::Stored},
                      DropRow{"exeInCapitals", "FIREFOX.EXE", false, false, WebBrowserList::DropOutcome::Refused},
                      DropRow{"exeInLowerCase", "firefox.exe", false, false, WebBrowserList::DropOutcome::Refused},
                      DropRow{"folder", "bin", false, true, WebBrowserList::DropOutcome::Refused}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebBrowserList, ADroppedBrowserIsStoredOnlyWithASceneARequestAndRoom) {
  TempDir dir;
  const QString browser = WriteExecutable(dir, "browser");
  WebBrowserEntries entries;
  WebBrowserList list(entries);
  // With the scene flag false, or the first-file flag false, the path is only listed: it is shown
  // but no entry is filled.
  EXPECT_EQ(list.DropBrowser(browser, true, false), WebBrowserList::DropOutcome::Listed);  // no scene
  EXPECT_EQ(list.DropBrowser(browser, false, true), WebBrowserList::DropOutcome::Listed);  // not the first
  EXPECT_EQ(list.Shown(), QStringList{browser});
  EXPECT_FALSE(entries[0].InUse);

  // Every entry is now in use. With no room left, even a drop with both flags set can only be
  // listed.
  for (WebBrowserEntry& entry : entries) entry = InUse(browser);
  EXPECT_EQ(list.DropBrowser(WriteExecutable(dir, "other"), true, true), WebBrowserList::DropOutcome::Listed);
}

// Entry 1 is free but already holds "/b". AddLocatedBrowser("/b") skips it and takes entry 2,
// naming it "b". "/c" then takes entry 1, and "/d" and "/e" take entries 3 and 4. "/f" finds no
// free entry and returns false.
TEST(WebBrowserList, AddLocatedBrowserTakesTheFirstFreeEntry) {
  WebBrowserEntries entries;
  entries[0] = InUse("/a");
  entries[1].Path = "/b";  // free, but holding the same path
  WebBrowserList list(entries);
  EXPECT_TRUE(list.AddLocatedBrowser("/b"));
  EXPECT_EQ(entries[2].Path, "/b");
  EXPECT_EQ(entries[2].Name, "b");
  EXPECT_TRUE(list.AddLocatedBrowser("/c"));
  EXPECT_EQ(entries[1].Path, "/c");
  for (const char* path : {"/d", "/e"}) EXPECT_TRUE(list.AddLocatedBrowser(path));
  EXPECT_EQ(entries[4].Path, "/e");
  EXPECT_FALSE(list.AddLocatedBrowser("/f"));
}

// The refresh runs first so that the shown list holds both paths before the removal.
TEST(WebBrowserList, RemoveClearsEveryEntryOfThePath) {
  TempDir dir;
  const QString browser = WriteExecutable(dir, "browser");
  const QString other = WriteExecutable(dir, "other");
  WebBrowserEntries entries;
  entries[0] = InUse(browser);
  entries[1] = InUse(other);
  entries[3] = InUse(browser);
  WebBrowserList list(entries);
  list.RefreshBrowserList();
  // Remove clears both entries that hold the path (0 and 3) and returns true. A second call finds
  // nothing left and returns false.
  EXPECT_TRUE(list.Remove(browser));
  EXPECT_FALSE(list.Remove(browser));
  EXPECT_EQ(list.Shown(), QStringList{other});
  EXPECT_FALSE(entries[0].InUse);
  EXPECT_FALSE(entries[3].InUse);
  EXPECT_TRUE(entries[1].InUse);
}

}  // namespace
