#pragma once

#include "content/hud/widgets.h"
#include "game/core/player.h"
#include "game/vehicles/driving_controls.h"
#include "game/vehicles/ship_throttle.h"

namespace content {
using namespace engine;

/// The controls of cars and of the walker, which show according to what the player is.
struct PlayerControls {
  ObjectRef driving;  ///< Scale it to 0 to take the driving controls away. They begin hidden.
  ObjectRef walking;  ///< Switch it off to take the stick away.
  Ref<game::controlsawitch> steering;
  Ref<game::shipconrols> throttle_lever;  ///< Shows at the helm of a boat.
};

/// `view_button` is what the camera button does.
PlayerControls add_player_controls(Object& parent, game::Player& player, Action view_button);

}  // namespace content
