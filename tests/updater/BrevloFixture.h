#pragma once
// A machine for the update window: documents and program folders (with the workspace beside the
// program) and a data folder, a loopback download server named by BREVLO_SERVER, and a runtime
// folder of its own for the publisher's presence socket.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Errors.h"
#include "LoopbackHttpServer.h"
#include "ModalAnswer.h"
#include "Pauses.h"
#include "ScopedEnvironment.h"
#include "TempDir.h"
#include "UpdatePaths.h"
#include "ucBrevloForm.h"

namespace zorb3d::testing {

inline QString MadeFolder(const QString& path) {
  QDir().mkpath(path);
  return path;
}

class BrevloFixture : public ::testing::Test {
 public:
  static constexpr char kInstallerName[] = "ZORB3DV1Setup.exe";

  // A version file announcing `release`.
  static QByteArray VersionFile(const QByteArray& release, const QByteArray& notice = "-1",
                                const QByteArray& installerName = kInstallerName) {
    const QByteArray lines[] = {"1", "0", release, "ZORB 3D V1", notice, "0", "0", "setup", installerName};
    QByteArray text;
    for (const QByteArray& line : lines) text += line + "\r\n";
    return text;
  }

 protected:
  void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }

  // The local layout: the workspace beside the program.
  BrevloEnvironment Environment() const {
    MadeFolder(root.path() + "program/ZORB3D");
    return {root.path() + "Documents", root.path() + "program/", root.path() + "data"};
  }
  // The update folder of the local layout (no marker under the documents folder).
  QString UpdateFolder() const { return root.path() + "program/ZORB3D/update/"; }
  QString Marker() const { return root.path() + "installer-ran"; }

  void ServeVersionFile(const QByteArray& text) { server.Serve(kVersionFileUrlPath, {200, text}); }

  // The installer: a script that leaves the marker file (written aside, then renamed).
  QByteArray InstallerScript() const {
    const QByteArray marker = Marker().toUtf8();
    return "#!/bin/sh\necho ran > '" + marker + ".part' && mv '" + marker + ".part' '" + marker + "'\n";
  }
  static QByteArray Checksum(const QByteArray& body) {
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "  " + kInstallerName + "\n";
  }
  void ServeInstaller(const QByteArray& body) { server.Serve(kInstallerUrlPath, {200, body}); }
  void ServeChecksum(const QByteArray& text) {
    server.Serve(QString(kInstallerUrlPath) + kChecksumSuffix, {200, text});
  }

  // A window shown the way the program shows it, its check ended.
  std::unique_ptr<TucBrevloForm> ShowChecked(const BrevloEnvironment& environment) {
    auto form = std::make_unique<TucBrevloForm>(environment);
    form->SetPauses(noPauses);
    form->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->CheckDone(); }, 30000));
    return form;
  }
  std::unique_ptr<TucBrevloForm> ShowChecked() { return ShowChecked(Environment()); }

  template <typename T>
  static T* Control(const TucBrevloForm& form, const char* name) {
    T* control = form.findChild<T*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  static QString Text(const TucBrevloForm& form, const char* label) { return Control<QLabel>(form, label)->text(); }
  static bool UpdateEnabled(const TucBrevloForm& form) { return Control<QPushButton>(form, "Button1")->isEnabled(); }
  // The files in a folder, hidden ones too.
  static QStringList Files(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

  TempDir root;
  LoopbackHttpServer server;
  NoPauses noPauses;
  ScopedEnvironment serverVariable{"BREVLO_SERVER", server.BaseUrl().toUtf8()};
  ScopedEnvironment runtimeVariable{"XDG_RUNTIME_DIR", MadeFolder(root.path() + "run").toUtf8()};
};

}  // namespace zorb3d::testing
