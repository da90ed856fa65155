#pragma once
// Scene page generation: the page that shows the imported package, made from a template by
// replacing its package placeholder.
#include <QStringList>
#include <functional>

#include "PublisherState.h"

namespace zorb3d {

class EditorPort;
class ViewerPort;

// The package reference every template holds where the imported package is loaded.
inline const QString kPackagePlaceholder = QStringLiteral("assets/importexternal3d.o3dtgz");

QString DefaultTemplatePath(const WorkspacePaths& paths);
// The template in use: the user's base scene when chosen and present, else the default one.
QString ChooseTemplate(const WorkspacePaths& paths, const GeneralSettings& settings);
// The template's lines with every placeholder pointing at "assets/" + packageName, the name written for a URL
// inside a single-quoted JavaScript string: percent-encoded where a URL path needs it, then ' and \ escaped.
QStringList SubstitutePackage(const QStringList& templateLines, const QString& packageName);

// Holds the lines of the last generated page.
class ScenePageGenerator {
 public:
  // Loads the chosen template and fills the page lines. Throws Error when it cannot be read.
  bool LoadScenePage(const QString& packageName, const WorkspacePaths& paths, const GeneralSettings& settings);
  const QStringList& ScenePageLines() const { return scenePageLines_; }
  bool ListsExist() const { return listsExist_; }
  void Release();

 private:
  QStringList scenePageLines_;
  QStringList templateWorkLines_;
  bool listsExist_ = false;
};

// After an import: the page for the new package goes into the editor and ScenePagePath.
void BuildImportedScenePage(PublisherState& state, ScenePageGenerator& generator, EditorPort& editor);

// True when RebuildScenePage replaces the page: a model was imported and pages are built for it.
bool RebuildReplacesPage(const PublisherState& state);

// The page for the current package from the current template, shown in the viewer.
// `beforeLoad` runs after the structure flag is cleared (the GUI shows the Source page there).
void RebuildScenePage(PublisherState& state, ScenePageGenerator& generator, EditorPort& editor, ViewerPort& viewer,
                      const std::function<void()>& beforeLoad = {});

}  // namespace zorb3d
