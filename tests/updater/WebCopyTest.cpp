// The download into the update folder against a loopback server: the events it reports, a
// target that exists only after a complete copy, and bodies no larger than allowed or announced.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "LoopbackHttpServer.h"
#include "TempDir.h"
#include "WebCopy.h"

using namespace zorb3d;
using zorb3d::testing::BodyEnd;
using zorb3d::testing::HttpResponse;
using zorb3d::testing::kNoContentLength;
using zorb3d::testing::LoopbackHttpServer;
using zorb3d::testing::TempDir;

namespace {

// Larger than any body of these tests but those about the bound.
constexpr qint64 kMaxBytes = qint64(16) << 20;

// Hidden files are listed too, so a hidden partial download left in the folder would also fail the
// checks; subfolders are not counted.
QStringList Files(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// A copy whose events are written down as short texts, with the files `folder` holds whenever a
// failure is reported.
struct RecordedCopy {
  WebCopy copy;
  // One entry per reported signal, in order. Tests compare the whole list, so a failure followed
  // by "done", or two failures, breaks the expectation.
  QStringList events;
  // Each (done, total) pair that CopyProgress reports; its first int argument is ignored.
  QList<QPair<qint64, qint64>> progress;
  // Stays empty unless a test sets it, and then Failed takes no listing.
  QString folder;
  // The listings taken at each failure signal, appended together. An empty list means the target
  // and any partial file were gone before the failure was emitted.
  QStringList filesAtFailure;
  // The constructor connects every signal of the copy to a lambda that captures this. Each failure
  // signal maps to its own prefix, so a test can tell which one fired: a 404 reply is expected as
  // "error 404", and a cut body as "info 2".
  RecordedCopy() {
    QObject::connect(&copy, &WebCopy::ConnectError, [this] { Failed("connect error"); });
    QObject::connect(&copy, &WebCopy::ErrorCode, [this](int code) { Failed(QString("error %1").arg(code)); });
    QObject::connect(&copy, &WebCopy::ErrorInfo, [this](int code, const QString& text) {
      Failed(QString("info %1").arg(code));
      // A failure with a code must also carry a text: an empty one fails the test even when the
      // code matches.
      EXPECT_FALSE(text.isEmpty());
    });
    QObject::connect(&copy, &WebCopy::TooLarge, [this](const QString& why) { Failed("too large: " + why); });
    QObject::connect(&copy, &WebCopy::CopyProgress,
                     [this](int, qint64 done, qint64 total) { progress << qMakePair(done, total); });
    QObject::connect(&copy, &WebCopy::CopyDone, [this] { events << "done"; });
  }
  // Copy emits its signals while it runs, so the listing here shows the folder as it is at the
  // moment of emission, not after Copy returns.
  void Failed(const QString& event) {
    events << event;
    if (!folder.isEmpty()) filesAtFailure << Files(folder);
  }
};

// The bytes cycle through the 23 letters 'a' to 'w', so a lost or reordered chunk changes the
// content: byte 22 is 'w', and byte 23 is 'a' again.
QByteArray Body(int size) {
  QByteArray body(size, '\0');
  for (int i = 0; i < size; ++i) body[i] = char('a' + i % 23);
  return body;
}

}  // namespace

TEST(WebCopy, CopiesTheBodyUnderTheLastSegmentOfTheUrl) {
  LoopbackHttpServer server;
  const QByteArray body = Body(3 << 20);  // more than the reply holds between two reads
  server.Serve("/download/applications/ZORB3DV1Setup.exe", {200, body});
  TempDir folder;
  RecordedCopy recorded;
  // Copy blocks until it ends and returns whether it succeeded. The target takes the URL's last
  // path segment as its name, inside the given folder.
  EXPECT_TRUE(recorded.copy.Copy(QUrl(server.BaseUrl() + "/download/applications/ZORB3DV1Setup.exe"), folder.path(),
                                 kMaxBytes));
  EXPECT_EQ(TempDir::read(folder.file("ZORB3DV1Setup.exe")), body);
  EXPECT_EQ(recorded.events, QStringList{"done"});
  // Exactly one request reached the server, and it carried the user agent "WebCopy".
  EXPECT_EQ(server.userAgents, QList<QByteArray>{"WebCopy"});
  ASSERT_FALSE(recorded.progress.isEmpty());
  // The last report has done equal to total, both 3145728 for this 3 MiB body.
  EXPECT_EQ(recorded.progress.last(), qMakePair(qint64(body.size()), qint64(body.size())));
  // Consecutive reports never go backwards in bytes done.
  for (qsizetype i = 1; i < recorded.progress.size(); ++i)
    EXPECT_LE(recorded.progress[i - 1].first, recorded.progress[i].first);
  // Only the target is left among the visible files; no temporary file sits beside it.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"ZORB3DV1Setup.exe"});
}

struct FailureRow {
  const char* name;
  HttpResponse response;
  // When set, the URL points at a port that nothing listens on, so the served response is never
  // fetched and a connect error is expected.
  bool closedPort;
  const char* event;  // the one event reported
};
// Makes gtest print the row's name instead of its raw bytes.
void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.name; }

class WebCopyFailures : public ::testing::TestWithParam<FailureRow> {};

TEST_P(WebCopyFailures, LeaveNoFileThatLooksComplete) {
  const FailureRow& row = GetParam();
  LoopbackHttpServer server;
  server.Serve("/file.bin", row.response);
  const QString base =
      row.closedPort ? QString("http://127.0.0.1:%1").arg(LoopbackHttpServer::ClosedPort()) : server.BaseUrl();
  TempDir folder;
  // A file with the target's name already exists. The failure must remove it as well, so an older
  // download is not left looking like the finished one.
  folder.write("file.bin", "an older download");
  RecordedCopy recorded;
  recorded.folder = folder.path();
  EXPECT_FALSE(recorded.copy.Copy(QUrl(base + "/file.bin"), folder.path(), kMaxBytes)) << row.name;
  EXPECT_EQ(recorded.events, QStringList{row.event}) << row.name << ": " << recorded.events.join(", ").toStdString();
  // Nothing may be present while the failure signal is being reported, not only after Copy has
  // returned.
  EXPECT_EQ(recorded.filesAtFailure, QStringList{}) << row.name << ": nothing is left while the failure is reported";
  EXPECT_EQ(Files(folder.path()), QStringList{}) << row.name;
}

// HTTP error statuses come through ErrorCode with the status. A cut body and a redirect to another
// host come through ErrorInfo with the codes listed. Each instance is named after row.name, which
// must therefore hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    WebCopy, WebCopyFailures,
    ::testing::Values(FailureRow{"not_found", {404, "no such file"}, false, "error 404"},
                      FailureRow{"server_error", {500, "broken"}, false, "error 500"},
                      FailureRow{"cut_mid_body", {200, QByteArray(64 * 1024, 'x'), {}, BodyEnd::Cut}, false, "info 2"},
                      FailureRow{"closed_port", {200, "unused"}, true, "connect error"},
                      FailureRow{"redirect_elsewhere", {302, "", "http://localhost:1/file.bin"}, false, "info 11"},
                      FailureRow{
                          "redirect_to_https_elsewhere", {302, "", "https://localhost:1/file.bin"}, false, "info 11"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebCopy, ABodyShorterThanAnnouncedIsNeverComplete) {
  // The end of a body and the connection's close can arrive together: tried a few times.
  for (int attempt = 0; attempt < 10; ++attempt) {
    // Every announced length is above the 150 bytes sent. The largest, 1 GiB, equals the allowed
    // maximum, which the bound rows show is accepted, so the failure must come from the short body
    // and not from TooLarge.
    for (const qint64 announced : {qint64(300), qint64(1) << 20, qint64(1) << 30}) {
      LoopbackHttpServer server;
      server.Serve("/file.bin", {200, Body(150), {}, BodyEnd::Cut, announced});
      TempDir folder;
      RecordedCopy recorded;
      EXPECT_FALSE(recorded.copy.Copy(QUrl(server.BaseUrl() + "/file.bin"), folder.path(), qint64(1) << 30));
      EXPECT_EQ(recorded.events, QStringList{"info 2"}) << announced;
      EXPECT_EQ(Files(folder.path()), QStringList{}) << announced;
    }
  }
}

TEST(WebCopy, FollowsARedirectOnTheSameOrigin) {
  LoopbackHttpServer server;
  // The Location is absolute, on the same base URL as the request.
  server.Serve("/old/cvpb.txt", {302, "moved to /new", (server.BaseUrl() + "/new/cvpb.txt").toLatin1()});
  server.Serve("/new/cvpb.txt", {200, "the version file"});
  TempDir folder;
  RecordedCopy recorded;
  EXPECT_TRUE(recorded.copy.Copy(QUrl(server.BaseUrl() + "/old/cvpb.txt"), folder.path(), kMaxBytes));
  EXPECT_EQ(TempDir::read(folder.file("cvpb.txt")), "the version file");
  // Both paths were requested, in redirect order.
  EXPECT_EQ(server.requestedPaths, QStringList({"/old/cvpb.txt", "/new/cvpb.txt"}));
}

TEST(WebCopy, ARefusedRedirectIsNotRequested) {
  LoopbackHttpServer server;
  // The Location names localhost on the server's own port. The test expects it refused, so only
  // the first path is ever requested and no file is made.
  server.Serve("/cvpb.txt", {301, "moved", QString("http://localhost:%1/cvpb.txt").arg(server.Port()).toLatin1()});
  TempDir folder;
  RecordedCopy recorded;
  EXPECT_FALSE(recorded.copy.Copy(QUrl(server.BaseUrl() + "/cvpb.txt"), folder.path(), kMaxBytes));
  EXPECT_EQ(server.requestedPaths, QStringList{"/cvpb.txt"});
  EXPECT_FALSE(QFile::exists(folder.file("cvpb.txt")));
}

// Allowed: same scheme, host and port with any path; hosts compared without case; http to https on
// the same host at any port; https to https on another port. Refused: another host, a longer host,
// another or dropped http port, another scheme, and https down to http.
TEST(WebCopy, RedirectsStayOnTheOriginOrGoToHttpsOnTheSameHost) {
  const struct {
    const char* from;
    const char* to;
    bool allowed;
  } cases[] = {
      {"http://updates.example:8080/download/cvpb.txt", "http://updates.example:8080/elsewhere/cvpb.txt", true},
      {"http://updates.example:8080/download/cvpb.txt", "http://UPDATES.example:8080/cvpb.txt", true},
      {"http://updates.example:8080/download/cvpb.txt", "https://updates.example/download/cvpb.txt", true},
      {"http://updates.example:8080/download/cvpb.txt", "https://updates.example:8443/cvpb.txt", true},
      {"http://updates.example/cvpb.txt", "https://Updates.Example/cvpb.txt", true},
      {"https://a.example/x", "https://a.example/y", true},
      {"https://a.example/x", "https://a.example:444/y", true},
      {"http://updates.example:8080/download/cvpb.txt", "https://mirror.example/download/cvpb.txt", false},
      {"http://updates.example:8080/download/cvpb.txt", "https://updates.example.mirror.example/cvpb.txt", false},
      {"http://updates.example:8080/download/cvpb.txt", "http://updates.example:8081/cvpb.txt", false},
      {"http://updates.example:8080/download/cvpb.txt", "http://updates.example/cvpb.txt", false},
      {"http://updates.example:8080/download/cvpb.txt", "http://mirror.example:8080/cvpb.txt", false},
      {"http://updates.example:8080/download/cvpb.txt", "ftp://updates.example:8080/cvpb.txt", false},
      {"http://updates.example:8080/download/cvpb.txt", "file:///etc/passwd", false},
      {"https://a.example/x", "https://b.example/y", false},
      {"https://a.example/x", "http://a.example/y", false},
  };
  // RedirectAllowed is checked directly, with no network involved.
  for (const auto& c : cases)
    EXPECT_EQ(RedirectAllowed(QUrl(c.from), QUrl(c.to)), c.allowed) << c.from << " -> " << c.to;
}

TEST(WebCopy, AFolderThatCannotTakeTheFileAsksNothing) {
  LoopbackHttpServer server;
  server.Serve("/cvpb.txt", {200, "the version file"});
  TempDir root;
  RecordedCopy recorded;
  // A subfolder that was never created stands in for a folder that cannot take the file.
  EXPECT_FALSE(recorded.copy.Copy(QUrl(server.BaseUrl() + "/cvpb.txt"), root.path() + "missing/", kMaxBytes));
  ASSERT_EQ(recorded.events.size(), 1);
  EXPECT_TRUE(recorded.events[0].startsWith("info ")) << recorded.events[0].toStdString();
  // The folder is checked before anything is sent: the server saw no request.
  EXPECT_TRUE(server.requestedPaths.isEmpty());
}

TEST(WebCopy, ATransferThatStallsEndsAsFailed) {
  LoopbackHttpServer server;
  server.Serve("/ZORB3DV1Setup.exe", {200, QByteArray(64 * 1024, 'x'), {}, BodyEnd::Hold});
  TempDir folder;
  RecordedCopy recorded;
  // A short stall timeout lets the stalled response end the copy quickly.
  recorded.copy.SetStallTimeout(300);
  EXPECT_FALSE(recorded.copy.Copy(QUrl(server.BaseUrl() + "/ZORB3DV1Setup.exe"), folder.path(), kMaxBytes));
  ASSERT_EQ(recorded.events.size(), 1);
  EXPECT_TRUE(recorded.events[0].startsWith("info ")) << recorded.events[0].toStdString();
  EXPECT_EQ(Files(folder.path()), QStringList{});
}

struct BoundRow {
  const char* name;
  HttpResponse response;
  const char* event;  // "done", or the one failure reported
};
void PrintTo(const BoundRow& row, std::ostream* out) { *out << row.name; }

class WebCopyBounds : public ::testing::TestWithParam<BoundRow> {};

TEST_P(WebCopyBounds, ABodyLargerThanAllowedOrAnnouncedFailsAndLeavesNoFile) {
  // The bound is 65536 bytes. A body of exactly 65536 succeeds, while 65537 fails.
  constexpr qint64 kBound = 64 * 1024;
  const BoundRow& row = GetParam();
  LoopbackHttpServer server;
  server.Serve("/file.bin", row.response);
  TempDir folder;
  RecordedCopy recorded;
  recorded.folder = folder.path();
  // A long stall timeout, so the held row fails on its announced size rather than by stalling.
  recorded.copy.SetStallTimeout(10000);
  const bool copied = recorded.copy.Copy(QUrl(server.BaseUrl() + "/file.bin"), folder.path(), kBound);
  EXPECT_EQ(recorded.events, QStringList{row.event}) << row.name << ": " << recorded.events.join(", ").toStdString();
  // Copy succeeds only for rows that expect "done".
  EXPECT_EQ(copied, QString(row.event) == "done");
  EXPECT_EQ(recorded.filesAtFailure, QStringList{}) << "nothing is left while the failure is reported";
  EXPECT_EQ(Files(folder.path()), copied ? QStringList{"file.bin"} : QStringList{});
  if (copied) EXPECT_EQ(TempDir::read(folder.file("file.bin")), row.response.body);
  // The endless rows must be stopped well before the server has sent 64 MiB.
  EXPECT_LT(server.endlessBytesSent, qint64(64) << 20) << "the copy stops an endless body";
}

// An announced length over the bound fails before the body is read: 2147483648 fails even though
// only 1000 bytes follow before silence. Without an announcement the bytes are counted as they
// arrive. A body beyond its announced length fails as longer than announced. The bound shows as
// "64 KB".
INSTANTIATE_TEST_SUITE_P(
    WebCopy, WebCopyBounds,
    ::testing::Values(
        BoundRow{"the_bound_announced", {200, Body(64 * 1024)}, "done"},
        BoundRow{"the_bound_unannounced", {200, Body(64 * 1024), {}, BodyEnd::Whole, kNoContentLength}, "done"},
        BoundRow{"the_bound_in_chunks", {200, Body(64 * 1024), {}, BodyEnd::Whole, kNoContentLength, true}, "done"},
        BoundRow{"a_byte_more_announced",
                 {200, Body(64 * 1024 + 1)},
                 "too large: file.bin Is Announced at 65537 Bytes, Larger than the 64 KB Allowed"},
        BoundRow{"a_byte_more_unannounced",
                 {200, Body(64 * 1024 + 1), {}, BodyEnd::Whole, kNoContentLength},
                 "too large: file.bin Is Larger than the 64 KB Allowed"},
        BoundRow{"endless", {200, {}, {}, BodyEnd::Endless}, "too large: file.bin Is Larger than the 64 KB Allowed"},
        BoundRow{"endless_in_chunks",
                 {200, {}, {}, BodyEnd::Endless, kNoContentLength, true},
                 "too large: file.bin Is Larger than the 64 KB Allowed"},
        BoundRow{"announced_huge_then_silent",
                 {200, Body(1000), {}, BodyEnd::Hold, qint64(2) << 30},
                 "too large: file.bin Is Announced at 2147483648 Bytes, Larger than the 64 KB Allowed"},
        BoundRow{"longer_than_announced",
                 {200, Body(1000), {}, BodyEnd::Whole, 10, true},
                 "too large: file.bin Is Longer than the 10 Bytes Announced"},
        BoundRow{"endless_beyond_announced",
                 {200, {}, {}, BodyEnd::Endless, 1000, true},
                 "too large: file.bin Is Longer than the 1000 Bytes Announced"}),
    [](const auto& info) { return std::string(info.param.name); });
