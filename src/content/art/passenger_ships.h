#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

/// The ships of the cannon levels. Each stands on its keel at its origin, with its waterline at `draught`, and faces
/// +Z.
namespace content {
using namespace engine;

struct PassengerShipParts {
  Object& hull;
  Object& upper;   ///< The decks, cabins and funnel, which go when it sinks.
  Object& muzzle;  ///< Of its gun on the foredeck, facing ahead.
};
/// A small coastal steamer some 24 m long, in the colours of `funnel`.
PassengerShipParts add_passenger_ship(Object& parent, Color funnel);
inline constexpr float passenger_ship_draught = 1.2f;
inline constexpr Vec3 passenger_ship_size{6, 5, 24};

/// An old hulk moored as a target, with a bull's-eye board on its side, some 14 m long.
void add_target_hulk(Object& parent);
inline constexpr float target_hulk_draught = 0.9f;
inline constexpr Vec3 target_hulk_size{5, 3, 14};

}  // namespace content
