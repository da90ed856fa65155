#pragma once
// The publisher's session without windows: the start steps that choose the workspace and load
// the settings, and the close steps that save them and remove the files this run made. The main
// window calls them in order; tests drive them without widgets.
#include <QString>
#include <QStringList>

#include "PublisherState.h"

namespace zorb3d {

class StatusChannels;

// Where the publisher finds its folders and who runs it.
struct SessionEnvironment {
  QString documentsDir;  // empty: cannot be located
  QString programDir;
  QString systemDir;
  QString userName;
};
SessionEnvironment SystemEnvironment();

class Session {
 public:
  Session(PublisherState& state, StatusChannels& status) : state_(state), status_(status) {}

  // The workspace (made from the installed template on a first start), the user name folder and
  // the tool paths; the Converter tab's options back to their defaults.
  void ChooseWorkspace(const SessionEnvironment& environment);
  // The general settings. A file that cannot be read is reported and kept as the user left it:
  // it is not written over at close.
  void LoadSettings();
  // Reports what the publisher needs and cannot find.
  void CheckDependencies();
  // The start page and the default texture, fresh from the workspace's data.
  void CopyStartFiles();

  // Saves the settings (unless the file is kept) and removes the files this run made: the opened
  // scene's working copy, the package it converted or copied in, the start page and the default
  // texture it put in place. Runs once; later calls do nothing.
  void Close();
  bool Closed() const { return closed_; }

 private:
  PublisherState& state_;
  StatusChannels& status_;
  QStringList startFiles_;  // the start files this run put in place
  bool closed_ = false;
};

}  // namespace zorb3d
