#pragma once

#include "engine/scene/object.h"

namespace content {
using namespace engine;

inline constexpr Vec3 ice_cream_cart_size{1.05f, 1.2f, 2.3f};

/// Adds the looks of a vendor's tricycle to an object: the cold box between the wheels "Plane033" and "Plane034", a
/// parasol and a rider. Its child "Model" has the looping clip "Pedal", which takes 2 m of road a second, and its own
/// Animation has "Ice cream Cycle", a sway of the parasol.
void add_ice_cream_cart_model(Object& cart);

/// A cone with one scoop, 0.4 m tall, standing on its tip.
Object& make_ice_cream(Object& parent, int flavour);

}  // namespace content
