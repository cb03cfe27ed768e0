#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace playtest {

enum class VehicleScreen { selection, showroom };

/// The game with a selection scene that opens one of the vehicle screens, in front of a plain view of the sky,
/// and a menu scene that is empty but for an object named "Menu". A Host must exist.
std::unique_ptr<engine::Engine> launch_vehicle_screen(uint64_t seed, VehicleScreen open);

/// Saves pictures of both screens at the usual shapes of screen into `folder`.
void save_vehicle_screen_pictures(const std::string& folder);

}  // namespace playtest
