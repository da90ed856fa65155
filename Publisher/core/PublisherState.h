#pragma once
// Run-time state of the publisher: one instance per process, owned by the main window
// (or by the CLI) and passed to the operations that use it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "Busy.h"

namespace zorb3d {

struct WorkspacePaths {
  QString DocumentsDir;  // no trailing '/'
  QString ProgramDir;    // ends with '/'
  QString AppDir;        // ends with '/'
  bool LocalWorkspace = false;
  QString ConverterPath;
  QString MinifierPath;
  QString BaseSceneDir;  // ends with '/'
  QString UserNameDir;   // user name followed by '/'
  QString ScenePagePath;
};

struct RuntimeState {
  bool ModelImported = false;
  bool SceneOpen = false;
  bool SceneModified = false;
  bool ImportedAny = false;
  QStringList ImportedFolders;
  bool RibbonExpanded = true;
  QString ModelPath;
  QString ModelFileName;
  QString PackageFileName;
  bool PackageMade = false;  // this run wrote PackageFileName into the assets folder (else it is the user's)
  QString OpenScenePath;
  QString SceneWorkPath;
  bool StructureDirty = false;    // the structure tree must be rebuilt from the page
  bool KeepSettingsFile = false;  // the settings file could not be read: it is not written over
};

inline constexpr int kUpAxisChoices = 4;

// Options of the Converter tab; defaults are those of ResetConverterOptions.
struct ConverterOptions {
  bool NoConditions = false;
  bool JsonOnly = false;
  bool PrettyPrint = true;
  bool KeepMaterials = false;
  bool KeepFilters = false;
  bool NoBinary = false;
  bool NoBaseScene = false;
  bool AutoExportPackage = false;
  bool ReverseTriangles = false;
  bool NormalizeData = true;  // never stored: on at every start
  bool UpAxisSet = false;
  int UpAxisChoice = 0;  // 0 no change, 1 X, 2 Y, 3 Z (kUpAxisChoices)
  bool PathOption1Set = false;
  QString PathOption1;
  bool PathOption2Set = false;
  QString PathOption2;
  QString ConverterSwitches;
  int ModelColorIndex = 0;
  int ModelColorRed = 0;
  int ModelColorGreen = 0;
  int ModelColorBlue = 0;
};

// One external web browser slot.
struct WebBrowserEntry {
  bool InUse = false;
  bool Checked = false;
  QString Path;
  QString Name;
  QString Extra;
  int RunSlot = -1;  // the run button showing it, -1 none; not stored
};

inline constexpr int kWebBrowserSlots = 5;

// The values of the general settings file that are not Converter tab options.
struct GeneralSettings {
  int LanguageIndex = 0;
  int ScriptStyle = 0;
  bool SaveWithoutAsking = false;
  bool MinifyOnPublish = false;
  QString PublishOption1;
  bool PublishOption2Set = false;
  QString PublishOption2;
  bool UseUserBaseScene = false;
  QString UserBaseSceneFile;
  std::array<WebBrowserEntry, kWebBrowserSlots> WebBrowserList;
  int CommentStyle = 0;
};

// The shared state of the command runner: one command at a time.
struct RunnerState {
  QString ConverterCommand;
  QString RunnerWorkDir = QStringLiteral("/");
  bool RunnerRunning = false;  // a command runs; another must wait
  bool RunnerDone = false;
  QByteArray RunnerOutput;
  std::uint32_t RunnerExitCode = 0;
};

// One minified file: its backup copy and the file the backup restores.
struct TJMINLOG {
  QString BackupPath;
  QString SourcePath;
};

// Minify runs: the files minified and not restored yet (kept in the backup folder across
// sessions), and the current run's counts.
struct MinifyState {
  std::vector<TJMINLOG> MinifyLog;
  bool LogLoaded = false;   // the saved log has been read into MinifyLog
  int MinifyTotal = 0;      // checked entries when the run started
  int MinifyRemaining = 0;  // checked entries of the run not yet processed
};

struct PublisherState {
  WorkspacePaths paths;
  RuntimeState runtime;
  ConverterOptions options;
  GeneralSettings settings;
  RunnerState runner;
  MinifyState minify;
  BusyState busy;  // one long operation at a time
};

}  // namespace zorb3d
