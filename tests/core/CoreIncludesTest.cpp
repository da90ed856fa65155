// The core folders build with Qt Core and Network only: no source there may include a header of
// Qt's Gui, Widgets or WebEngine modules, or of the QScintilla editor.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QStringList kAllowedModules = {"QtCore", "QtNetwork"};

// True when a Qt header of that name belongs to a module the core may use.
bool AllowedQtHeader(const QString& header) {
  const QString root = QLibraryInfo::path(QLibraryInfo::HeadersPath);
  const qsizetype slash = header.indexOf('/');
  if (slash > 0) return kAllowedModules.contains(header.left(slash));
  for (const QString& module : kAllowedModules)
    if (QFileInfo::exists(root + '/' + module + '/' + header)) return true;
  return false;
}

// The Qt and editor headers a source includes that the core may not use.
QStringList ForbiddenIncludes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {"(unreadable)"};
  static const QRegularExpression include(R"(^\s*#\s*include\s*<((Q|Qt|Qsci)[^>]*)>)",
                                          QRegularExpression::MultilineOption);
  QStringList found;
  for (auto match = include.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();) {
    const QString header = match.next().captured(1);
    if (header.startsWith("Qsci/") || !AllowedQtHeader(header)) found << header;
  }
  return found;
}

QStringList CoreSources() {
  QStringList sources;
  for (const QString& folder : QString(ZORB3D_CORE_SOURCE_DIRS).split('|')) {
    EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    QDirIterator it(folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) sources << it.next();
  }
  return sources;
}

}  // namespace

TEST(CoreIncludes, NoWidgetWebEngineOrEditorHeaderInTheCore) {
  const QStringList sources = CoreSources();
  ASSERT_GT(sources.size(), 20);
  for (const QString& source : sources) {
    const QStringList forbidden = ForbiddenIncludes(source);
    EXPECT_TRUE(forbidden.isEmpty()) << source.toStdString() << " includes " << forbidden.join(", ").toStdString();
  }
}

TEST(CoreIncludes, TheCheckKnowsWidgetHeadersFromCoreOnes) {
  EXPECT_TRUE(AllowedQtHeader("QString"));
  EXPECT_TRUE(AllowedQtHeader("QLocalSocket"));
  EXPECT_TRUE(AllowedQtHeader("QtCore/qstring.h"));
  EXPECT_FALSE(AllowedQtHeader("QWidget"));
  EXPECT_FALSE(AllowedQtHeader("QImage"));
  EXPECT_FALSE(AllowedQtHeader("QtWidgets/QWidget"));
  EXPECT_FALSE(AllowedQtHeader("QWebEngineView"));
}
