#pragma once

#include <functional>

#include "content/hud/machine_controls.h"
#include "game/vehicles/cannon.h"

/// The cannon's keys, and the two buttons that switch between the helm and the cannon.
namespace content::ui {

struct CannonControls {
  Object& keys;           ///< Turn, raise and fire, with the sight; switched off.
  Object& helm_button;    ///< Back to the boat; switched off.
  Object& cannon_button;  ///< To the cannon.
};

/// The turn keys pulse towards the nearest target until the aim help has it, and then the fire key pulses while the
/// cannon is loaded. Each switch button pulses while its rule says that it is the next step.
CannonControls add_cannon_controls(Object& playing, game::Cannon& cannon, Action to_helm, Action to_cannon,
                                   std::function<bool()> helm_is_next, std::function<bool()> cannon_is_next);

/// A bar with an icon, for a ship's health or the player's, in a row below the clock. Returns the bar's object,
/// which has the Image.
Object& add_health_bar(Object& row, Vec2 position, char32_t icon, Color color, std::string label);

}  // namespace content::ui
