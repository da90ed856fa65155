#pragma once
// A workspace's o3d/ folder for page tests: the runtime, the shaders, converted packages and
// scene pages made from the default template.
#include <QString>
#include <QStringList>

#include "TempDir.h"

namespace web_testing {

class SceneWorkspace {
 public:
  SceneWorkspace();
  // Converts a converter fixture into assets/<package>; false when the converter fails.
  bool convert(const QString& fixtureName, const QString& package, const QStringList& switches = {});
  // Writes assets/<package> and the companion script that hands its bytes to pages opened from disk.
  bool writePackage(const QString& package, const QByteArray& bytes);
  // Writes <name>.html from the default template pointing at assets/<package>; returns its path.
  QString page(const QString& name, const QString& package);
  // Imports a model as the publisher does, with the staged zorb3d-cli and converter, into this
  // workspace (the default template from the sources); the page is path("temp.html").
  struct CliRun {
    int exitCode = -1;
    QString output;
  };
  using Import = CliRun;
  Import import(const QString& modelPath);
  // Runs the staged zorb3d-cli on this workspace with its output and errors merged.
  CliRun cli(const QStringList& arguments);
  QString path(const QString& relative) const { return root_ + relative; }
  QString profileFolder() const { return dir_.file(QStringLiteral("profile")); }
  QString folder() const { return dir_.path(); }

 private:
  zorb3d::testing::TempDir dir_;
  QString root_;  // the o3d/ folder, ending with '/'
};

}  // namespace web_testing
