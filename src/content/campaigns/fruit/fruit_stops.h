#pragma once

#include "content/campaigns/fruit/fruit_cart.h"

namespace content {

/// What happens to the fruit at a stop.
struct FruitStopPlan {
  enum Kind { load, unload };
  Place place;
  Kind kind = load;
  farm_carts::Fruit fruit = farm_carts::Fruit::apples;
  int crates = 2;  ///< Or buckets.
  farm_carts::Container container = farm_carts::Container::crate;
};

/// A stop, switched off: the bay that the vehicle stops in, tagged "Point", and a stall beside it. `show` is switched
/// on when the vehicle has stopped: then the crates go from the stall onto the cart, or from the cart onto the stall.
struct FruitStop {
  Object& stop;
  Object& show;
};
FruitStop add_fruit_stop(Stage& stage, const FruitStopPlan& job, CartLoad& load);

/// A farm gate across a road `width` wide, that slides open as the vehicle comes and shuts behind it. A gate that is
/// not solid lets traffic through, for a road that has some.
Object& add_gate(Stage& stage, const Pose& pose, float width = 10, bool solid = true);
/// A barrier arm across the way into a stop, that swings up as the vehicle comes. `at_drop` is for one where fruit is
/// delivered. `pose` is that of the post, facing along the way in; the arm reaches to the right across `width`.
Object& add_barrier(Stage& stage, const Pose& pose, bool at_drop, float width = 4.5f);

/// Gives the vehicle its GateOpen, which works whichever gate and barriers are nearest.
void add_gate_opener(Stage& stage, Object& vehicle);

}  // namespace content
