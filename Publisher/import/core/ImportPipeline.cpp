/*
 * Imports one model file into the workspace and shows it. DispatchImport checks the path and hands
 * it to ImportModel, which holds the busy state, removes the previous run's package and turns the
 * model into a converter document. It then calls Package to run the converter and BuildPage to
 * fill the editor and viewer. A package file is copied without conversion. The steps share
 * host.state: the model and package names, PackageMade (which tells the next import whether to
 * delete the package) and the runner's output.
 */
#include "ImportPipeline.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <optional>

#include "CommandRunner.h"
#include "ConverterCommand.h"
#include "Errors.h"
#include "FileCopy.h"
#include "FileNames.h"
#include "LocalText.h"
#include "PackageCheck.h"
#include "PackageFiles.h"
#include "Pauses.h"
#include "Platform.h"
#include "StatusChannels.h"
#include "TemporaryDocument.h"
#include "WorkbenchPorts.h"
#include "WorkspaceLayout.h"
#include "gwsResourceManagerZ3D.h"

namespace zorb3d {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ImportPipeline)
};

// The model's name as the workspace and pages use it (bytes that are not UTF-8 read as U+FFFD).
QString FileName(const QString& path) { return ReadableFileName(QFileInfo(path).fileName()); }

// Runs the converter over the temporary document; false when it failed (reported).
bool Package(ImportHost& host, const ConverterOptions& options, const QString& document) {
  PublisherState& s = host.state;
  // Example: model "ship.dae" gives package "ship.o3dtgz", written into o3d/assets/.
  s.runtime.PackageFileName = ReplaceExtension(s.runtime.ModelFileName, QStringLiteral(".o3dtgz"));
  host.status.SetProgress(0, 100, kProgressMarquee);
  Report(host.status, Texts::tr("Packaging Data. Please Stand By... "));
  s.runner.RunnerWorkDir = QStringLiteral("/");
  const QString package = s.paths.AppDir + layout::kAssetsFolder + s.runtime.PackageFileName;
  const ConverterCommandLine line =
      BuildConverterCommand(s.paths.ConverterPath, options.ConverterSwitches, document, package);
  s.runner.ConverterCommand = line.text;
  host.pauses.Pause(30);
  // Throws instead of returning false, so ImportModel's handler reports the failure and shows this
  // text.
  if (!RunCommand(s.runner, line.command)) throw Error(Texts::tr("Another command is still running"));
  s.runner.RunnerDone = false;
  host.status.SetProgress(100, 100, kProgressNormal);
  // Any non-zero code counts as a failure, including the runner's codes for a command that could
  // not start or that crashed.
  if (s.runner.RunnerExitCode != 0) {
    Report(host.status, DecodeLocalText(s.runner.RunnerOutput).trimmed(), LineStyle::kFailure);
    return false;
  }
  // What a converter that succeeded says is a warning, such as a texture it left out.
  for (const QString& text : DecodeLocalText(s.runner.RunnerOutput).split(u'\n')) {
    const QString line = text.trimmed();
    if (!line.isEmpty()) Report(host.status, line);
  }
  // Set before the export, so the package counts as this run's even if exporting fails, and the
  // next import removes it.
  s.runtime.PackageMade = true;
  if (options.AutoExportPackage) {
    try {
      // Example: "/m/ship.dae" exports to "/m/ship.o3dtgz", along with its companion. A failed
      // export is reported, but the import still succeeds.
      CopyPackage(package, ReplaceExtension(s.runtime.ModelPath, QStringLiteral(".o3dtgz")));
    } catch (const Error& error) {
      Report(host.status, error.text(), LineStyle::kFailure);
    }
  }
  return true;
}

void BuildPage(ImportHost& host, bool converted) {
  PublisherState& s = host.state;
  BuildImportedScenePage(s, host.pages, host.editor);
  host.viewer.Navigate(s.paths.ScenePagePath);
  const QString caption = Texts::tr("ZORB 3D BETA Release");
  // setCaption may be empty when the host has no window caption. A converted model shows in
  // brackets, and a package follows after a space.
  if (host.setCaption)
    host.setCaption(converted ? caption + QStringLiteral("  [") + s.runtime.ModelFileName + u']'
                              : caption + u' ' + s.runtime.ModelFileName);
  host.viewer.SelectPage(kScenePage);
  host.viewer.SetSourceCaption(ReplaceExtension(s.runtime.ModelFileName, QStringLiteral(".html")));
  host.viewer.SetSourcePageVisible(true);
}

void ImportFailed(StatusChannels& status) {
  Report(status, Texts::tr("Import Failed"), LineStyle::kFailure);
  status.SetProgress(0, 100, kProgressNormal);
}

}  // namespace

QString ImportRunningHint() { return Texts::tr("Please wait until the import has finished"); }

bool DispatchImport(ImportHost& host, const QString& path) {
  if (host.state.busy.Busy()) {
    host.status.SetStatusBar(host.state.busy.Hint());
    return false;
  }
  const ModelFormat* format = FormatForPath(path);
  // Files of an unknown type are ignored without a message.
  if (!format) return false;
  // A model that is missing or a folder is named as such (a package's check says it in its words).
  struct stat info {};
  // Packages skip this check; PackageRefusal reports on them later. When stat fails, info stays
  // zeroed, so errno is reported. A folder is reported as EISDIR.
  if (format->type != kPackage && (::stat(EncodeFileName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))) {
    const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    Report(host.status,
           Texts::tr("Cannot read %1: %2").arg(ReadableFileName(path), QString::fromLocal8Bit(std::strerror(error))),
           LineStyle::kFailure);
    return false;
  }
  // Only formats that refuse binary files have a refusal text; it is translated in the
  // "ModelFormats" context.
  if (format->binaryRefusal && !IsAsciiFile(path)) {
    host.status.ShowMessage(QCoreApplication::translate("ModelFormats", format->binaryRefusal));
    return false;
  }
  return ImportModel(host, path, format->type);
}

bool ImportModel(ImportHost& host, const QString& path, int modelType) {
  PublisherState& s = host.state;
  StatusChannels& status = host.status;
  const BusyGuard busy(s.busy, ImportRunningHint());
  // ImportModel can also be called directly, so the busy state is checked again here.
  if (!busy.Held()) {
    status.SetStatusBar(s.busy.Hint());
    return false;
  }
  const QString assets = s.paths.AppDir + layout::kAssetsFolder;
  try {
    if (host.buildSwitches) s.options.ConverterSwitches = host.buildSwitches();
    const ConverterOptions options = s.options;
    s.runtime.StructureDirty = false;
    BlankViewer(host.viewer);

    // Only a package this run made goes; one the user keeps in the assets folder stays.
    const QString previous = assets + s.runtime.PackageFileName;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // A missing model has an empty canonical path, so it never counts as re-importing the previous
    // package. Example: importing assets/ship.o3dtgz again keeps ship.o3dtgz and its PackageMade
    // flag.
    const bool reimportingIt = !canonical.isEmpty() && QFileInfo(previous).canonicalFilePath() == canonical;
    if (!s.runtime.PackageFileName.isEmpty() && s.runtime.PackageMade && !reimportingIt) RemovePackage(previous);
    // Otherwise the flag is cleared, so a package this run does not make is never deleted by the
    // next import.
    if (!reimportingIt) s.runtime.PackageMade = false;

    s.runtime.ModelPath = path;
    s.runtime.ModelFileName = FileName(path);
    s.runtime.ImportedFolders << QFileInfo(path).absolutePath();
    s.runtime.ImportedAny = true;

    ClearStatusBox(status);
    Report(status, Texts::tr("Importing Data ") + ReadableFileName(path));
    status.SetProgress(0, 100, kProgressMarquee);
    host.pauses.Pause(30);
    Report(status, Texts::tr("Inspecting Data... "));

    std::optional<TemporaryDocument> temporary;
    QString document;
    bool converted = true;
    switch (modelType) {
      case kCollada:
        temporary.emplace(path);
        if (temporary->BesideTheModel()) {
          CopyReplacing(path, temporary->Path());
          document = temporary->Path();
        } else {
          document = path;  // read in place: its pictures are found beside it
        }
        break;
      case kPackage:
        if (const QString refusal = PackageRefusal(path); !refusal.isEmpty()) {
          Report(status, refusal, LineStyle::kFailure);
          ImportFailed(status);
          return false;
        }
        // The file name is compared too, because ModelFileName may differ from the name on disk
        // when its bytes are not UTF-8.
        if (QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() != QFileInfo(assets).canonicalFilePath() ||
            QFileInfo(path).fileName() != s.runtime.ModelFileName) {
          CopyPackage(path, assets + s.runtime.ModelFileName);
          s.runtime.PackageMade = true;
        }  // a package in the assets folder is used in place
        // converted stays false for packages, so Package is not run on them.
        s.runtime.PackageFileName = s.runtime.ModelFileName;
        Report(status, Texts::tr("Data Imported"), LineStyle::kDone);
        status.SetProgress(100, 100, kProgressNormal);
        converted = false;
        break;
      case kObj:
        Report(status, Texts::tr("OBJ File Import Still Under Development. Partial Support Only"), LineStyle::kNotice);
        [[fallthrough]];
      case kStl:
      case kPly:
        temporary.emplace(path);
        document = temporary->Path();
        // The translator reports its own errors; only the progress bar is reset here.
        if (!FormatOfType(modelType)->translate(path, document, options, status)) {
          status.SetProgress(0, 100, kProgressNormal);
          return false;
        }
        temporary->CopyPictures();
        break;
      case kGsd:
      case kGsx:
        // These types are recognised but not imported.
        status.ShowMessage(modelType == kGsd ? Texts::tr("GSD Import Not yet Implemented")
                                             : Texts::tr("GSX Import Not yet Implemented"));
        status.SetProgress(0, 100, kProgressNormal);
        return false;
      default:
        return false;
    }

    bool packaged = true;
    if (converted) packaged = Package(host, options, document);
    if (packaged) {
      // With NoBaseScene set, no page is built, yet success is still reported.
      if (!options.NoBaseScene) BuildPage(host, converted);
      Report(status, Texts::tr("Data Succesfully Converted"), LineStyle::kDone);
    }
    // Ends the temporary document here, before TrimMemory, rather than when the function returns.
    temporary.reset();
    TrimMemory(status);
    return packaged;
  } catch (const Error& error) {
    ImportFailed(status);
    // An Error with empty text leaves only the "Import Failed" line.
    if (!error.text().isEmpty()) status.ShowError(error.text());
  } catch (const std::exception&) {
    ImportFailed(status);
    // Any other exception is reported through the current errno.
    status.ShowSystemError(errno);
  }
  return false;
}

}  // namespace zorb3d
