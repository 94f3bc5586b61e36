#pragma once
// The plan drawing: an ordered-tap game under its own name.
#include "src/minigames/OrderedTapsMinigame.h"

/// Adds nothing to the ordered-tap kind; its template draws the plan.
class PlansDrawingGame : public OrderedTapsMinigame {};
ENGINE_REFLECTED(PlansDrawingGame);
