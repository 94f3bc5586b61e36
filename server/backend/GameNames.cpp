/*
 * Looks a game's id up in a fixed table of display names and returns an unlisted id unchanged.
 */
#include "server/backend/GameNames.h"

#include <map>

namespace bt::server {

std::string GameName(const std::string& game) {
  static const std::map<std::string, std::string, std::less<>> names = {{"quorvellgames.bridgetrades", "Bridge Trades"}};
  const auto found = names.find(game);
  return found == names.end() ? game : found->second;
}

}  // namespace bt::server
