#include "ImportPipeline.h"

#include "CommandRunner.h"
#include "ConverterCommand.h"
#include "Errors.h"
#include "FileCopy.h"
#include "LocalText.h"
#include "PackageFiles.h"
#include "Platform.h"
#include "StatusChannels.h"
#include "Translators.h"
#include "WorkbenchPorts.h"
#include "gwsResourceManagerZ3D.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace zorb3d {
namespace {

// The path with its extension (from the last dot of the file name) replaced by `suffix`.
QString ReplaceExtension(const QString& path, const QString& suffix) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  const QString base = dot < 0 ? name : name.left(dot);
  const QString folder = path.left(path.size() - name.size());
  return folder + base + suffix;
}

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

void Pause(ImportHost& host, int milliseconds) {
  if (host.pause) host.pause(milliseconds);
}

void ReportLine(StatusChannels& status, const QString& text) { status.ReportStatus(text, false, false, kBlack); }

// The translator of a model type; nullptr for the types that need none.
using Translator = bool (*)(const QString&, const QString&, const ConverterOptions&, StatusChannels&);
Translator TranslatorFor(int modelType) {
  switch (modelType) {
    case kStl: return &TranslateStl;
    case kObj: return &TranslateObj;
    case kPly: return &TranslatePly;
    default: return nullptr;
  }
}

// Runs the converter over the temporary document; false when it failed (reported).
bool Package(ImportHost& host, const QString& document) {
  PublisherState& s = host.state;
  s.runtime.PackageFileName = ReplaceExtension(s.runtime.ModelFileName, QStringLiteral(".o3dtgz"));
  host.status.SetProgress(0, 100, kProgressMarquee);
  ReportLine(host.status, QStringLiteral("Packaging Data. Please Stand By... "));
  s.runner.RunnerWorkDir = QStringLiteral("/");
  s.options.ConverterSwitches = host.buildSwitches ? host.buildSwitches() : s.options.ConverterSwitches;
  const QString package = s.paths.AppDir + QStringLiteral("o3d/assets/") + s.runtime.PackageFileName;
  const ConverterCommandLine line =
      BuildConverterCommand(s.paths.ConverterPath, s.options.ConverterSwitches, document, package);
  s.runner.ConverterCommand = line.text;
  Pause(host, 30);
  if (!RunCommand(s.runner, line.command)) throw Error(QStringLiteral("Another command is still running"));
  s.runner.RunnerDone = false;
  host.status.SetProgress(100, 100, kProgressNormal);
  if (s.runner.RunnerExitCode != 0) {
    host.status.ReportStatus(DecodeLocalText(s.runner.RunnerOutput).trimmed(), false, true, kRed);
    return false;
  }
  if (s.options.AutoExportPackage) CopyPackage(package, ReplaceExtension(s.runtime.ModelPath, QStringLiteral(".o3dtgz")));
  return true;
}

void BuildPage(ImportHost& host, bool converted) {
  PublisherState& s = host.state;
  BuildImportedScenePage(s, host.pages, host.editor);
  host.viewer.Navigate(s.paths.ScenePagePath);
  const QString caption = QStringLiteral("ZORB 3D BETA Release");
  if (host.setCaption)
    host.setCaption(converted ? caption + QStringLiteral("  [") + s.runtime.ModelFileName + u']'
                              : caption + u' ' + s.runtime.ModelFileName);
  host.viewer.SelectPage(kScenePage);
  host.viewer.SetSourceCaption(ReplaceExtension(s.runtime.ModelFileName, QStringLiteral(".html")));
  host.viewer.SetSourcePageVisible(true);
}

}  // namespace

int ModelTypeForPath(const QString& path) {
  static const std::pair<const char*, int> kTable[] = {{".dae", kCollada}, {".o3dtgz", kPackage}, {".stl", kStl},
                                                        {".obj", kObj},     {".ply", kPly},         {".GSD", kGsd},
                                                        {".gxs", kGsx}};
  const QString suffix = QFileInfo(path).suffix();
  if (suffix.isEmpty()) return -1;
  const QString extension = u'.' + suffix;
  for (const auto& [text, type] : kTable)
    if (extension.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return type;
  return -1;
}

bool DispatchImport(ImportHost& host, const QString& path) {
  const int type = ModelTypeForPath(path);
  if (type < 0) return false;
  if (type == kStl && !IsAsciiFile(path)) {
    host.status.ShowMessage(QStringLiteral("Only ASCII Type STL Files Currently Supported"));
    return false;
  }
  if (type == kPly && !IsAsciiFile(path)) {
    host.status.ShowMessage(QStringLiteral("Only ASCII Type PLY Files Currently Supported"));
    return false;
  }
  return ImportModel(host, path, type);
}

bool ImportModel(ImportHost& host, const QString& path, int modelType) {
  PublisherState& s = host.state;
  StatusChannels& status = host.status;
  const QString assets = s.paths.AppDir + QStringLiteral("o3d/assets/");
  try {
    s.runtime.StructureDirty = false;
    BlankViewer(host.viewer);

    const QString previous = assets + s.runtime.PackageFileName;
    const bool reimportingIt = QFileInfo(previous).canonicalFilePath() == QFileInfo(path).canonicalFilePath();
    if (!s.runtime.PackageFileName.isEmpty() && !reimportingIt) RemovePackage(previous);

    s.runtime.ModelPath = path;
    s.runtime.ModelFileName = FileName(path);
    s.runtime.ImportedFolders << QFileInfo(path).absolutePath();
    s.runtime.ImportedAny = true;

    status.ReportStatus(QString(), true, false, kBlack);
    ReportLine(status, QStringLiteral("Importing Data ") + path);
    status.SetProgress(0, 100, kProgressMarquee);
    Pause(host, 30);
    ReportLine(status, QStringLiteral("Inspecting Data... "));

    const QString document = TemporaryDocumentPath(path);
    bool converted = true;
    switch (modelType) {
      case kCollada:
        CopyReplacing(path, document);
        break;
      case kPackage:
        CopyPackage(path, assets + s.runtime.ModelFileName);
        s.runtime.PackageFileName = s.runtime.ModelFileName;
        status.ReportStatus(QStringLiteral("Data Imported"), false, true, kBlue);
        status.SetProgress(100, 100, kProgressNormal);
        converted = false;
        break;
      case kObj:
        status.ReportStatus(QStringLiteral("OBJ File Import Still Under Development. Partial Support Only"), false,
                            true, kBlack);
        [[fallthrough]];
      case kStl:
      case kPly:
        if (!TranslatorFor(modelType)(path, document, s.options, status)) {
          status.SetProgress(0, 100, kProgressNormal);
          return false;
        }
        break;
      case kGsd:
      case kGsx:
        status.ShowMessage(modelType == kGsd ? QStringLiteral("GSD Import Not yet Implemented")
                                             : QStringLiteral("GSX Import Not yet Implemented"));
        status.SetProgress(0, 100, kProgressNormal);
        return false;
      default:
        return false;
    }

    bool packaged = true;
    if (converted) packaged = Package(host, document);
    if (packaged) {
      if (!s.options.NoBaseScene) BuildPage(host, converted);
      status.ReportStatus(QStringLiteral("Data Succesfully Converted"), false, true, kBlue);
    }
    if (converted && QFileInfo(document).isFile()) QFile::remove(document);
    TrimMemory(status);
    return packaged;
  } catch (const Error& error) {
    status.ReportStatus(QStringLiteral("Import Failed"), false, true, kRed);
    status.SetProgress(0, 100, kProgressNormal);
    if (!error.text().isEmpty()) status.ShowError(error.text());
  } catch (const std::exception&) {
    status.ReportStatus(QStringLiteral("Import Failed"), false, true, kRed);
    status.SetProgress(0, 100, kProgressNormal);
    status.ShowSystemError(errno);
  }
  return false;
}

}  // namespace zorb3d
