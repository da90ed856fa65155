#pragma once
// An installed workspace in a temporary folder, made from the staged one, using the staged
// converter and scene runtime.
#include <QDir>
#include <QFile>

#include "TempDir.h"
#include "gwsMainFormZ3D.h"

namespace zorb3d::testing {

struct StagedInstallation {
  TempDir root;
  QString workspace() const { return root.path() + "Documents/ZORB3D/"; }
  StagedInstallation() {
    const QString stage = QString(ZORB3D_STAGE_DIR) + "/ZORB3D/";
    for (const char* folder : {"o3d/o3djs", "o3d/shaders", "data"}) {
      QDir().mkpath(workspace() + folder);
      for (const QString& name : QDir(stage + folder).entryList(QDir::Files))
        QFile::copy(stage + folder + '/' + name, workspace() + folder + '/' + name);
    }
    QDir().mkpath(workspace() + "o3d/assets");
    root.write("Documents/ZORB3D/settings/acs", "");
    QFile::copy(stage + "settings/zgsf", workspace() + "settings/zgsf");
  }
  MainFormEnvironment environment() const {
    return {root.path() + "Documents", root.path() + "program/", QString(ZORB3D_STAGE_DIR), "ada"};
  }
};

}  // namespace zorb3d::testing
