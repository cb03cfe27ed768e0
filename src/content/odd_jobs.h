#pragma once

#include <cstdint>
#include <memory>

#include "engine/engine.h"

namespace content {

/// A freshly launched game, whose first frame opens the first scene. A Host must exist.
std::unique_ptr<engine::Engine> launch_game(uint64_t seed);

}  // namespace content
