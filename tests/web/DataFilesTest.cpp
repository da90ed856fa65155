// The workspace data: the default template, the start page, the default texture, the completion list.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include "TempDir.h"

using zorb3d::testing::TempDir;

namespace {

QByteArray dataFile(const char* name) {
  // ZORB3D_SOURCE_DIR is a string literal joined at compile time, so files are read from the
  // source tree's data folder.
  return TempDir::read(QStringLiteral(ZORB3D_SOURCE_DIR "/data/") + QString::fromUtf8(name));
}

TEST(DefaultTemplate, LoadsThePlaceholderPackageThroughASingleQuotedPath) {
  const QString page = QString::fromUtf8(dataFile("o3dbl"));
  ASSERT_FALSE(page.isEmpty());
  // The placeholder path appears exactly once.
  EXPECT_EQ(page.count(QStringLiteral("assets/importexternal3d.o3dtgz")), 1);
  const QStringList lines = page.split(u'\n');
  // The first line that mentions a package in any case must quote the path in single quotes; a
  // double-quoted path fails.
  const auto firstPackageLine = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
    return line.contains(QStringLiteral(".o3dtgz"), Qt::CaseInsensitive);
  });
  ASSERT_NE(firstPackageLine, lines.end());
  EXPECT_TRUE(firstPackageLine->contains(QStringLiteral("'assets/importexternal3d.o3dtgz'")));
}

TEST(DefaultTemplate, CreatesItsClientsWithMakeClientsInitStep2) {
  const QString page = QString::fromUtf8(dataFile("o3dbl"));
  // The search stops before the closing parenthesis. The Chromium large-geometry case rewrites the
  // exact text "makeClients(initStep2)".
  const qsizetype call = page.indexOf(QStringLiteral("makeClients(initStep2"));
  ASSERT_GE(call, 0);
  const qsizetype lineEnd = page.indexOf(u'\n', call);
  // When no newline follows, lineEnd is -1, and mid with a negative length runs to the end of the
  // text.
  EXPECT_GE(page.mid(call, lineEnd - call).indexOf(u')'), 0) << "the call closes on its own line";
  EXPECT_TRUE(page.contains(QStringLiteral("src=\"o3djs/base.js\"")));
}

TEST(StartPage, WorksOffline) {
  const QString page = QString::fromUtf8(dataFile("zb"));
  ASSERT_TRUE(page.contains(QStringLiteral("ZORB")));
  // Matches src or href followed by // after an optional quote and optional http: or https:, so
  // protocol-relative links count as remote too.
  static const QRegularExpression remote(QStringLiteral(R"((src|href)\s*=\s*["']?\s*(https?:)?//)"),
                                         QRegularExpression::CaseInsensitiveOption);
  EXPECT_FALSE(remote.match(page).hasMatch());
}

TEST(DefaultTexture, IsABaselineJpeg) {
  const QByteArray jpeg = dataFile("zbt");
  ASSERT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
  EXPECT_TRUE(jpeg.contains("\xFF\xC0"));   // baseline frame
  EXPECT_FALSE(jpeg.contains("\xFF\xC2"));  // no progressive frame
}

// The completion list's records: eight lines each, the last a separator.
QList<QStringList> completionRecords() {
  // Latin-1 maps each byte to one character, so record fields keep their byte counts.
  const QString text = QString::fromLatin1(dataFile("jsacl"));
  QStringList lines = text.split(QStringLiteral("\r\n"));
  // The CR LF after the last line leaves one empty entry, which is dropped.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  QList<QStringList> records;
  // A final group shorter than eight lines is kept, so the size check catches it.
  for (qsizetype i = 0; i < lines.size(); i += 8) records.append(lines.mid(i, 8));
  return records;
}

TEST(CompletionList, IsMadeOfWholeEightLineRecords) {
  const QByteArray bytes = dataFile("jsacl");
  ASSERT_FALSE(bytes.isEmpty());
  // Each \n must be part of a \r\n.
  EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "every line ends in CR LF";
  for (char c : bytes) EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80) << "8-bit text stays ASCII";
  const QList<QStringList> records = completionRecords();
  EXPECT_GT(records.size(), 80);
  for (const QStringList& record : records) {
    ASSERT_EQ(record.size(), 8) << record.join(u'|').toStdString();
    // Fields 0 to 6 must hold text, and field 7 is always "-".
    for (int field = 0; field < 7; ++field)
      EXPECT_FALSE(record[field].trimmed().isEmpty()) << record.join(u'|').toStdString();
    EXPECT_EQ(record[7], QStringLiteral("-"));
  }
}

// Public names of the scene runtime, as pages write them.
QSet<QString> runtimeNames() {
  // Names come from three sources. Module members are assigned through the function's parameter
  // and then named under o3djs.<module>. Direct assignments to o3djs paths are taken as written.
  // Client and OrbitCamera prototype methods become client. and client.camera. names.
  QSet<QString> names;
  const QDir folder(QStringLiteral(ZORB3D_SOURCE_DIR "/web/o3djs"));
  static const QRegularExpression module(QStringLiteral(R"(\}\)\(o3djs\.(\w+)\);)"));
  static const QRegularExpression parameter(QStringLiteral(R"(\(function \((\w+)\) \{)"));
  static const QRegularExpression direct(QStringLiteral(R"(^\s*(o3djs(?:\.\w+)+) = (?!o3djs))"),
                                         QRegularExpression::MultilineOption);
  static const QRegularExpression prototype(QStringLiteral(R"(^\s*(Client|OrbitCamera)\.prototype\.(\w+) = function)"),
                                            QRegularExpression::MultilineOption);
  for (const QString& file : folder.entryList({QStringLiteral("*.js")})) {
    const QString text = QString::fromUtf8(TempDir::read(folder.filePath(file)));
    const QString moduleName = module.match(text).captured(1);
    const QString local = parameter.match(text).captured(1);
    if (!moduleName.isEmpty() && !local.isEmpty()) {
      const QRegularExpression member(QStringLiteral(R"(^\s*)") + local + QStringLiteral(R"(\.(\w+) = )"),
                                      QRegularExpression::MultilineOption);
      for (auto it = member.globalMatch(text); it.hasNext();) {
        names.insert(QStringLiteral("o3djs.") + moduleName + u'.' + it.next().captured(1));
      }
    }
    for (auto it = direct.globalMatch(text); it.hasNext();) {
      const QString name = it.next().captured(1);
      // At most two dots are kept, so o3djs.a.b is taken and o3djs.a.b.c is skipped, as is any
      // name ending in .o3djs. The lookahead skips assignments whose value starts with o3djs.
      if (name.count(u'.') <= 2 && !name.endsWith(QStringLiteral(".o3djs"))) names.insert(name);
    }
    for (auto it = prototype.globalMatch(text); it.hasNext();) {
      const auto match = it.next();
      names.insert((match.captured(1) == u"Client" ? QStringLiteral("client.") : QStringLiteral("client.camera.")) +
                   match.captured(2));
    }
  }
  return names;
}

TEST(CompletionList, CoversTheRuntimesApi) {
  QSet<QString> listed;
  // The fourth field holds the listed name; value() gives an empty string for a missing field.
  for (const QStringList& record : completionRecords()) listed.insert(record.value(3));
  const QSet<QString> names = runtimeNames();
  // These names show that the scan of the runtime actually found members of each kind.
  EXPECT_TRUE(names.contains(QStringLiteral("o3djs.webgl.makeClients")));
  EXPECT_TRUE(names.contains(QStringLiteral("o3djs.scene.loadScene")));
  EXPECT_TRUE(names.contains(QStringLiteral("client.camera.zoom")));
  for (const QString& name : names) EXPECT_TRUE(listed.contains(name)) << name.toStdString();
  // Common browser names must be listed too.
  for (const char* common : {"alert", "setTimeout", "document.getElementById", "Math.sin", "JSON.parse"}) {
    EXPECT_TRUE(listed.contains(QString::fromUtf8(common))) << common;
  }
}

}  // namespace
