/*
 * Runs the publisher's model import without windows. It parses the options, builds the workspace
 * paths and converter options, checks the workspace folder and the tools, then hands the model to
 * DispatchImport. The ImportHost it uses holds console status, a viewer that does nothing, an
 * in-memory editor, a page generator and no pauses. Each converter switch becomes an option named
 * from its text.
 */
#include "ImportCommand.h"

#include <QDir>
#include <QFileInfo>

#include "CliPorts.h"
#include "CommandLine.h"
#include "ConsoleStatusChannels.h"
#include "ConverterOptions.h"
#include "Errors.h"
#include "FileNames.h"
#include "ImportPipeline.h"
#include "ModelFormats.h"
#include "ModelOptions.h"
#include "Pauses.h"
#include "Platform.h"
#include "WorkbenchPorts.h"
#include "Workspace.h"
#include "WorkspaceLayout.h"
#include "gwsResourceManagerZ3D.h"

namespace zorb3d::cli {

// --workspace replaces only the workspace folder, made absolute with a trailing slash, and the
// scene page path under it. The tool paths and anything else ChooseWorkspace set stay as chosen.
WorkspacePaths WorkspaceFromArguments(const Arguments& arguments) {
  WorkspacePaths paths;
  ChooseWorkspace(paths, DocumentsFolder(), ProgramFolder());
  SetToolPaths(paths, SystemFolder());
  if (const auto workspace = arguments.Value(QStringLiteral("--workspace"))) {
    paths.AppDir = QDir(*workspace).absolutePath() + u'/';
    paths.ScenePagePath = paths.AppDir + layout::kScenePage;
  }
  return paths;
}

namespace {

// The option of a converter switch: its name, with "no-" before it when the switch is on by default.
QString SwitchOption(const ConverterSwitch& converterSwitch) {
  // The defaults are rebuilt on each call, so an option's name follows the switch's start-up
  // value. The trimmed text loses its first character: a text "-x" gives "--x" when the switch is
  // off by default and "--no-x" when it is on.
  ConverterOptions defaults;
  ResetConverterOptions(defaults);
  const QString name = QString::fromLatin1(converterSwitch.text).trimmed().mid(1);
  return (defaults.*converterSwitch.flag ? QStringLiteral("--no-") : QStringLiteral("--")) + name;
}

QStringList SwitchOptions() {
  QStringList options;
  for (const ConverterSwitch& converterSwitch : kConverterSwitches) options << SwitchOption(converterSwitch);
  return options;
}

int Import(const QStringList& argumentList) {
  const Arguments arguments(argumentList,
                            QStringList{QStringLiteral("--no-base-scene"), QStringLiteral("--auto-export"),
                                        QStringLiteral("--reverse-triangles"), QStringLiteral("--no-normalize")} +
                                SwitchOptions(),
                            {QStringLiteral("--workspace"), QStringLiteral("--color"), QStringLiteral("--switches")});
  if (arguments.Positional().size() != 1) throw Error(QStringLiteral("usage: zorb3d-cli ") + ImportUsage());
  const QString model = AbsoluteFileName(arguments.Positional().front());

  PublisherState state;
  state.paths = WorkspaceFromArguments(arguments);
  state.options = ModelOptionsFrom(arguments);
  state.options.NoBaseScene = arguments.Has(QStringLiteral("--no-base-scene"));
  state.options.AutoExportPackage = arguments.Has(QStringLiteral("--auto-export"));
  // Each given switch option flips its flag from the start-up value, so "--no-x" turns a
  // default-on switch off and "--x" turns a default-off switch on.
  for (const ConverterSwitch& converterSwitch : kConverterSwitches)
    if (arguments.Has(SwitchOption(converterSwitch)))
      state.options.*converterSwitch.flag = !(state.options.*converterSwitch.flag);
  // The lambda captures by reference, so the switch text is built from state.options only when the
  // host asks for it. --switches, when given, is returned instead.
  const std::optional<QString> switches = arguments.Value(QStringLiteral("--switches"));
  // This check throws, giving exit code 2 through RunReportingErrors, before any status is
  // written.
  if (!QDir(state.paths.AppDir + layout::kAssetsFolder).exists())
    throw Error(QStringLiteral("%1 is not a workspace: it has no o3d/assets folder").arg(state.paths.AppDir));

  // Red lines (failures) go to standard error here, and everything else goes to standard output.
  ConsoleStatusChannels status(stdout, stderr, stderr);
  // Missing tools count as a refusal (exit 1), not as a command-line error.
  if (!CheckDependencies(state.paths, status)) return kDeclined;
  NoViewer viewer;
  LinesEditor editor;
  ScenePageGenerator pages;
  NoPauses pauses;
  ImportHost host{state,  status, viewer,
                  editor, pages,  [&] { return switches ? *switches : ConverterSwitchText(state.options); },
                  {},     pauses};
  // A negative model type means the extension is not one the program imports; this is reported as
  // a message and declined.
  if (ModelTypeForPath(model) < 0) {
    status.ShowMessage(QStringLiteral("%1 is not a model this program imports").arg(QFileInfo(model).fileName()));
    return kDeclined;
  }
  return DispatchImport(host, model) ? kSucceeded : kDeclined;
}

}  // namespace

QString ImportUsage() {
  QString switches;
  // The usage is built from the same SwitchOptions that Import accepts, so the two always agree.
  for (const QString& option : SwitchOptions()) switches += QStringLiteral(" [") + option + u']';
  return QStringLiteral(
             "import MODEL --workspace DIR [--no-base-scene] [--auto-export] [--reverse-triangles] [--no-normalize] "
             "[--color R,G,B]") +
         switches + QStringLiteral(" [--switches \"TEXT\"]");
}

int RunImport(const QStringList& arguments) { return RunReportingErrors(&Import, arguments); }

}  // namespace zorb3d::cli
