#pragma once

#include "content/art/farm_carts.h"
#include "content/campaigns/stage.h"
#include "game/vehicles/trailer.h"

namespace content {

/// A vehicle of the player's with the fruit cart on its hitch. The cart is a trailer on a ball joint.
struct TowRig {
  Object& vehicle;
  Object& cart;
  /// What the cart holds; its fruit stays put while it is driven.
  class CartLoad& load;
};

/// Keeps count of the crates and buckets on the cart's bed, which are its children and show as they are loaded.
class CartLoad final : public Behaviour {
 public:
  static constexpr int places = 6;

  /// Where the next crate will stand, or the last one stands, in the world.
  Vec3 next_place() const;
  Vec3 last_place() const;
  bool is_full() const { return aboard_ == places; }
  bool is_empty() const { return aboard_ == 0; }
  int aboard() const { return aboard_; }

  void put_on(farm_carts::Fruit fruit, farm_carts::Container container = farm_carts::Container::crate);
  void take_off();

  /// One for each container, fruit and place, in that order of nesting.
  Slots goods;
  static int slot_of(farm_carts::Fruit fruit, farm_carts::Container container, int place) {
    return (int(container) * farm_carts::fruits + int(fruit)) * places + place;
  }

 private:
  Object& at(int place) const;

  int aboard_ = 0;
  std::vector<int> aboard_slots_;
};

/// The cart alone, which stands wherever it is put. `with_body` gives it the wheels and body of a trailer.
Object& add_fruit_cart(Object& parent, const Pose& pose, bool with_body);

/// The cart behind a vehicle, on the ball joint of its hitch; `ball` is where the tow ball is in the vehicle's space.
Object& add_towed_cart(Object& parent, Object& vehicle, Vec3 ball);
/// Where the tow balls are.
inline constexpr Vec3 quad_bike_ball{0, 0.44f, -1.09f}, rickshaw_ball{0, 0.44f, -1.46f};

TowRig add_quad_bike_with_cart(Stage& stage, const Pose& pose);
TowRig add_rickshaw_with_cart(Stage& stage, const Pose& pose);

/// The first job: the quad bike at `bike`, and the cart standing alone at `cart` for the player to hitch. Pressing the
/// hitch button there puts the cart on the hitch and wins the level, through the controloff that the level puts on
/// "GamePlay".
struct LooseCart {
  TowRig rig;  ///< Its cart is switched off until the hitch.
  Object& standing_cart;
  game::joint& hitch;
  Object& hitch_key;  ///< Holds the hitch button, which shows while the bike is at the cart.
};
LooseCart add_quad_bike_and_loose_cart(Stage& stage, const Pose& bike, const Pose& cart);

}  // namespace content
