/*
 * Builds a scene folder for browser tests in a temporary directory. The constructor lays out
 * root_, an o3d/ folder holding assets plus copies of the runtime scripts and shaders. convert and
 * writePackage put packages into its assets, and page writes an HTML page from the data/o3dbl
 * template that loads one package. import and cli run the staged zorb3d-cli against the temporary
 * directory, with HOME pointed there.
 */
#include "SceneWorkspace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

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

// Every page in root_ loads o3djs/base.js and the shaders by relative path, so these copies must
// sit beside the assets folder.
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

bool SceneWorkspace::writePackage(const QString& package, const QByteArray& bytes) {
  const QString file = root_ + QStringLiteral("assets/") + package;
  QDir().mkpath(QFileInfo(file).path());
  QFile out(file), companion(file + QStringLiteral(".js"));
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return false;
  if (!companion.open(QIODevice::WriteOnly)) return false;
  const QByteArray name = QJsonDocument(QJsonArray{QFileInfo(file).fileName()}).toJson(QJsonDocument::Compact);
  companion.write("o3djs.io.packageArrived(" + name.mid(1, name.size() - 2) + ", \"" + bytes.toBase64() + "\");\n");
  return true;
}

SceneWorkspace::Import SceneWorkspace::import(const QString& modelPath) {
  const QString workspace = dir_.path();
  QDir().mkpath(workspace + QStringLiteral("data"));
  QDir().mkpath(workspace + QStringLiteral("settings"));
  QFile::copy(QStringLiteral(ZORB3D_SOURCE_DIR "/data/o3dbl"), workspace + QStringLiteral("data/o3dbl"));
  return cli({QStringLiteral("import"), modelPath, QStringLiteral("--workspace"), workspace});
}

// Output and errors are merged into one text, and the run is allowed two minutes. A crash gives
// -2, while a timeout kills the process and reports "timed out" as its output.
SceneWorkspace::CliRun SceneWorkspace::cli(const QStringList& arguments) {
  QProcess cli;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), dir_.path());  // the local layout: the staged converter
  environment.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
  cli.setProcessEnvironment(environment);
  cli.setProcessChannelMode(QProcess::MergedChannels);
  cli.start(QStringLiteral(ZORB3D_STAGE_DIR "/zorb3d-cli"), arguments);
  CliRun result;
  if (!cli.waitForFinished(120000)) {
    cli.kill();
    cli.waitForFinished();
    result.output = QStringLiteral("timed out");
    return result;
  }
  result.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -2;
  result.output = QString::fromUtf8(cli.readAll());
  return result;
}

// Swaps the template's package path for assets/ plus the given package and writes name.html into
// root_; if the file cannot be opened, the path is still returned.
QString SceneWorkspace::page(const QString& name, const QString& package) {
  QString text = QString::fromUtf8(zorb3d::testing::TempDir::read(QStringLiteral(ZORB3D_SOURCE_DIR "/data/o3dbl")));
  text.replace(QStringLiteral("assets/importexternal3d.o3dtgz"), QStringLiteral("assets/") + package);
  const QString file = root_ + name + QStringLiteral(".html");
  QFile out(file);
  if (out.open(QIODevice::WriteOnly)) out.write(text.toUtf8());
  return file;
}

}  // namespace web_testing
