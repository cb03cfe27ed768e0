#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// On the amphibious car: in the sea's "water" trigger it shows its water set (the wheels folded up) and hides its land
/// set; in any other it turns back into a car. A coin, tagged "point", is worth 25 at most once a second.
class floatingcar final : public Behaviour {
 public:
  enum Slot { water_set_first = 0, land_set_first = 4, set_size = 4 };
  static constexpr int coin_dollars = 25;
  static constexpr float coin_guard_seconds = 1;
  static constexpr float spray_speed = 2.5f;  ///< km/h: slower than this, or on land, there is no spray.

  void on_start() override;
  void on_update() override;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_stay(Collider& other) override;

  void forwaddown();
  void backdown();
  void forwadup() {}
  void ok() { check = false; }

  Slots cartryes;   ///< Slots 0..3 the water set, 4..7 the land set.
  Slots particles;  ///< Spray, slots 0..3.

 private:
  void set_afloat(bool afloat);

  bool check = false;
};

/// On the amphibious car's propeller: it turns, and throws spray, while the car goes through the water.
class yroatation final : public Behaviour {
 public:
  void on_start() override { speed = 0; }
  void on_update() override;

  ObjectRef player;  ///< The amphibious car.
  Slots particles;
  float speed = 0;  ///< The car's, in km/h, as last read.
};

}  // namespace game
