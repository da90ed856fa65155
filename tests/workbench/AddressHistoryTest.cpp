/*
 * Drives AddressHistory through table cases, each starting from a history that holds only the home
 * address H. Every step is parsed from a string and applied as a main-frame or named-frame
 * navigation, back, forward, home or clear. The final list and current address are then compared
 * with the expected ones. The cases cover when an address is added, when navigation does nothing,
 * and how clearing empties the list. Two further tests cover SetHome on an address already listed,
 * and GoTarget, which turns typed text into a navigation target.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QUrl>

#include "AddressHistory.h"

using namespace zorb3d;

namespace {

// One history case: steps from a history [H] with H current, then the expected list and current
// address. Steps: "nav X" (main frame), "frame X" (a named frame), "back X" / "fwd X" / "home X"
// (X the address navigated to, "-" for none), "clear".
struct HistoryCase {
  const char* name;
  std::vector<const char*> steps;
  // The expected Items() after all steps; it is empty when the case clears and adds nothing.
  QStringList items;
  QString current;
};

// gtest uses this to name a case in its messages instead of dumping the struct.
void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name; }

class AddressHistoryCases : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(AddressHistoryCases, Walk) {
  const HistoryCase& c = GetParam();
  AddressHistory history;
  history.SetHome("H");
  for (const char* step : c.steps) {
    // "nav " splits into "nav" and "", so arg is the empty address that the empty-page case needs.
    const QStringList parts = QString::fromLatin1(step).split(u' ');
    const QString op = parts.at(0);
    const QString arg = parts.value(1);
    SCOPED_TRACE(step);
    if (op == "nav") {
      history.BeforeNavigate(arg, QString());
    } else if (op == "frame") {
      history.BeforeNavigate(arg, QStringLiteral("inner"));
    } else if (op == "clear") {
      history.Clear();
    } else if (op == "home") {
      EXPECT_EQ(history.Home(), arg);
    } else {
      // No target is printed as "-", so "back -" expects Back() to do nothing.
      const std::optional<QString> target = op == "back" ? history.Back() : history.Forward();
      EXPECT_EQ(target.value_or("-"), arg);
    }
  }
  EXPECT_EQ(history.Items(), c.items);
  EXPECT_EQ(history.Current(), c.current);
}

// For example, "nav A", "nav B", "nav A" leaves the list H, A, B with B current. Revisiting a
// listed address neither appends it again nor moves the current entry.
INSTANTIATE_TEST_SUITE_P(
    Rules, AddressHistoryCases,
    ::testing::Values(
        HistoryCase{"NewAddressesAppendAndBecomeCurrent", {"nav A", "nav B"}, {"H", "A", "B"}, "B"},
        HistoryCase{"FollowingALinkBackToAKeepsTheCurrentAddress", {"nav A", "nav B", "nav A"}, {"H", "A", "B"}, "B"},
        HistoryCase{"ThenForwardDoesNothingAndBackGoesToA",
                    {"nav A", "nav B", "nav A", "fwd -", "back A"},
                    {"H", "A", "B"},
                    "A"},
        HistoryCase{"ForwardOnTheLastEntryDoesNothing", {"nav A", "fwd -"}, {"H", "A"}, "A"},
        HistoryCase{"BackOnItemZeroDoesNothing", {"nav A", "back H", "back -"}, {"H", "A"}, "H"},
        HistoryCase{"BackAndForwardWalkInOrderOfFirstVisit",
                    {"nav A", "nav B", "back A", "back H", "fwd A", "fwd B"},
                    {"H", "A", "B"},
                    "B"},
        HistoryCase{"NavigatingBackDoesNotReorder", {"nav A", "nav B", "back A", "nav C"}, {"H", "A", "B", "C"}, "C"},
        HistoryCase{"ANamedFrameAddsNothing", {"nav A", "frame F"}, {"H", "A"}, "A"},
        HistoryCase{"EmptyAndDnsErrorPagesAddNothing",
                    {"nav A", "nav ", "nav res://ieframe.dll/dnserror.htm#http://x/"},
                    {"H", "A"},
                    "A"},
        HistoryCase{"HomeMakesTheHomeAddressCurrent", {"nav A", "nav B", "home H", "fwd A"}, {"H", "A", "B"}, "A"},
        HistoryCase{"AfterClearingBackAndForwardDoNothing", {"nav A", "clear", "back -", "fwd -"}, {}, ""},
        HistoryCase{
            "AfterClearingTheFirstAddressStartsTheList", {"clear", "nav A", "nav B", "back A"}, {"A", "B"}, "A"},
        HistoryCase{"HomeAfterClearingIsAppendedByItsNavigation",
                    {"clear", "nav A", "home H", "nav H", "back A"},
                    {"A", "H"},
                    "A"}),
    [](const auto& info) { return std::string(info.param.name); });

// Making a listed address the home moves it to the front and makes it current: H, A, G becomes G,
// H, A.
TEST(AddressHistory, SetHomeMovesAListedHomeAddressToTheFront) {
  AddressHistory history;
  history.SetHome("H");
  history.BeforeNavigate("A", QString());
  history.BeforeNavigate("G", QString());
  history.SetHome("G");
  EXPECT_EQ(history.Items(), (QStringList{"G", "H", "A"}));
  EXPECT_EQ(history.Current(), "G");
  EXPECT_EQ(history.HomeAddress(), "G");
}

// Blank or whitespace-only text gives no target. A path that the isFolder callback accepts becomes
// a file URL, and anything else passes through unchanged, including a URL with a space or a file
// path.
TEST(AddressHistory, GoNavigatesToFoldersAsFileUrlsAndIgnoresBlankText) {
  const auto isFolder = [](const QString& path) { return path == "/home/ada/scenes"; };
  EXPECT_FALSE(GoTarget("", isFolder));
  EXPECT_FALSE(GoTarget("   \t", isFolder));
  EXPECT_EQ(GoTarget("/home/ada/scenes", isFolder).value(), "file:///home/ada/scenes");
  EXPECT_EQ(GoTarget("https://example.org/a b", isFolder).value(), "https://example.org/a b");
  EXPECT_EQ(GoTarget("/home/ada/scene.html", isFolder).value(), "/home/ada/scene.html");
}

}  // namespace
