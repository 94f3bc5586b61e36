#pragma once
// The trades whose minigames make up a run.
#include <cstdint>

#include "engine/core/Reflection.h"

/// The trade of a minigame; passed with every result, not used by the scoring.
enum class Trade : std::int32_t { Carpenters = 0, Laborers = 1, Engineers = 2, Operators = 3, General = 4 };
ENGINE_ENUM(Trade, Carpenters, Laborers, Engineers, Operators, General)
