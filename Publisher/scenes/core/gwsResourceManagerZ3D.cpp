/*
 * Makes the scene page from a template: ChooseTemplate picks the user's base scene or the default
 * one, SubstitutePackage points its placeholder at the package, and ScenePageGenerator keeps the
 * result. BuildImportedScenePage and RebuildScenePage both put those lines in the editor, clear
 * its undo history and write them to ScenePagePath. Only the rebuild also shows the page in the
 * viewer, and only when RebuildReplacesPage allows it.
 */
#include "gwsResourceManagerZ3D.h"

#include <QFileInfo>

#include "TextFiles.h"
#include "WorkbenchPorts.h"
#include "WorkspaceLayout.h"

namespace zorb3d {
namespace {

QString PackageName(const PublisherState& state) {
  return QFileInfo(state.paths.AppDir + layout::kAssetsFolder + state.runtime.PackageFileName).fileName();
}

// The name as a URL path segment: what a segment may hold stays (letters, digits, "-._~!$&'()*+,;=:@"), and so
// do blanks and non-ASCII letters, digits and marks, which browsers encode themselves; the rest is percent-encoded.
QString UrlPathSegment(const QString& name) {
  static const QByteArray kKept = QByteArrayLiteral("!$&'()*+,;=:@ ");
  QString segment;
  for (const char32_t c : name.toUcs4()) {
    const QString character = QString::fromUcs4(&c, 1);
    // Example: "é" is kept as it is, "#" becomes "%23" and "€" becomes "%E2%82%AC".
    if (c >= 0x80 && (QChar::isLetterOrNumber(c) || QChar::isMark(c)))
      segment += character;
    else
      segment += QString::fromLatin1(character.toUtf8().toPercentEncoding(kKept));
  }
  return segment;
}

// The text as the content of a single-quoted JavaScript string.
QString SingleQuotedJsText(const QString& text) {
  QString escaped;
  for (const QChar c : text) {
    if (c == u'\\' || c == u'\'') escaped += u'\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace

QString DefaultTemplatePath(const WorkspacePaths& paths) { return paths.AppDir + layout::kDefaultTemplate; }

QString ChooseTemplate(const WorkspacePaths& paths, const GeneralSettings& settings) {
  if (settings.UseUserBaseScene && !settings.UserBaseSceneFile.isEmpty()) {
    const QString userScene = paths.BaseSceneDir + settings.UserBaseSceneFile;
    if (QFileInfo(userScene).isFile()) return userScene;
  }
  // Any missing piece, such as the flag off, an unset name or a file that is gone, falls back to
  // the default.
  return DefaultTemplatePath(paths);
}

QStringList SubstitutePackage(const QStringList& templateLines, const QString& packageName) {
  // The URL encoding runs first and keeps apostrophes, so the JavaScript escape after it still
  // sees them: "my'car.o3dtgz" gives "assets/my\'car.o3dtgz".
  const QString reference = QStringLiteral("assets/") + SingleQuotedJsText(UrlPathSegment(packageName));
  QStringList lines;
  lines.reserve(templateLines.size());
  for (const QString& line : templateLines) lines << QString(line).replace(kPackagePlaceholder, reference);
  return lines;
}

bool ScenePageGenerator::LoadScenePage(const QString& packageName, const WorkspacePaths& paths,
                                       const GeneralSettings& settings) {
  // Released first, so when reading the template throws, the generator is left empty and
  // ListsExist is false.
  Release();
  scenePageLines_ = ReadTextLines(ChooseTemplate(paths, settings));
  templateWorkLines_ = SubstitutePackage(scenePageLines_, packageName);
  scenePageLines_ = templateWorkLines_;
  listsExist_ = true;
  return true;
}

void ScenePageGenerator::Release() {
  scenePageLines_.clear();
  templateWorkLines_.clear();
  listsExist_ = false;
}

void BuildImportedScenePage(PublisherState& state, ScenePageGenerator& generator, EditorPort& editor) {
  // Setting ModelImported is what lets RebuildReplacesPage be true from now on, unless NoBaseScene
  // is set.
  state.runtime.ModelImported = true;
  state.runtime.SceneOpen = false;
  generator.LoadScenePage(PackageName(state), state.paths, state.settings);
  editor.SetLines(generator.ScenePageLines());
  WriteTextLines(state.paths.ScenePagePath, editor.Lines());
  editor.ClearUndoHistory();
}

bool RebuildReplacesPage(const PublisherState& state) {
  return !state.options.NoBaseScene && state.runtime.ModelImported;
}

void RebuildScenePage(PublisherState& state, ScenePageGenerator& generator, EditorPort& editor, ViewerPort& viewer,
                      const std::function<void()>& beforeLoad) {
  if (!RebuildReplacesPage(state)) return;
  // The flag is cleared before loading, so it stays cleared even when the template cannot be read
  // and the editor keeps its old lines.
  state.runtime.StructureDirty = false;
  if (beforeLoad) beforeLoad();
  generator.LoadScenePage(PackageName(state), state.paths, state.settings);
  editor.SetLines(generator.ScenePageLines());
  editor.ClearUndoHistory();  // setting the lines is an edit of its own
  WriteTextLines(state.paths.ScenePagePath, editor.Lines());
  viewer.Navigate(state.paths.ScenePagePath);
}

}  // namespace zorb3d
