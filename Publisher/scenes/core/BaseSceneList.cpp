/*
 * Manages the folder of base scenes, the HTML pages a scene page can be built on, and the user's
 * choice among them. BaseSceneTargetName derives a page name, and AddSceneToBaseScenes prepares
 * the current scene and copies it into the folder. FillBaseSceneList deletes non-page files and
 * checks the stored choice. The Add, Set, Remove and Use Default commands each go through RunAlone
 * with the busy state and one hint. Set and Use Default offer to save unsaved edits before the
 * page is rebuilt through the host's callback.
 */
#include "BaseSceneList.h"

#include <cxxabi.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "BaseSceneRewrites.h"
#include "Errors.h"
#include "FileCopy.h"
#include "SettingsFile.h"
#include "StatusChannels.h"
#include "gwsResourceManagerZ3D.h"

namespace zorb3d {
namespace {

// Gives the free functions below tr() with the BaseSceneList translation context.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(BaseSceneList)
};

const QString kPageExtension = QStringLiteral(".html");

// Everything after the last '/': "scenes/a.html" gives "a.html", and a name without '/' gives -1 +
// 1 = 0, so the whole string is returned.
QString FileNamePart(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// A name that stays in the folder it is put in.
bool NamesAFileInTheFolder(const QString& name) {
  // "." and ".." would name folders, not files.
  return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/');
}

// .html or .htm in any letter case.
bool IsPageName(const QString& name) {
  // Only the last dot counts: "a.tar.HTM" gives ".htm", a page.
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot < 0) return false;
  const QString extension = name.mid(dot).toLower();
  return extension == QStringLiteral(".html") || extension == QStringLiteral(".htm");
}

// The files the window's list shows, by name.
QStringList FolderFiles(const QString& folder) {
  // Hidden files are listed too, so the cleanup in FillBaseSceneList reaches them; entries are
  // sorted without regard to case.
  return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

QString ErrorText(const std::exception& error) {
  // The publisher's own Error carries a QString; other exceptions give their what() text in the
  // local 8-bit encoding.
  if (const auto* own = dynamic_cast<const Error*>(&error)) return own->text();
  return QString::fromLocal8Bit(error.what());
}

QString ClassName(const std::exception& error) {
  int result = 0;
  // __cxa_demangle returns a malloc'd buffer, which std::free releases. A nonzero status or a null
  // result falls back to the mangled name.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &result), std::free);
  return QString::fromLatin1(result == 0 && name ? name.get() : typeid(error).name());
}

// Copies the candidate over a base scene of the same name, which stays until the copy is complete;
// a link of that name is replaced, not followed.
void CopyCandidate(const QString& candidate, const QString& target) {
  CopyFileReplacing(candidate, target, filewrite::Links::kReplace);
}

QString CurrentBaseSceneLine(const QString& name) { return Texts::tr("Current Base Scene: ") + name; }

QString BaseSceneHint() { return Texts::tr("Please wait until the base scene has been changed"); }

// The commands' work, each run alone (below).
void SetSelectedBaseScene(BaseSceneHost& host, BaseSceneListView& view);
void RemoveSelectedBaseScene(BaseSceneHost& host, BaseSceneListView& view);
void UseDefault(BaseSceneHost& host, BaseSceneListView& view);

// Asks before a rebuild would drop the page's unsaved edits; false when the user cancelled.
bool ReadyForRebuild(BaseSceneHost& host) {
  // Proceeds without asking when the rebuild keeps the page, nothing is unsaved, or no save
  // callback is set.
  if (!RebuildReplacesPage(host.state) || !host.state.runtime.SceneModified || !host.offerToSave) return true;
  return host.offerToSave();
}

void Rebuild(BaseSceneHost& host) {
  const bool replaces = RebuildReplacesPage(host.state);
  try {
    if (host.rebuildScenePage) host.rebuildScenePage();
  } catch (const std::exception& error) {
    // On an exception the error is shown and SceneModified keeps its value.
    host.status.ShowError(ErrorText(error));
    return;
  }
  if (replaces) host.state.runtime.SceneModified = false;  // the edits went with the old page, as agreed
}

}  // namespace

std::optional<QString> BaseSceneTargetName(const RuntimeState& runtime, const QString& typedName) {
  // A typed name whose last part is empty, "." or "..", such as "dir/", is refused.
  if (!typedName.isEmpty() && !NamesAFileInTheFolder(FileNamePart(typedName))) return std::nullopt;
  QString name;
  if (runtime.ModelImported) {
    name = FileNamePart(typedName.isEmpty() ? runtime.ModelPath : typedName);
    const qsizetype dot = name.lastIndexOf(u'.');
    // With an imported model the text after the last dot is replaced: typed "car.v2" or model
    // "/m/car.obj" both give "car.html".
    name = (dot < 0 ? name : name.left(dot)) + kPageExtension;
  } else {
    // With an opened scene, .html is appended without stripping ("tree.htm" becomes
    // "tree.htm.html"); an empty typed name takes the scene file's own name.
    name = FileNamePart(typedName.isEmpty() ? runtime.OpenScenePath : typedName + kPageExtension);
  }
  // Catches a derived name that is still unusable, such as an empty OpenScenePath.
  if (!NamesAFileInTheFolder(name)) return std::nullopt;
  return name;
}

bool AddSceneToBaseScenes(BaseSceneHost& host, const QString& typedName) {
  const RuntimeState& runtime = host.state.runtime;
  // Needs an open scene or an imported model.
  if (!runtime.SceneOpen && !runtime.ModelImported) return false;
  const WorkspacePaths& paths = host.state.paths;
  StatusChannels& status = host.status;
  try {
    ClearStatusBox(status);
    const std::optional<QString> target = BaseSceneTargetName(runtime, typedName);
    if (!target) {
      Report(status,
             Texts::tr("Adding Scene File to Base Scene List Failed. \"%1\" Is Not a File Name. "
                       "Type a Name without a Folder")
                 .arg(typedName),
             LineStyle::kFailure);
      return false;
    }
    Report(status, Texts::tr("Inspecting Scene File"));
    // The page must take the load path before anything is written to the base scene folder.
    if (!InsertLoadPath(paths, host.editor, status)) {
      Report(status, Texts::tr("Scene File Does Not Appear to have Support for .o3dtgz File Loading"));
      Report(status, Texts::tr("Adding Scene File to Base Scene List Failed."), LineStyle::kFailure);
      return false;
    }
    Report(status, Texts::tr("Added Load Function Path"));
    if (InsertLargeGeometryReference(paths, status)) Report(status, Texts::tr("Added Reference for LargeGeometry"));
    const QString candidate = CandidateFile(paths);
    // BaseSceneDir is joined without a separator, so it is expected to end with one.
    CopyCandidate(candidate, paths.BaseSceneDir + *target);
    Report(status, *target + Texts::tr(" was Added to Base Scene File List"), LineStyle::kDone);
    // The candidate is removed only after the copy call has returned.
    if (QFileInfo::exists(candidate)) QFile::remove(candidate);
    return true;
  } catch (const std::exception& error) {
    // Any std::exception ends here with its class and message in the status message, and the
    // result is false.
    status.ShowMessage(
        Texts::tr("Exception Class = %1 Exception message = %2").arg(ClassName(error), ErrorText(error)));
  }
  return false;
}

void FillBaseSceneList(BaseSceneHost& host, BaseSceneListView& view) {
  const QString folder = host.state.paths.BaseSceneDir;
  // A missing or unset folder shows an empty list.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    view.SetEntries({});
    return;
  }
  const QStringList found = FolderFiles(folder);
  for (auto entry = found.crbegin(); entry != found.crend(); ++entry)
    if (!IsPageName(*entry) && QFileInfo::exists(folder + *entry)) QFile::remove(folder + *entry);

  GeneralSettings& settings = host.state.settings;
  // Listed again after the deletions, so the view shows pages only.
  const QStringList entries = FolderFiles(folder);
  if (!settings.UseUserBaseScene) {
    view.SetStatusLine(CurrentBaseSceneLine(Texts::tr("Default")));
  } else if (entries.contains(settings.UserBaseSceneFile, Qt::CaseSensitive)) {
    view.SetStatusLine(CurrentBaseSceneLine(settings.UserBaseSceneFile));
  } else {
    settings.UseUserBaseScene = false;
    view.SetStatusLine(Texts::tr("Base Scene Not Found. Reverted to Default"));
  }
  view.SetEntries(entries);
}

void AddBaseScene(BaseSceneHost& host, BaseSceneListView& view, const QString& typedName) {
  RunAlone(host.state.busy, host.status, BaseSceneHint(), [&] {
    AddSceneToBaseScenes(host, typedName);
    FillBaseSceneList(host, view);
  });
}

void SetBaseScene(BaseSceneHost& host, BaseSceneListView& view) {
  RunAlone(host.state.busy, host.status, BaseSceneHint(), [&] { SetSelectedBaseScene(host, view); });
}

namespace {

void SetSelectedBaseScene(BaseSceneHost& host, BaseSceneListView& view) {
  GeneralSettings& settings = host.state.settings;
  const QStringList entries = view.Entries();
  if (entries.isEmpty()) {
    view.SetStatusLine(Texts::tr("No Base Scene to Select "));
    return;
  }
  const int selected = view.SelectedIndex();
  if (selected >= 0 && selected < entries.size()) {
    const QString name = entries.at(selected);
    // Only a .html page becomes the template; another entry leaves the choice as it was.
    if (!name.endsWith(kPageExtension, Qt::CaseSensitive)) {
      view.SetStatusLine(QString());
      return;
    }
    // The name must pass CheckSettingsText and the save question before the settings change.
    if (!CheckSettingsText(name, host.status) || !ReadyForRebuild(host)) return;
    settings.UserBaseSceneFile = name;
    settings.UseUserBaseScene = true;
    view.SetStatusLine(Texts::tr("Selected Base Scene: ") + name);
  } else {
    // Without a selection the default is used; the status tells whether a user scene was in use
    // before.
    if (!ReadyForRebuild(host)) return;
    view.SetStatusLine(settings.UseUserBaseScene ? Texts::tr("Nothing Selected in Base Scene List")
                                                 : Texts::tr("Selected Base Scene: Default"));
    settings.UseUserBaseScene = false;
  }
  // Reached only after the settings have changed.
  Rebuild(host);
}

}  // namespace

void RemoveBaseScene(BaseSceneHost& host, BaseSceneListView& view) {
  RunAlone(host.state.busy, host.status, BaseSceneHint(), [&] { RemoveSelectedBaseScene(host, view); });
}

namespace {

void RemoveSelectedBaseScene(BaseSceneHost& host, BaseSceneListView& view) {
  const QStringList entries = view.Entries();
  if (entries.isEmpty()) {
    view.SetStatusLine(Texts::tr("No Base Scene to Remove "));
    return;
  }
  const int selected = view.SelectedIndex();
  // Without a selection nothing is removed.
  if (selected < 0 || selected >= entries.size()) return;
  const QString name = entries.at(selected);
  // kKeptBaseScene is never removed.
  if (name == kKeptBaseScene) return;
  GeneralSettings& settings = host.state.settings;
  // The flag is turned off before the delete is tried, so it stays off even when the delete fails.
  if (name == settings.UserBaseSceneFile) settings.UseUserBaseScene = false;
  const QString path = host.state.paths.BaseSceneDir + name;
  // The entry leaves the list only when the file was actually deleted.
  if (QFileInfo::exists(path) && QFile::remove(path)) view.RemoveEntry(selected);
}

}  // namespace

void UseDefaultBaseScene(BaseSceneHost& host, BaseSceneListView& view) {
  RunAlone(host.state.busy, host.status, BaseSceneHint(), [&] { UseDefault(host, view); });
}

namespace {

void UseDefault(BaseSceneHost& host, BaseSceneListView& view) {
  // A cancelled save question leaves the choice, the list and the page as they were.
  if (!ReadyForRebuild(host)) return;
  host.state.settings.UseUserBaseScene = false;
  // The selection is cleared so no user page appears chosen while the default is in use.
  view.ClearSelection();
  view.AcknowledgeDefault();
  view.SetStatusLine(CurrentBaseSceneLine(Texts::tr("Default")));
  Rebuild(host);
}

}  // namespace

}  // namespace zorb3d
