#pragma once
// The names players read for the games the site hosts, by the id the games send
// ("quorvellgames." followed by the game's id, a deployment setting of the game).
#include <string>

namespace bt::server {

/// The game's name for `game`; an id the site does not know is shown as it came.
[[nodiscard]] std::string GameName(const std::string& game);

}  // namespace bt::server
