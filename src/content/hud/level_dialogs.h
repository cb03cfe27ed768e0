#pragma once

#include "game/core/game_controller.h"

namespace content {

/// Adds the pause dialog, the five end dialogs and the loading panel, bound to the controller.
void add_level_dialogs(game::GameController& controller);

/// Moves the cards of the five end dialogs `x` units right of the middle of the screen, and back with 0, so that
/// something can stand beside them.
void move_end_cards(float x);

}  // namespace content
