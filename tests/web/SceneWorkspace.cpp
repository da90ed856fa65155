#include "SceneWorkspace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "ConverterRun.h"

namespace web_testing {
namespace {

void copyFolder(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString target = to + file.mid(from.size());
    QDir().mkpath(QFileInfo(target).path());
    QFile::copy(file, target);
  }
}

}  // namespace

SceneWorkspace::SceneWorkspace() : root_(dir_.file(QStringLiteral("o3d/"))) {
  QDir().mkpath(root_ + QStringLiteral("assets"));
  copyFolder(QStringLiteral(ZORB3D_SOURCE_DIR "/web/o3djs"), root_ + QStringLiteral("o3djs"));
  copyFolder(QStringLiteral(ZORB3D_SOURCE_DIR "/web/shaders"), root_ + QStringLiteral("shaders"));
}

bool SceneWorkspace::convert(const QString& fixtureName, const QString& package, const QStringList& switches) {
  QStringList arguments = switches;
  arguments << converter_testing::fixture(fixtureName) << root_ + QStringLiteral("assets/") + package;
  return converter_testing::runConverter(arguments).exitCode == 0;
}

QString SceneWorkspace::page(const QString& name, const QString& package) {
  QString text = QString::fromUtf8(zorb3d::testing::TempDir::read(QStringLiteral(ZORB3D_SOURCE_DIR "/data/o3dbl")));
  text.replace(QStringLiteral("assets/importexternal3d.o3dtgz"), QStringLiteral("assets/") + package);
  const QString file = root_ + name + QStringLiteral(".html");
  QFile out(file);
  if (out.open(QIODevice::WriteOnly)) out.write(text.toUtf8());
  return file;
}

}  // namespace web_testing
