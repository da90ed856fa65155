/*
 * Runs export and publish on an existing workspace. Both require --workspace and --out, find the
 * assets folder and choose the package, then drive ExportModel or PublishScene through a
 * SceneFilesHost with console status, no viewer and an in-memory editor. Publish also loads the
 * working page into the editor and refuses a page that loads another package. It checks the --zip
 * target before anything is written and zips the published folder after a successful publish.
 */
#include "SceneCommands.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

#include "CliPorts.h"
#include "CommandLine.h"
#include "ConsoleStatusChannels.h"
#include "Errors.h"
#include "FileNames.h"
#include "ImportCommand.h"
#include "SceneFiles.h"
#include "TextFiles.h"
#include "WorkspaceLayout.h"
#include "ZipFolder.h"

namespace zorb3d::cli {
namespace {

// The console, with the status bar's texts shown as lines too; failures (red lines) go to
// standard error.
class SceneConsole : public ConsoleStatusChannels {
 public:
  // Ordinary lines and errors both go to standard output, and only red lines go to standard error.
  // Status bar texts, such as publish's nothing-to-publish notice, are printed as lines.
  SceneConsole() : ConsoleStatusChannels(stdout, stdout, stderr) {}
  void SetStatusBar(const QString& text) override { WriteLine(stdout, text); }
};

// The package the command works on: --package, or the only one in the assets folder; empty
// when there is none.
QString ChoosePackage(const Arguments& arguments, const QString& assets) {
  // Example: "car.o3dtgz" is accepted if it is a file directly in assets, while "sub/car.o3dtgz"
  // and the bare extension are refused.
  if (const auto named = arguments.Value(QStringLiteral("--package"))) {
    // A plain file name of the assets folder: no folder part, no way out of it.
    if (named->contains(u'/') || !HasPackageExtension(*named) || *named == kPackageExtension)
      throw Error(QStringLiteral("--package takes the file name of a package in %1, ending in %2: %3")
                      .arg(assets, kPackageExtension, *named));
    const QFileInfo package(assets + *named);
    // Comparing canonical paths refuses a link that resolves to a file in another folder.
    if (!package.isFile() || package.canonicalPath() != QFileInfo(assets).canonicalFilePath())
      throw Error(QStringLiteral("No package %1 in %2").arg(*named, assets));
    return *named;
  }
  // The names are sorted, so the refusal lists them in name order. An empty assets folder gives an
  // empty name, which Workspace reads as no model imported.
  const QStringList packages = QDir(assets).entryList({u'*' + kPackageExtension}, QDir::Files, QDir::Name);
  if (packages.size() > 1)
    throw Error(QStringLiteral("Several packages in %1 (%2): choose one with --package NAME")
                    .arg(assets, packages.join(QStringLiteral(", "))));
  return packages.isEmpty() ? QString() : packages.front();
}

// The workspace of --workspace with the package chosen and imported.
PublisherState Workspace(const Arguments& arguments) {
  // Both options are checked before the file system is touched. OutPath relies on --out being
  // present, so it must run after this function.
  if (!arguments.Value(QStringLiteral("--workspace"))) throw Error(QStringLiteral("The option --workspace is missing"));
  if (!arguments.Value(QStringLiteral("--out"))) throw Error(QStringLiteral("The option --out is missing"));
  PublisherState state;
  state.paths = WorkspaceFromArguments(arguments);
  const QString assets = state.paths.AppDir + layout::kAssetsFolder;
  if (!QDir(assets).exists())
    throw Error(QStringLiteral("%1 is not a workspace: it has no o3d/assets folder").arg(state.paths.AppDir));
  state.runtime.PackageFileName = ChoosePackage(arguments, assets);
  state.runtime.ModelImported = !state.runtime.PackageFileName.isEmpty();
  return state;
}

// The page must load the package that is published beside it.
void CheckPageLoadsThePackage(const QStringList& page, const QString& package, const QString& pagePath) {
  // The regex captures a file name after "assets/", up to a quote, whitespace or angle bracket,
  // that ends in .o3dtgz in any case. For example, src="assets/car.o3dtgz" gives car.o3dtgz. The
  // first exact match with the package passes, and a page that loads no package passes too.
  static const QRegularExpression reference(QStringLiteral("assets/([^'\"\\s<>]+\\.o3dtgz)"),
                                            QRegularExpression::CaseInsensitiveOption);
  QStringList loaded;
  for (const QString& line : page) {
    for (auto it = reference.globalMatch(line); it.hasNext();) {
      const QString name = it.next().captured(1);
      if (name == package) return;
      loaded << name;
    }
  }
  if (!loaded.isEmpty())
    throw Error(QStringLiteral("The page %1 loads %2, not the package %3: name it with --package")
                    .arg(pagePath, loaded.join(QStringLiteral(", ")), package));
}

// Where the archive goes must take a file, before anything is written.
void CheckArchiveTarget(const QString& zipPath, const QString& folder) {
  // Adding "/" to both paths separates sibling names. With folder /w/site, /w/site.zip is allowed,
  // while /w/site/a.zip and /w/site itself are refused.
  if ((zipPath + u'/').startsWith(folder + u'/'))
    throw Error(QStringLiteral("The archive %1 cannot be written inside the folder it holds").arg(zipPath));
  const QFileInfo target(zipPath);
  if (target.isDir()) throw Error(QStringLiteral("The archive %1 is a folder").arg(zipPath));
  const QString parent = target.absolutePath();
  if (!QFileInfo(parent).isDir()) throw Error(QStringLiteral("The archive's folder %1 does not exist").arg(parent));
  // Writability is tested on the parent folder, where the archive file will be created.
  if (::access(QFile::encodeName(parent).constData(), W_OK) != 0)
    throw Error(QStringLiteral("Cannot write %1: %2").arg(zipPath, QString::fromLocal8Bit(std::strerror(errno))));
}

QString OutPath(const Arguments& arguments) {
  return QDir::cleanPath(QFileInfo(*arguments.Value(QStringLiteral("--out"))).absoluteFilePath());
}

int Export(const QStringList& argumentList) {
  // Export takes no flags and no positional arguments.
  const Arguments arguments(argumentList, {},
                            {QStringLiteral("--workspace"), QStringLiteral("--out"), QStringLiteral("--package")});
  if (!arguments.Positional().isEmpty()) throw Error(QStringLiteral("usage: zorb3d-cli ") + ExportUsage());
  PublisherState state = Workspace(arguments);
  SceneConsole status;
  NoViewer viewer;
  LinesEditor editor;
  SceneFilesHost host{state, status, viewer, editor, {}, {}};
  const QString target = OutPath(arguments);
  return ExportModel(host, target) ? kSucceeded : kDeclined;
}

int Publish(const QStringList& argumentList) {
  const Arguments arguments(
      argumentList, {},
      {QStringLiteral("--workspace"), QStringLiteral("--out"), QStringLiteral("--zip"), QStringLiteral("--package")});
  if (!arguments.Positional().isEmpty()) throw Error(QStringLiteral("usage: zorb3d-cli ") + PublishUsage());
  PublisherState state = Workspace(arguments);
  SceneConsole status;
  NoViewer viewer;
  LinesEditor editor;
  SceneFilesHost host{state, status, viewer, editor, {}, {}};
  // Publishing needs both a package and the working page on disk; otherwise it declines with exit
  // code 1.
  if (!state.runtime.ModelImported || !QFileInfo(state.paths.ScenePagePath).isFile()) {
    status.SetStatusBar(QStringLiteral("Nothing to Publish. No 3D Model Data Imported"));
    return kDeclined;
  }
  editor.SetLines(ReadTextLines(state.paths.ScenePagePath));
  // The page is checked before PublishScene writes anything.
  CheckPageLoadsThePackage(editor.Lines(), state.runtime.PackageFileName, state.paths.ScenePagePath);
  const QString folder = OutPath(arguments);
  const std::optional<QString> zip = arguments.Value(QStringLiteral("--zip"));
  const QString zipPath = zip ? QDir::cleanPath(QFileInfo(*zip).absoluteFilePath()) : QString();
  if (zip) CheckArchiveTarget(zipPath, folder);
  // The extension PublishScene drops, so that the folder is exactly --out.
  if (!PublishScene(host, folder + QStringLiteral(".o3d"))) return kDeclined;
  // The archive is made only after a successful publish, from the folder just written.
  if (zip) {
    ZipFolder(folder, zipPath);
    Report(status, QStringLiteral("Archive Saved To ") + zipPath);
  }
  return kSucceeded;
}

}  // namespace

QString ExportUsage() { return QStringLiteral("export --workspace DIR --out FILE.o3dtgz [--package NAME]"); }

QString PublishUsage() {
  return QStringLiteral(
      "publish --workspace DIR --out FOLDER [--zip FILE] [--package NAME]  (the package: NAME, or the only "
      ".o3dtgz in DIR/o3d/assets; the page: DIR/o3d/temp.html)");
}

int RunExport(const QStringList& arguments) { return RunReportingErrors(&Export, arguments); }
int RunPublish(const QStringList& arguments) { return RunReportingErrors(&Publish, arguments); }

}  // namespace zorb3d::cli
