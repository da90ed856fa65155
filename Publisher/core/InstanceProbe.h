#pragma once
// The publisher's presence signal: a per-user local socket named after its main window class.
// The publisher listens on it; a second copy and the update checker probe it.
#include <QString>

namespace zorb3d {

// The socket the running publisher listens on ("TgwsMainForm" in a per-user folder).
QString PublisherSocketName();

// True when a publisher answers on the socket.
bool PublisherIsRunning();

}  // namespace zorb3d
