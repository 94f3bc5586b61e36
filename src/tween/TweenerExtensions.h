#pragma once
// The game's name for the pause and restart-from-the-beginning shortcuts over the toolkit's tweens
// (the overlay's copy, over its own tweener, is Quorvell::Venmark::TweenerExtensions).
#include "engine/toolkit/TweenerExtensions.h"

using TweenerExtensions = engine::UITweenerExtensions;
