// The Update button: refuses while the publisher runs, downloads the installer (no larger than
// announced, at most 1 GB) and starts it only once it matches the checksum published beside it.
#include <QFile>
#include <QTimer>

#include "BrevloFixture.h"
#include "InstanceProbe.h"
#include "WebCopy.h"

using namespace zorb3d;
using namespace zorb3d::testing;

namespace {

// Each refusal row that expects this box matches it as a prefix, and three rows share it: a
// checksum file that is not published at all, one that holds no readable checksum, and one too
// large to read.
const char kNoChecksum[] =
    "Update Not Verified. The Server Publishes No Checksum for the Installer. It Was Deleted and Nothing Was Started";
// The expected text is split over two literals only for length; the checksum_mismatch row compares
// the box against it as a prefix.
const char kMismatch[] =
    "Update Not Verified. The Installer Does Not Match the Checksum Published for It. It Was Deleted and Nothing Was "
    "Started";

}  // namespace

// Each test here starts from a window whose check has already found a newer release, so Button1 is
// ready to start the download.
class BrevloUpdate : public BrevloFixture {
 protected:
  // The window after a check that found release 69 with the installer under `installerName`.
  std::unique_ptr<TucBrevloForm> UpdateWindow(const QByteArray& installerName = kInstallerName) {
    // VersionFileTest shows the default installed release as 68, so release 69 counts as newer and
    // the window offers the update.
    ServeVersionFile(VersionFile("69", "-1", installerName));
    auto form = ShowChecked();
    // A window still shown once its check has ended is the state every test below assumes before
    // it clicks Button1.
    EXPECT_TRUE(form->isVisible());
    return form;
  }
  // The downloaded installer lands in the update folder under the fixed installer name, since
  // DownloadTarget keeps the URL's last segment.
  QString Installer() const { return UpdateFolder() + kInstallerName; }
};

TEST_F(BrevloUpdate, AVerifiedInstallerStartsAndTheWindowCloses) {
  const QByteArray script = InstallerScript();
  ServeInstaller(script);
  ServeChecksum(Checksum(script));
  const auto form = UpdateWindow();
  // The recorder must exist before the click, because the boxes are raised from inside it; an
  // empty list means that no box appeared.
  MessageBoxRecorder boxes;
  Control<QPushButton>(*form, "Button1")->click();
  EXPECT_EQ(boxes.texts, QStringList());
  // The installer is started detached, so its marker only appears later; qWaitFor keeps processing
  // events while it polls.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Marker()); }, 20000)) << "the installer ran";
  // The window is hidden, not destroyed, so its label and progress bar can still be read below.
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(Text(*form, "Label3"), "Download Completed. Starting Installer. Please Stand By...");
  // isVisibleTo checks that the bar is not hidden inside the form, which still holds while the
  // form itself is hidden.
  EXPECT_TRUE(Control<QProgressBar>(*form, "ProgressBar1")->isVisibleTo(form.get()));
  EXPECT_EQ(Control<QProgressBar>(*form, "ProgressBar1")->value(), 100);
  // The download is given the owner execute bit before it is started, just as StartInstaller does
  // in InstallerTest.
  EXPECT_TRUE(QFile::permissions(Installer()) & QFileDevice::ExeOwner);
  EXPECT_FALSE(QFile::exists(Installer() + kChecksumSuffix)) << "the checksum file is not kept";
  EXPECT_TRUE(server.requestedPaths.contains(kInstallerUrlPath));
}

// The lock is taken only after the check, so the check runs as usual; only the click meets the
// running publisher.
TEST_F(BrevloUpdate, WhileThePublisherRunsNothingIsDownloaded) {
  ServeInstaller(InstallerScript());
  ServeChecksum(Checksum(InstallerScript()));
  const auto form = UpdateWindow();
  PublisherLock publisher;  // what a running publisher holds
  ASSERT_TRUE(publisher.TryAcquire());
  MessageBoxRecorder boxes;
  Control<QPushButton>(*form, "Button1")->click();
  EXPECT_EQ(boxes.texts, QStringList{"Please Close ZORB 3D Before Updating"});
  EXPECT_TRUE(form->isVisible());
  // requestedPaths records every path asked of the server, so a list holding only the version file
  // shows that neither the installer nor its checksum was fetched.
  EXPECT_EQ(server.requestedPaths, QStringList{kVersionFileUrlPath});
  EXPECT_FALSE(QFile::exists(Installer()));
}

// One server setup that must end in a refusal; `boxes` holds the expected message-box texts in
// order, each matched as a prefix.
struct RefusalRow {
  const char* name;
  bool installerServed;
  BodyEnd end;
  const char* checksum;  // "good": the installer's own; "endless": a body without end; nullptr: none
  QStringList boxes;
  // With chunked set, the announced size no longer limits what the server sends; the last row
  // announces 10 bytes and then sends the whole script.
  qint64 announced = kBodySize;  // the installer's Content-Length
  bool chunked = false;
};
// gtest prints a parameter with PrintTo, so failures show the row's name and not its raw bytes.
void PrintTo(const RefusalRow& row, std::ostream* out) { *out << row.name; }

class BrevloRefusals : public BrevloUpdate, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(BrevloRefusals, NothingStartsAndNothingStays) {
  const RefusalRow& row = GetParam();
  const QByteArray script = InstallerScript();
  if (row.installerServed) server.Serve(kInstallerUrlPath, {200, script, {}, row.end, row.announced, row.chunked});
  // "good" and "endless" are markers, and any other text is served verbatim as the checksum file.
  if (row.checksum && QByteArray(row.checksum) == "endless")
    server.Serve(QString(kInstallerUrlPath) + kChecksumSuffix, {200, {}, {}, BodyEnd::Endless});
  else if (row.checksum)
    ServeChecksum(QByteArray(row.checksum) == "good" ? Checksum(script) : QByteArray(row.checksum));
  const auto form = UpdateWindow();
  MessageBoxRecorder boxes;
  Control<QPushButton>(*form, "Button1")->click();
  // ASSERT stops the test before the loop below could index past the recorded texts; on failure
  // all recorded texts are printed.
  ASSERT_EQ(boxes.texts.size(), row.boxes.size()) << boxes.texts.join(" | ").toStdString();
  // A prefix match is needed because some texts end in details, such as the code after "Update
  // Failed. Error Code ".
  for (qsizetype i = 0; i < row.boxes.size(); ++i)
    EXPECT_TRUE(boxes.texts[i].startsWith(row.boxes[i])) << boxes.texts[i].toStdString();
  // Files also lists hidden entries, so a hidden partial or temporary file left behind would fail
  // this check too.
  EXPECT_EQ(Files(UpdateFolder()), QStringList()) << "no installer, partial or temporary file stays";
  EXPECT_FALSE(QFile::exists(Marker()));
  EXPECT_FALSE(form->isVisible());
}

// (1 << 30) + 1 = 1073741825 bytes is one byte over the limit and is refused from its announcement
// alone. The row announcing exactly 1 << 30 passes that check and fails only because the body is
// cut. The last lambda turns each row's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Brevlo, BrevloRefusals,
    ::testing::Values(
        RefusalRow{"installer_missing_on_server",
                   false,
                   BodyEnd::Whole,
                   "good",
                   {"Failed To Download Update", "Install File Not Found"}},
        RefusalRow{
            "download_cut_off", true, BodyEnd::Cut, "good", {"Update Failed. Error Code ", "Install File Not Found"}},
        RefusalRow{"checksum_mismatch",
                   true,
                   BodyEnd::Whole,
                   "0000000000000000000000000000000000000000000000000000000000000000  ZORB3DV1Setup.exe",
                   {kMismatch}},
        RefusalRow{"checksum_not_published", true, BodyEnd::Whole, nullptr, {kNoChecksum}},
        RefusalRow{"checksum_file_unreadable", true, BodyEnd::Whole, "<html>moved</html>", {kNoChecksum}},
        RefusalRow{"checksum_file_endless",
                   true,
                   BodyEnd::Whole,
                   "endless",
                   {"Update Failed: ZORB3DV1Setup.exe.sha256 Is Larger than the 64 KB Allowed", kNoChecksum}},
        RefusalRow{"installer_announced_over_1GB",
                   true,
                   BodyEnd::Hold,
                   "good",
                   {"Update Failed: ZORB3DV1Setup.exe Is Announced at 1073741825 Bytes, Larger than the 1 GB Allowed",
                    "Install File Not Found"},
                   (qint64(1) << 30) + 1},
        RefusalRow{"installer_announced_1GB_then_cut",
                   true,
                   BodyEnd::Cut,
                   "good",
                   {"Update Failed. Error Code ", "Install File Not Found"},
                   qint64(1) << 30},
        RefusalRow{"installer_longer_than_announced",
                   true,
                   BodyEnd::Whole,
                   "good",
                   {"Update Failed: ZORB3DV1Setup.exe Is Longer than the 10 Bytes Announced", "Install File Not Found"},
                   10,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrevloUpdate, ClosingTheWindowEndsADownloadThatHangs) {
  // Hold keeps the installer's body from finishing, so the copy neither completes nor fails on its
  // own.
  server.Serve(kInstallerUrlPath, {200, QByteArray(256 * 1024, 'x'), {}, BodyEnd::Hold});
  const auto form = UpdateWindow();
  // Left running, the copy would outlast the test's time limit.
  form->findChild<WebCopy*>("WebCopy1")->SetStallTimeout(10 * 60 * 1000);
  QTimer closer;  // closes the window once the installer has been asked for
  // The timer checks every 20 ms and clicks Button2 only once the installer has been requested, so
  // the close lands while the copy is running.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (server.requestedPaths.contains(kInstallerUrlPath)) Control<QPushButton>(*form, "Button2")->click();
  });
  // The timer has to start before the click, because the click does not return until the copy
  // ends; its timeouts fire from the events processed during the copy.
  closer.start(20);
  MessageBoxRecorder boxes;
  Control<QPushButton>(*form, "Button1")->click();  // returns once the copy has ended
  EXPECT_EQ(boxes.texts, QStringList()) << "a copy left to stall would end in an error box";
  EXPECT_FALSE(form->isVisible());
  // Closing the window leaves no installer file behind.
  EXPECT_FALSE(QFile::exists(Installer()));
}

TEST_F(BrevloUpdate, AnInstallerNameThatLeavesTheUpdateFolderIsRefusedBeforeTheDownload) {
  // A verified file placed where the name points must still not start.
  const QByteArray script = InstallerScript();
  ServeInstaller(script);
  ServeChecksum(Checksum(script));
  // The version file names "../escape.sh", which from program/ZORB3D/update/ resolves to
  // program/ZORB3D/escape.sh, exactly where this file is written.
  const QString outside = root.write("program/ZORB3D/escape.sh", script);
  ServeVersionFile(VersionFile("69", "-1", "../escape.sh"));
  MessageBoxRecorder boxes;
  const auto form = ShowChecked();
  Control<QPushButton>(*form, "Button1")->click();
  // The box quotes both the name that was refused and the one expected.
  EXPECT_EQ(boxes.texts,
            QStringList{"Update Failed: Installer File Name Not Valid: ../escape.sh (Expected ZORB3DV1Setup.exe)"});
  EXPECT_EQ(server.requestedPaths, QStringList{kVersionFileUrlPath}) << "the installer is not downloaded";
  EXPECT_FALSE(QFile::exists(Marker()));
  // The file outside the update folder never gets the execute bit that starting an installer would
  // set.
  EXPECT_FALSE(QFile::permissions(outside) & QFileDevice::ExeOwner);
}

TEST_F(BrevloUpdate, BeforeThePublishersFirstStartTheUpdateWorksInTheUsersDataFolder) {
  // An installed checker: no workspace under the documents folder, none beside the program.
  const ScopedEnvironment home("HOME", MadeFolder(root.path() + "home").toUtf8());
  // Pointing HOME and the XDG variables into the temporary root makes SystemBrevloEnvironment
  // derive every folder from there.
  const ScopedEnvironment config("XDG_CONFIG_HOME", (root.path() + "home/.config").toUtf8());
  const ScopedEnvironment data("XDG_DATA_HOME", (root.path() + "xdg-data").toUtf8());
  BrevloEnvironment environment = SystemBrevloEnvironment();
  // The program folder is replaced by an empty one, so no ZORB3D workspace lies beside the
  // program.
  environment.programDir = MadeFolder(root.path() + "usr/bin/");
  EXPECT_EQ(environment.documentsDir, root.path() + "home/Documents");
  // The data folder is XDG_DATA_HOME followed by the application name, as UserDataFolder yields in
  // UpdatePathsTest.
  EXPECT_EQ(environment.dataDir, root.path() + "xdg-data/" + QCoreApplication::applicationName());

  const QByteArray script = InstallerScript();
  ServeInstaller(script);
  ServeChecksum(Checksum(script));
  ServeVersionFile(VersionFile("69"));
  MessageBoxRecorder boxes;
  const auto form = ShowChecked(environment);
  // With no marker and no workspace, the update's folder is the data folder plus a trailing slash.
  EXPECT_EQ(form->AppDir(), environment.dataDir + "/");
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(UpdateEnabled(*form));
  Control<QPushButton>(*form, "Button1")->click();
  EXPECT_EQ(boxes.texts, QStringList());
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Marker()); }, 20000)) << "the installer ran";
  // The installer stays in the data folder's update folder after it has started.
  EXPECT_TRUE(QFile::exists(environment.dataDir + "/update/" + kInstallerName));
}
