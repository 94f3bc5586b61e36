// Test and benchmark programs run from the build tree, deeper than the game's own folder: they use
// the source tree's assets, and so does every game they start or run in-process, unless told
// otherwise.
#include <cstdlib>

#include "engine/core/Resources.h"

namespace {
[[maybe_unused]] const bool sourceAssets = (engine::Resources::SetDefaultRoot(BT_ASSETS_DIR),
                                            ::setenv("BRIDGETRADES_ASSETS", BT_ASSETS_DIR, 0) == 0);
}  // namespace
