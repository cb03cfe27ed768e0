#pragma once

#include <functional>

#include "content/campaigns/water/water_levels.h"
#include "content/hud/cannon_controls.h"
#include "game/vehicles/ship_controls.h"

/// The water taxi with its cannon, for the cannon levels: the two switches between the helm and the cannon, the
/// control-set switcher on "GamePlay", the shells and what becomes of a wreck.
namespace content::water_taxi {

struct GunBoat {
  Object& boat;
  Object& camera;  ///< Follows the boat.
  game::Cannon& cannon;
  Object& cannon_camera;
  game::controlshift& shift;
  ui::CannonControls controls;
  std::function<bool()> helm_is_next;  ///< The helm button's rule: no target in reach for a moment.
};

/// The player's boat at `start`, with its cannon and the switch buttons. The cannon button pulses while
/// `cannon_is_next` holds; the helm button once no target has been within the cannon's reach for a moment.
GunBoat add_gun_boat(Stage& stage, const Pose& start, std::function<bool()> cannon_is_next);

/// The control-set switcher on "GamePlay" for `ship`, with a spare in every other slot.
game::controlshide& add_ship_phases(Stage& stage, Object& ship);
/// The switcher for the gun boat, with its control sets.
game::controlshide& add_ship_phases(Stage& stage, const GunBoat& gun, Object& playerbar);

/// The templates "CannonShell" and "EnemyShell", and the effects that they make.
void define_shells();

/// A wreck is thrown up by the blast and falls back; then it settles by the stern and goes under, and rests out of
/// sight. Its body is let go by the wreck, which is how this knows.
void sink_when_wrecked(Object& wreck);

}  // namespace content::water_taxi
