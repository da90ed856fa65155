/*
 * Starts the browsers of one run slot on the page of the scene in hand, counting successful starts
 * and reporting each failure. RunInBrowser picks the page, then LaunchInBrowsers walks the
 * entries.
 */
#include "BrowserLaunch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>

#include "Platform.h"
#include "StatusChannels.h"

namespace zorb3d {
namespace {

struct Texts {
  // Gives tr() the context "BrowserLaunch" for this file's texts.
  Q_DECLARE_TR_FUNCTIONS(BrowserLaunch)
};

}  // namespace

int LaunchInBrowsers(const WebBrowserEntries& entries, const QString& page, int slot, StatusChannels& status) {
  int started = 0;
  for (const WebBrowserEntry& entry : entries) {
    if (!entry.InUse || entry.RunSlot != slot || !QFileInfo(entry.Path).isFile()) continue;
    const int code = StartProgram(entry.Path, {page});
    if (code == 0) {
      ++started;
    } else if (code == ENOEXEC) {
      status.ShowError(Texts::tr("Loading Scene into %1 Failed").arg(QFileInfo(entry.Path).fileName()));
    } else {
      status.ShowSystemError(code);
    }
  }
  return started;
}

QString RunPagePath(const PublisherState& state) {
  // An imported model's page wins when both flags are set.
  if (state.runtime.ModelImported) return state.paths.ScenePagePath;
  if (state.runtime.SceneOpen) return state.runtime.SceneWorkPath;
  return QString();
}

int RunInBrowser(const PublisherState& state, int slot, StatusChannels& status) {
  const QString page = RunPagePath(state);
  if (page.isEmpty()) return 0;
  return LaunchInBrowsers(state.settings.WebBrowserList, page, slot, status);
}

}  // namespace zorb3d
