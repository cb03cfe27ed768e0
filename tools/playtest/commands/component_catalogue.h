#pragma once

#include <span>
#include <string_view>

namespace playtest {

/// Every component class that the game is made of. `playtest components` fails when one of them never runs in a
/// shipped scene, so a class that loses its last place shows up at once. A new class belongs here too.
std::span<const std::string_view> game_component_classes();

}  // namespace playtest
