// The update window and the check it runs when first shown, against a loopback server.
#include <QFile>

#include "BrevloFixture.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

// The box shown after any failure that ends the check; it follows the box that names the failure.
const char kCouldNotProceed[] =
    "Update Check Could Not Proceed. Please Make Sure that this Machine is Connected to the internet";
// The box shown when the server's release is not newer than the installed one.
const char kLatestPresent[] = "The Latest Version of ZORB 3D V1 is Present on this Machine";

}  // namespace

using BrevloWindow = BrevloFixture;

// Checks the fixed layout. The static ApplicationTitle differs from the window title.
TEST_F(BrevloWindow, LooksAsDesigned) {
  TucBrevloForm form(Environment());
  EXPECT_EQ(form.objectName(), "TucBrevloForm");
  EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form.size(), QSize(557, 259));
  EXPECT_EQ(form.windowTitle(), "ZORB 3D Update");
  EXPECT_EQ(TucBrevloForm::ApplicationTitle(), "norvane Update");
  EXPECT_EQ(Control<QLabel>(form, "Image1")->pixmap().size(), QSize(557, 259));
  QLabel* title = Control<QLabel>(form, "Label1");
  EXPECT_EQ(title->text(), "ZORB 3D Update Available");
  EXPECT_TRUE(title->font().bold());
  EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(Text(form, "Label2"), "Application Package Release");
  EXPECT_EQ(Text(form, "Label3"), "Notices");
  QProgressBar* bar = Control<QProgressBar>(form, "ProgressBar1");
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(Control<QPushButton>(form, "Button1")->text(), "Update");
  EXPECT_EQ(Control<QPushButton>(form, "Button2")->text(), "Close");
  EXPECT_NE(form.findChild<QObject*>("WebCopy1"), nullptr);
}

// Nothing is requested during the 50 ms before show, nor by the time show() returns, so the check
// starts only once events are processed after showing. The test then waits up to 30 seconds for
// CheckDone and expects one request for the version file, sent with the user agent WebCopy.
TEST_F(BrevloWindow, TheCheckRunsOnlyOnceTheWindowShows) {
  ServeVersionFile(VersionFile("69"));
  MessageBoxRecorder boxes;
  TucBrevloForm form(Environment());
  form.SetPauses(noPauses);
  QTest::qWait(50);
  EXPECT_TRUE(server.requestedPaths.isEmpty());
  form.show();
  EXPECT_TRUE(server.requestedPaths.isEmpty()) << "the check waits until the window has been shown";
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.CheckDone(); }, 30000));
  EXPECT_EQ(server.requestedPaths, QStringList{kVersionFileUrlPath});
  EXPECT_EQ(server.userAgents, QList<QByteArray>{"WebCopy"});
}

// One served version file: its release and notice texts, whether the window should offer an
// update, and the Label2 and Label3 texts it should then show.
struct CheckRow {
  const char* name;
  const char* release;
  const char* notice;
  bool update;
  const char* releaseLine;
  const char* noticeLine;
};
// Lets gtest name the row in failure output instead of printing its bytes.
void PrintTo(const CheckRow& row, std::ostream* out) { *out << row.name; }

class BrevloChecks : public BrevloFixture, public ::testing::WithParamInterface<CheckRow> {};

// By these rows 68 counts as installed: 68 and 60 hide the window and show kLatestPresent, while
// 69 offers an update. Only the leading number of "72 beta" reaches Label2, and a notice of "-1"
// leaves Label3 empty. In every row the version file is removed once read.
TEST_P(BrevloChecks, CompareTheServersReleaseWithTheInstalledOne) {
  const CheckRow& row = GetParam();
  ServeVersionFile(VersionFile(row.release, row.notice));
  MessageBoxRecorder boxes;
  const auto form = ShowChecked();
  EXPECT_EQ(form->isVisible(), row.update);
  EXPECT_EQ(boxes.texts, row.update ? QStringList() : QStringList{kLatestPresent});
  if (row.update) {
    EXPECT_EQ(Text(*form, "Label2"), row.releaseLine);
    EXPECT_EQ(Text(*form, "Label3"), row.noticeLine);
    EXPECT_TRUE(Control<QPushButton>(*form, "Button1")->isEnabled());
  }
  EXPECT_FALSE(QFile::exists(UpdateFolder() + "cvpb.txt")) << "the version file is deleted once read";
}

INSTANTIATE_TEST_SUITE_P(Brevlo, BrevloChecks,
                         ::testing::Values(CheckRow{"current", "68", "-1", false, "", ""},
                                           CheckRow{"installed_newer", "60", "Old notice", false, "", ""},
                                           CheckRow{"newer_without_notice", "69", "-1", true,
                                                    "Applications Package Update Release 69 (ALPHA)", ""},
                                           CheckRow{"newer_with_notice", "72 beta", "Servers move on Friday", true,
                                                    "Applications Package Update Release 72 (ALPHA)",
                                                    "Notices: Servers move on Friday"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A version file the check refuses: the installer name written into it, whether the file is cut
// short, whether a file blocks the update folder, and the start of the one expected box.
struct FailedCheckRow {
  const char* name;
  const char* installerName;  // line 9
  bool cutAfterLine7;
  bool folderBlocked;  // a file where the update folder belongs
  const char* box;     // the start of the one box
};
void PrintTo(const FailedCheckRow& row, std::ostream* out) { *out << row.name; }

class BrevloFailedChecks : public BrevloFixture, public ::testing::WithParamInterface<FailedCheckRow> {};

// After a failed check the window stays open with its default Label2 and Update disabled. A click
// on Button1 and a direct Button1Click call must both request nothing and add no box. Close then
// hides the window.
TEST_P(BrevloFailedChecks, KeepTheWindowUsableAndUpdateDisabled) {
  const FailedCheckRow& row = GetParam();
  QByteArray text = VersionFile("69", "-1", row.installerName);
  // Keeps only the text before the first "setup", so the file ends early.
  if (row.cutAfterLine7) text.chop(text.size() - text.indexOf("setup"));
  ServeVersionFile(text);
  // A plain file at the update folder's path makes creating that folder fail.
  if (row.folderBlocked) root.write("program/ZORB3D/update", "a file where the folder belongs");
  MessageBoxRecorder boxes;
  const auto form = ShowChecked();
  ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join(" | ").toStdString();
  EXPECT_TRUE(boxes.texts[0].startsWith(row.box)) << boxes.texts[0].toStdString();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Text(*form, "Label2"), "Application Package Release");
  EXPECT_FALSE(UpdateEnabled(*form));
  const QStringList asked = server.requestedPaths;
  Control<QPushButton>(*form, "Button1")->click();
  form->Button1Click();
  EXPECT_EQ(server.requestedPaths, asked) << "no installer is asked for";
  EXPECT_EQ(boxes.texts.size(), 1);
  // The version file that could not be used is left in place, except when the folder itself could
  // not be made.
  if (!row.folderBlocked) EXPECT_TRUE(QFile::exists(UpdateFolder() + "cvpb.txt")) << "a file that failed to read stays";
  Control<QPushButton>(*form, "Button2")->click();
  EXPECT_FALSE(form->isVisible());
}

// Each listed name other than ZORB3DV1Setup.exe is refused. This includes a path leading out of
// the folder and an empty name, which leaves two spaces before "(Expected".
INSTANTIATE_TEST_SUITE_P(
    Brevlo, BrevloFailedChecks,
    ::testing::Values(FailedCheckRow{"malformed", "ZORB3DV1Setup.exe", true, false, "Update Failed"},
                      FailedCheckRow{"installer_outside_the_update_folder", "../escape.sh", false, false,
                                     "Update Failed: Installer File Name Not Valid: ../escape.sh (Expected "
                                     "ZORB3DV1Setup.exe)"},
                      FailedCheckRow{"another_installer", "setup.bin", false, false,
                                     "Update Failed: Installer File Name Not Valid: setup.bin (Expected "
                                     "ZORB3DV1Setup.exe)"},
                      FailedCheckRow{"no_installer_name", "", false, false,
                                     "Update Failed: Installer File Name Not Valid:  (Expected ZORB3DV1Setup.exe)"},
                      FailedCheckRow{"update_folder_blocked", "ZORB3DV1Setup.exe", false, true,
                                     "Could Not Create the Folder "}),
    [](const auto& info) { return std::string(info.param.name); });

// Update is disabled before the window shows and is enabled only after a check that finds release
// 69.
TEST_F(BrevloWindow, UpdateWaitsForACheckThatFindsAnUpdate) {
  ServeVersionFile(VersionFile("69"));
  TucBrevloForm form(Environment());
  form.SetPauses(noPauses);
  EXPECT_FALSE(UpdateEnabled(form));
  form.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.CheckDone(); }, 30000));
  EXPECT_TRUE(UpdateEnabled(form));
}

// A response for the version file and the box it should cause; box is nullptr when the check
// succeeds.
struct BoundRow {
  const char* name;
  HttpResponse response;
  const char* box;  // nullptr: the check finds the update
};
void PrintTo(const BoundRow& row, std::ostream* out) { *out << row.name; }

class BrevloVersionFileBounds : public BrevloFixture, public ::testing::WithParamInterface<BoundRow> {};

// A refused body gives its box and then kCouldNotProceed, hides the window and leaves the update
// folder empty. The server must have sent less than 64 << 20 = 67,108,864 bytes of an endless
// body, so the client stops reading instead of draining it.
TEST_P(BrevloVersionFileBounds, NoMoreThan64KBAreTaken) {
  const BoundRow& row = GetParam();
  server.Serve(kVersionFileUrlPath, row.response);
  MessageBoxRecorder boxes;
  const auto form = ShowChecked();
  EXPECT_EQ(boxes.texts, row.box ? QStringList({row.box, kCouldNotProceed}) : QStringList());
  EXPECT_EQ(form->isVisible(), !row.box);
  EXPECT_EQ(UpdateEnabled(*form), !row.box);
  EXPECT_EQ(Files(UpdateFolder()), QStringList()) << "no partial or temporary file stays";
  EXPECT_LT(server.endlessBytesSent, qint64(64) << 20);
}

// Returns the version file for release 69, filled with '#' to exactly `size` bytes. size must not
// be smaller than the unpadded text.
QByteArray PaddedVersionFile(qsizetype size) {
  QByteArray text = BrevloFixture::VersionFile("69");
  return text + QByteArray(size - text.size(), '#');
}

// Exactly 64 * 1024 bytes are accepted with or without an announced length. One byte more
// announced is refused, with 65537 in the message. A 1000-byte body announced as 100 is refused,
// and endless bodies are refused whether sent plainly or in chunks.
INSTANTIATE_TEST_SUITE_P(
    Brevlo, BrevloVersionFileBounds,
    ::testing::Values(BoundRow{"the_bound", {200, PaddedVersionFile(64 * 1024)}, nullptr},
                      BoundRow{"the_bound_unannounced",
                               {200, PaddedVersionFile(64 * 1024), {}, BodyEnd::Whole, kNoContentLength},
                               nullptr},
                      BoundRow{"endless",
                               {200, {}, {}, BodyEnd::Endless},
                               "Update Failed: cvpb.txt Is Larger than the 64 KB Allowed"},
                      BoundRow{"endless_in_chunks",
                               {200, {}, {}, BodyEnd::Endless, kNoContentLength, true},
                               "Update Failed: cvpb.txt Is Larger than the 64 KB Allowed"},
                      BoundRow{"a_byte_more_announced",
                               {200, PaddedVersionFile(64 * 1024 + 1)},
                               "Update Failed: cvpb.txt Is Announced at 65537 Bytes, Larger than the 64 KB Allowed"},
                      BoundRow{"longer_than_announced",
                               {200, PaddedVersionFile(1000), {}, BodyEnd::Whole, 100, true},
                               "Update Failed: cvpb.txt Is Longer than the 100 Bytes Announced"}),
    [](const auto& info) { return std::string(info.param.name); });

// BREVLO_SERVER points the check at a loopback port with nothing listening, so the check fails to
// connect.
TEST_F(BrevloWindow, NoConnectionEndsTheCheck) {
  const ScopedEnvironment closed("BREVLO_SERVER",
                                 QString("http://127.0.0.1:%1").arg(LoopbackHttpServer::ClosedPort()).toUtf8());
  MessageBoxRecorder boxes;
  const auto form = ShowChecked();
  EXPECT_EQ(boxes.texts, QStringList({"Failed To Connect", kCouldNotProceed}));
  EXPECT_FALSE(form->isVisible());
}

// No version file is served here, so the download fails and the check ends with the window hidden.
TEST_F(BrevloWindow, AVersionFileMissingOnTheServerEndsTheCheck) {
  MessageBoxRecorder boxes;
  const auto form = ShowChecked();
  EXPECT_EQ(boxes.texts, QStringList({"Failed To Download Update", kCouldNotProceed}));
  EXPECT_FALSE(form->isVisible());
}

// A cvpb.txt with release 69 already sits in the update folder. Yet with no connection, only the
// connection boxes appear and no update is offered.
TEST_F(BrevloWindow, AVersionFileLeftByAnEarlierRunIsNotTakenForANewOne) {
  root.write("program/ZORB3D/update/cvpb.txt", VersionFile("69"));
  const ScopedEnvironment closed("BREVLO_SERVER",
                                 QString("http://127.0.0.1:%1").arg(LoopbackHttpServer::ClosedPort()).toUtf8());
  MessageBoxRecorder boxes;
  const auto form = ShowChecked();
  EXPECT_EQ(boxes.texts, QStringList({"Failed To Connect", kCouldNotProceed}));
}

// A folder at the file's path makes writing the download fail, and reading fails too. The check
// then reports kLatestPresent, so an unreadable file is taken as no newer release.
TEST_F(BrevloWindow, AnUnreadableVersionFileCountsAsCurrent) {
  ServeVersionFile(VersionFile("69"));
  QDir().mkpath(UpdateFolder() + "cvpb.txt");  // a folder where the file belongs
  MessageBoxRecorder boxes;
  const auto form = ShowChecked();
  ASSERT_EQ(boxes.texts.size(), 3) << boxes.texts.join(" | ").toStdString();
  EXPECT_TRUE(boxes.texts[0].startsWith("Update Failed. Error Code ")) << "the download could not be written";
  EXPECT_EQ(boxes.texts.mid(1), QStringList({"I/O Error Version Check", kLatestPresent}));
  EXPECT_FALSE(form->isVisible());
}

// ShowChecked gets the documents, program and data folders. With the settings marker the Documents
// folder wins; otherwise an existing program/ZORB3D is used; otherwise the data folder is. The
// served release is not a number, so the check fails with one box and leaves cvpb.txt in the
// chosen update folder, showing where that folder lies.
TEST_F(BrevloWindow, TheUpdateFolderFollowsTheWorkspaceRuleOrLiesInTheUsersDataFolder) {
  const struct {
    const char* name;
    bool marker;
    bool local;
    const char* appDir;
  } cases[] = {{"installed", true, false, "Documents/ZORB3D/"},
               {"local", false, true, "program/ZORB3D/"},
               {"before_the_first_start", false, false, "data/Brevlo/"}};
  for (const auto& c : cases) {
    TempDir machine;
    if (c.marker) machine.write("Documents/ZORB3D/settings/acs", "");
    if (c.local) MadeFolder(machine.path() + "program/ZORB3D");
    ServeVersionFile("1\r\n2\r\nnot a number\r\n");  // a file that stays where it was put
    MessageBoxRecorder boxes;
    const auto form =
        ShowChecked({machine.path() + "Documents", machine.path() + "program/", machine.path() + "data/Brevlo"});
    EXPECT_EQ(form->AppDir(), machine.path() + c.appDir) << c.name;
    EXPECT_TRUE(QFile::exists(machine.path() + c.appDir + "update/cvpb.txt")) << c.name;
    EXPECT_EQ(boxes.texts, QStringList{"Update Failed"}) << c.name;
  }
}

// An empty documents path makes the constructor throw.
TEST_F(BrevloWindow, TheDocumentsFolderMustBeKnown) {
  try {
    TucBrevloForm form({QString(), root.path() + "program/", root.path() + "data"});
    FAIL();
  } catch (const Error& error) {
    EXPECT_EQ(error.text(), "Could Not find MyDocuments Folder Location");
  }
}

// 1536 of 4096 bytes shows whole kilobytes: 1536/1024 = 1 and 4096/1024 = 4. The bar shows
// 1536/4096 = 37.5 %, rounded to 38.
TEST_F(BrevloWindow, ProgressShowsWholeKilobytesAndTheNearestPercent) {
  TucBrevloForm form(Environment());
  form.WebCopy1CopyProgress(0, 1536, 4096);
  EXPECT_EQ(Text(form, "Label3"), "Progress 1 kb of 4 kb");
  EXPECT_EQ(Control<QProgressBar>(form, "ProgressBar1")->value(), 38);
  form.WebCopy1CopyDone();
  EXPECT_EQ(Text(form, "Label3"), "Download Completed. Starting Installer. Please Stand By...");
}

// Each download event shows its own box, and ErrorInfo adds the code and its text to its box.
TEST_F(BrevloWindow, TheDownloadEventsShowTheirBoxes) {
  TucBrevloForm form(Environment());
  MessageBoxRecorder boxes;
  form.WebCopy1ConnectError();
  form.WebCopy1Error(404);
  form.WebCopy1ErrorInfo(2, "Connection closed");
  EXPECT_EQ(boxes.texts, QStringList({"Failed To Connect", "Failed To Download Update",
                                      "Update Failed. Error Code 2 Connection closed"}));
}
