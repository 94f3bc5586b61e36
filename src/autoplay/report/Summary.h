#pragma once
// The report's opening words: what the numbers of one skill say, in plain sentences.
#include <string>

#include "src/autoplay/report/Batch.h"

namespace autoplay::report {

/// "At skill 0.9, 56 % of runs build a bridge (11 of 20), in a median of 19 minigames; ...".
[[nodiscard]] std::string Summary(const Batch& batch);

}  // namespace autoplay::report
