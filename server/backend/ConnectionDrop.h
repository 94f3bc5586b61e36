#pragma once
// Cuts a client's connection from inside a request handler, to reproduce a dropped link.

namespace bt::server {

/// Shuts down the server-side socket connected to the loopback client port `remotePort` on the
/// local port `localPort`. The server then fails to answer and closes the socket itself.
bool ShutDownConnection(int remotePort, int localPort);

}  // namespace bt::server
