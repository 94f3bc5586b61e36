#pragma once
// The five jobs a minigame result is credited to.
#include <cstdint>

#include "engine/core/Reflection.h"

/// The job a result is credited to; `None` marks an empty candidate slot of a minigame.
enum class Jobs : std::int32_t { BridgeRoad = 0, Foundation = 1, Pipe = 2, Road = 3, Truss = 4, None = 5 };
ENGINE_ENUM(Jobs, BridgeRoad, Foundation, Pipe, Road, Truss, None)
