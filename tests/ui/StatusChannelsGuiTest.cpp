/*
 * Exercises GuiStatusChannels against real Qt widgets: lines in the StatusBox with their scroll
 * bar, formats and clearing, the progress bar, message boxes shown as plain text, choice dialog
 * answers, system error boxes and the info alert. Each test builds a Channels bundle whose widgets
 * share one owner. Modal dialogs are answered by AnswerNextModal callbacks, or recorded by
 * MessageBoxRecorder, so no user input is awaited.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "AlertWindow.h"
#include "ChoiceDialog.h"
#include "GuiStatusChannels.h"
#include "InfoTexts.h"
#include "ModalAnswer.h"
#include "Platform.h"
#include "StatusBox.h"

using namespace zorb3d;
using zorb3d::testing::AnswerNextModal;
using zorb3d::testing::MessageBoxRecorder;

namespace {

// owner is declared first, so it exists before the later initialisers make it the parent of each
// widget. As their parent it also deletes them. status is built last, from all of them.
struct Channels {
  QWidget owner;
  StatusBox* box = new StatusBox(&owner);
  QLabel* label = new QLabel(&owner);
  QProgressBar* bar = new QProgressBar(&owner);
  QTabWidget* pages = new QTabWidget(&owner);
  GuiStatusChannels status{StatusWidgets{box, label, bar, pages, &owner}};

  // Pauses are turned off so reports do not wait. The box gets a fixed 300-pixel width so wrapping
  // is the same in every run, and the bar starts hidden. The owner is shown because Qt counts a
  // child as visible only when its parents are.
  Channels() {
    status.SetPausesEnabled(false);
    box->setGeometry(0, 0, 300, 102);
    bar->setVisible(false);
    owner.show();
  }
  // Returns the format at the start of status line `line`; each reported line is one block of the
  // document.
  QTextCharFormat LineFormat(int line) const {
    return box->document()->findBlockByNumber(line).begin().fragment().charFormat();
  }
};

ChoiceRequest SaveQuestion(const QString& verification = {}) {
  return {"Confirm Save Scene", "Save", "Do Not Save", "Save Scene?", "This will overwrite original file",
          verification};
}

}  // namespace

// Seven lines fit without a scroll bar, and the eighth turns it on and scrolls to the end. A call
// with both flags set clears the box instead of adding its text.
TEST(StatusBoxGui, ScrollBarAppearsAfterSevenLinesAndClearRemovesIt) {
  Channels c;
  for (int i = 1; i <= 7; ++i) c.status.ReportStatus(QString("line %1").arg(i), false, false, kBlack);
  EXPECT_EQ(c.box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  c.status.ReportStatus("line 8", false, false, kBlack);
  EXPECT_EQ(c.box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QScrollBar* bar = c.box->verticalScrollBar();
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());  // the last line is in view
  EXPECT_EQ(c.label->text(), "line 8");

  c.status.ReportStatus("ignored", true, true, kRed);
  EXPECT_EQ(c.box->LineCount(), 0);
  EXPECT_TRUE(c.box->toPlainText().isEmpty());
  EXPECT_EQ(c.box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(c.label->text(), "line 8");  // a clear leaves the status label alone
}

// Either three long wrapped entries or one entry with embedded newlines shows more lines than
// kLinesWithoutScrollBar, though far fewer than eight entries are reported.
TEST(StatusBoxGui, ScrollBarCountsTheLinesShownNotTheEntries) {
  const QString longLine = QString("a long status line that wraps ").repeated(6);
  const struct {
    const char* name;
    QStringList entries;
  } cases[] = {
      {"wrapped lines", {longLine, longLine, longLine}},
      {"converter output of many lines", {"Error: one\ntwo\nthree\nfour\nfive\nsix\nseven\neight"}},
  };
  for (const auto& c : cases) {
    Channels channels;
    for (const QString& entry : c.entries) channels.status.ReportStatus(entry, false, true, kRed);
    EXPECT_GT(channels.box->ShownLineCount(), StatusBox::kLinesWithoutScrollBar) << c.name;
    EXPECT_EQ(channels.box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << c.name;
    QScrollBar* bar = channels.box->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum()) << c.name;
  }
}

// Each kind of box must get Qt::PlainText, so tags in a file name are shown rather than applied.
TEST(MessageBoxGui, TextsWithTagsAreShownAsTheyAre) {
  Channels c;
  MessageBoxRecorder boxes;
  const QString name = "<b>Bob</b>'s <i>chair</i>.stl";
  c.status.ShowError(name);
  c.status.ShowMessage(name);
  c.status.ShowInformation(name);
  ASSERT_EQ(boxes.texts, QStringList({name, name, name}));
  EXPECT_EQ(boxes.formats, QList<Qt::TextFormat>({Qt::PlainText, Qt::PlainText, Qt::PlainText}));
}

TEST(StatusBoxGui, EachLineKeepsItsOwnWeightAndColour) {
  Channels c;
  c.status.ReportStatus("Data Succesfully Converted", false, true, kBlue);
  c.status.ReportStatus("next", false, false, kBlack);
  c.status.ReportStatus("Import Failed", false, true, kRed);
  EXPECT_EQ(c.box->toPlainText(), "Data Succesfully Converted\nnext\nImport Failed");
  EXPECT_EQ(c.LineFormat(0).fontWeight(), QFont::Bold);
  EXPECT_EQ(c.LineFormat(0).foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(c.LineFormat(1).fontWeight(), QFont::Normal);
  EXPECT_EQ(c.LineFormat(1).foreground().color(), QColor(0, 0, 0));
  EXPECT_EQ(c.LineFormat(2).foreground().color(), QColor(255, 0, 0));
}

// A marquee call shows a busy bar with maximum 0. A position equal to the maximum hides the bar, a
// negative position shows it at 0, and an unknown style such as 7 acts as the normal style.
TEST(ProgressGui, PositionEqualToMaximumHidesNegativeShowsZero) {
  Channels c;
  c.status.SetProgress(0, 100, kProgressMarquee);
  EXPECT_TRUE(c.bar->isVisible());
  EXPECT_EQ(c.bar->maximum(), 0);  // busy indicator
  c.status.SetProgress(100, 100, kProgressNormal);
  EXPECT_FALSE(c.bar->isVisible());
  EXPECT_EQ(c.bar->value(), 100);
  c.status.SetProgress(-5, 100, kProgressNormal);
  EXPECT_TRUE(c.bar->isVisible());
  EXPECT_EQ(c.bar->value(), 0);
  c.status.SetProgress(40, 100, 7);  // other styles keep the normal style
  EXPECT_EQ(c.bar->maximum(), 100);
  EXPECT_EQ(c.bar->value(), 40);
}

// Each case registers one callback before AskChoice, and it runs on the modal dialog once that
// opens. Enter picks Second because that button is the default, while closing and Escape both give
// First.
TEST(ChoiceGui, ClosingOrEscapeCountsAsFirstOnlyTheSecondButtonDeclines) {
  Channels c;
  struct Case {
    const char* name;
    std::function<void(ChoiceDialog*)> act;
    Choice expected;
  };
  const std::vector<Case> cases{
      {"close button", [](ChoiceDialog* d) { d->close(); }, Choice::First},
      {"escape", [](ChoiceDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, Choice::First},
      {"enter takes the default", [](ChoiceDialog* d) { QTest::keyClick(d, Qt::Key_Return); }, Choice::Second},
      {"first button", [](ChoiceDialog* d) { d->FirstButton()->click(); }, Choice::First},
      {"second button", [](ChoiceDialog* d) { d->SecondButton()->click(); }, Choice::Second},
  };
  for (const Case& test : cases) {
    AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<ChoiceDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_TRUE(dialog->SecondButton()->isDefault());
      test.act(dialog);
    });
    EXPECT_EQ(c.status.AskChoice(SaveQuestion()).choice, test.expected) << test.name;
  }
}

TEST(ChoiceGui, VerificationBoxStateIsReadable) {
  Channels c;
  AnswerNextModal([](QWidget* modal) {
    auto* box = modal->findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Do not show this dialog again");
    box->setChecked(true);
    qobject_cast<ChoiceDialog*>(modal)->FirstButton()->click();
  });
  const ChoiceAnswer answer = c.status.AskChoice(SaveQuestion("Do not show this dialog again"));
  EXPECT_EQ(answer.choice, Choice::First);
  EXPECT_TRUE(answer.verified);
}

// The first recorder's scope ends before the second is made, so each sees only its own boxes. The
// 60 ms wait gives any deferred box time to appear.
TEST(SystemErrorGui, KnownCodeShowsTheSystemTextUnknownShowsNothing) {
  Channels c;
  {
    MessageBoxRecorder boxes;
    c.status.ShowSystemError(2);
    EXPECT_EQ(boxes.texts, QStringList{SystemErrorText(2)});
  }
  MessageBoxRecorder boxes;
  c.status.ShowSystemError(98765);
  QTest::qWait(60);
  EXPECT_TRUE(boxes.texts.isEmpty());
}

// Alert() is taken once, so the second text replaces the markup in the same window. The shaders
// text carries no link.
TEST(InfoTextGui, AlertHoldsOneMessageWithItsLink) {
  Channels c;
  c.status.ShowInfoText(kInfoMinification);
  AlertWindow* alert = c.status.Alert();
  EXPECT_TRUE(alert->isVisible());
  EXPECT_TRUE(alert->Markup().contains("<b>Minification</b><br><br>"));
  EXPECT_TRUE(alert->Markup().contains(">More Information</a>"));
  EXPECT_TRUE(alert->CloseButton()->toolTip().isEmpty());
  c.status.ShowInfoText(kInfoShaders);
  EXPECT_EQ(alert->Markup(), InfoTextMarkup(kInfoShaders));
  EXPECT_FALSE(alert->Markup().contains("More Information"));
}
