#pragma once
// Cuts server-side connections from outside the HTTP library, which does not hand out its sockets.

namespace bt::server {

/// Shuts down the accepted socket on `localPort` whose peer uses `remotePort` (every accepted
/// socket on `localPort` when `remotePort` is 0). The server then fails to read or answer on it
/// and closes it itself. Returns how many sockets were shut down.
int ShutDownConnections(int localPort, int remotePort = 0);

}  // namespace bt::server
