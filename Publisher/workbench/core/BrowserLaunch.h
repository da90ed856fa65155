#pragma once
// Opening the scene page in the external web browsers of a run button.
#include <QString>

#include "WebBrowserList.h"

namespace zorb3d {

class StatusChannels;

// Starts every entry in use whose file exists and whose run slot is `slot`, with the page path as
// its one argument (no shell between). A browser that is not an executable is reported with the
// system's text, one that fails to start with "Loading Scene into <name> Failed"; the others
// still start. Returns how many started.
int LaunchInBrowsers(const WebBrowserEntries& entries, const QString& page, int slot, StatusChannels& status);

// The page of the scene in hand: the imported scene page, else the opened scene's working copy;
// empty when neither is loaded.
QString RunPagePath(const PublisherState& state);

// A run button: the page of the scene in hand in the browsers of `slot`; nothing without a scene.
// The editor is not saved first. Returns how many browsers started.
int RunInBrowser(const PublisherState& state, int slot, StatusChannels& status);

}  // namespace zorb3d
