// The download into the update folder against a loopback server: the events it reports, and a
// target that exists only after a complete copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "LoopbackHttpServer.h"
#include "TempDir.h"
#include "WebCopy.h"

using namespace zorb3d;
using zorb3d::testing::BodyEnd;
using zorb3d::testing::HttpResponse;
using zorb3d::testing::LoopbackHttpServer;
using zorb3d::testing::TempDir;

namespace {

// A copy whose events are written down as short texts.
struct RecordedCopy {
  WebCopy copy;
  QStringList events;
  QList<QPair<qint64, qint64>> progress;
  RecordedCopy() {
    QObject::connect(&copy, &WebCopy::ConnectError, [this] { events << "connect error"; });
    QObject::connect(&copy, &WebCopy::ErrorCode, [this](int code) { events << QString("error %1").arg(code); });
    QObject::connect(&copy, &WebCopy::ErrorInfo, [this](int code, const QString& text) {
      events << QString("info %1").arg(code);
      EXPECT_FALSE(text.isEmpty());
    });
    QObject::connect(&copy, &WebCopy::CopyProgress,
                     [this](int, qint64 done, qint64 total) { progress << qMakePair(done, total); });
    QObject::connect(&copy, &WebCopy::CopyDone, [this] { events << "done"; });
  }
};

QByteArray Body(int size) {
  QByteArray body(size, '\0');
  for (int i = 0; i < size; ++i) body[i] = char('a' + i % 23);
  return body;
}

}  // namespace

TEST(WebCopy, CopiesTheBodyUnderTheLastSegmentOfTheUrl) {
  LoopbackHttpServer server;
  const QByteArray body = Body(300 * 1024);
  server.Serve("/download/applications/ZORB3DV1Setup.exe", {200, body});
  TempDir folder;
  RecordedCopy recorded;
  EXPECT_TRUE(recorded.copy.Copy(QUrl(server.BaseUrl() + "/download/applications/ZORB3DV1Setup.exe"), folder.path()));
  EXPECT_EQ(TempDir::read(folder.file("ZORB3DV1Setup.exe")), body);
  EXPECT_EQ(recorded.events, QStringList{"done"});
  EXPECT_EQ(server.userAgents, QList<QByteArray>{"WebCopy"});
  ASSERT_FALSE(recorded.progress.isEmpty());
  EXPECT_EQ(recorded.progress.last(), qMakePair(qint64(body.size()), qint64(body.size())));
  for (qsizetype i = 1; i < recorded.progress.size(); ++i)
    EXPECT_LE(recorded.progress[i - 1].first, recorded.progress[i].first);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"ZORB3DV1Setup.exe"});
}

struct FailureRow {
  const char* name;
  HttpResponse response;
  bool closedPort;
  const char* event;  // the one event reported
};
void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.name; }

class WebCopyFailures : public ::testing::TestWithParam<FailureRow> {};

TEST_P(WebCopyFailures, LeaveNoFileThatLooksComplete) {
  const FailureRow& row = GetParam();
  LoopbackHttpServer server;
  server.Serve("/file.bin", row.response);
  const QString base =
      row.closedPort ? QString("http://127.0.0.1:%1").arg(LoopbackHttpServer::ClosedPort()) : server.BaseUrl();
  TempDir folder;
  folder.write("file.bin", "an older download");
  RecordedCopy recorded;
  EXPECT_FALSE(recorded.copy.Copy(QUrl(base + "/file.bin"), folder.path())) << row.name;
  EXPECT_EQ(recorded.events, QStringList{row.event}) << row.name << ": " << recorded.events.join(", ").toStdString();
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << row.name;
}

INSTANTIATE_TEST_SUITE_P(
    WebCopy, WebCopyFailures,
    ::testing::Values(FailureRow{"not_found", {404, "no such file"}, false, "error 404"},
                      FailureRow{"server_error", {500, "broken"}, false, "error 500"},
                      FailureRow{"cut_mid_body", {200, QByteArray(64 * 1024, 'x'), {}, BodyEnd::Cut}, false, "info 2"},
                      FailureRow{"closed_port", {200, "unused"}, true, "connect error"},
                      FailureRow{"redirect_elsewhere", {302, "", "http://localhost:1/file.bin"}, false, "info 11"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebCopy, FollowsARedirectOnTheSameOrigin) {
  LoopbackHttpServer server;
  server.Serve("/old/cvpb.txt", {302, "moved to /new", (server.BaseUrl() + "/new/cvpb.txt").toLatin1()});
  server.Serve("/new/cvpb.txt", {200, "the version file"});
  TempDir folder;
  RecordedCopy recorded;
  EXPECT_TRUE(recorded.copy.Copy(QUrl(server.BaseUrl() + "/old/cvpb.txt"), folder.path()));
  EXPECT_EQ(TempDir::read(folder.file("cvpb.txt")), "the version file");
  EXPECT_EQ(server.requestedPaths, QStringList({"/old/cvpb.txt", "/new/cvpb.txt"}));
}

TEST(WebCopy, ARefusedRedirectIsNotRequested) {
  LoopbackHttpServer server;
  server.Serve("/cvpb.txt", {301, "moved", QString("http://localhost:%1/cvpb.txt").arg(server.Port()).toLatin1()});
  TempDir folder;
  RecordedCopy recorded;
  EXPECT_FALSE(recorded.copy.Copy(QUrl(server.BaseUrl() + "/cvpb.txt"), folder.path()));
  EXPECT_EQ(server.requestedPaths, QStringList{"/cvpb.txt"});
  EXPECT_FALSE(QFile::exists(folder.file("cvpb.txt")));
}

TEST(WebCopy, RedirectsGoToHttpsOrTheSameOrigin) {
  const QUrl from("http://updates.example:8080/download/cvpb.txt");
  const struct {
    const char* to;
    bool allowed;
  } cases[] = {
      {"https://mirror.example/download/cvpb.txt", true}, {"http://updates.example:8080/elsewhere/cvpb.txt", true},
      {"http://UPDATES.example:8080/cvpb.txt", true},     {"http://updates.example:8081/cvpb.txt", false},
      {"http://updates.example/cvpb.txt", false},         {"http://mirror.example:8080/cvpb.txt", false},
      {"ftp://updates.example:8080/cvpb.txt", false},     {"file:///etc/passwd", false},
  };
  for (const auto& c : cases) EXPECT_EQ(RedirectAllowed(from, QUrl(c.to)), c.allowed) << c.to;
  EXPECT_TRUE(RedirectAllowed(QUrl("https://a.example/x"), QUrl("https://b.example/y")));
  EXPECT_FALSE(RedirectAllowed(QUrl("https://a.example/x"), QUrl("http://a.example/y")));
}

TEST(WebCopy, AFolderThatCannotTakeTheFileAsksNothing) {
  LoopbackHttpServer server;
  server.Serve("/cvpb.txt", {200, "the version file"});
  TempDir root;
  RecordedCopy recorded;
  EXPECT_FALSE(recorded.copy.Copy(QUrl(server.BaseUrl() + "/cvpb.txt"), root.path() + "missing/"));
  ASSERT_EQ(recorded.events.size(), 1);
  EXPECT_TRUE(recorded.events[0].startsWith("info ")) << recorded.events[0].toStdString();
  EXPECT_TRUE(server.requestedPaths.isEmpty());
}

TEST(WebCopy, ATransferThatStallsEndsAsFailed) {
  LoopbackHttpServer server;
  server.Serve("/ZORB3DV1Setup.exe", {200, QByteArray(64 * 1024, 'x'), {}, BodyEnd::Hold});
  TempDir folder;
  RecordedCopy recorded;
  recorded.copy.SetStallTimeout(300);
  EXPECT_FALSE(recorded.copy.Copy(QUrl(server.BaseUrl() + "/ZORB3DV1Setup.exe"), folder.path()));
  ASSERT_EQ(recorded.events.size(), 1);
  EXPECT_TRUE(recorded.events[0].startsWith("info ")) << recorded.events[0].toStdString();
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}
