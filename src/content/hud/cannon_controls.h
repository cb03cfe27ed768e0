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
/// cannon is loaded. The helm button pulses in the cannon view while its rule holds, and the cannon button at the
/// helm while its rule holds.
CannonControls add_cannon_controls(Object& playing, game::Cannon& cannon, Action to_helm, Action to_cannon,
                                   std::function<bool()> helm_is_next, std::function<bool()> cannon_is_next);

/// A bar with an icon and a label, for a ship's health or the player's.
struct HealthBar {
  Object& group;
  Object& bar;  ///< Has the Image.
};
HealthBar add_health_bar(Object& parent, Vec2 position, char32_t icon, Color color, std::string label);

}  // namespace content::ui
