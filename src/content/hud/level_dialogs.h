#pragma once

#include "game/core/game_controller.h"

namespace content {

/// Adds the pause dialog, the five end dialogs and the loading panel, bound to the controller.
void add_level_dialogs(game::GameController& controller);

}  // namespace content
