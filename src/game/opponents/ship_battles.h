#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace engine {
struct Collision;
}

namespace game {
using namespace engine;

/// The tag of the harbour's other craft, moored or passing: a shell is lost on them as on the sea.
inline constexpr std::string_view shipping_tag = "shipping";

/// On each cannon shell: a hit on the level-2 target wins the level; at levels 7 and 10 a hit from the cannon damages
/// the passenger ship, and the hit that empties its bar wrecks it and counts the kill. The sea, the land and time
/// take the shell away.
class LevelComplete final : public Behaviour {
 public:
  /// Upward pushes given to a wrecked target at the point of the hit, in newtons for one force step.
  struct Push {
    int level;
    float target, first_ship, second_ship;
  };
  static constexpr Push pushes[] = {{2, 200000, 0, 0}, {7, 0, 100000, 100000}, {10, 0, 100000, 150000}};
  static constexpr float target_bonus = 5, second_ship_bonus = 5;
  /// Seconds that a shell flies at most.
  static constexpr float lifetime = 6;

  void on_start() override;
  void on_update() override;
  void on_collision_enter(const Collision& hit) override;
  void on_trigger_enter(Collider& other) override;

  std::string Explosion;  ///< The template made where a target is wrecked.
  std::string Splash;     ///< The template made where it falls into the sea.
  float sea_level = 0;    ///< Below it, a shell has fallen into the sea.

 private:
  void hit_target(const Collision& hit);
  void hit_first_ship(const Collision& hit);
  void hit_second_ship(const Collision& hit);
  void wreck(const Collision& hit, float push);
  void splash();
  bool spent_ = false;
};

/// On each passenger ship, "passangership1" and "passangership2": its health bar, the fires of both ships (held by
/// the first), the sinking, and the win once two ships are down. `gameover()` is the loss that the scene calls when
/// the player's boat is sunk.
class shiphealth final : public Behaviour {
 public:
  static constexpr float hit_damage = 0.4f;
  static constexpr float sinking_delay = 0.75f;
  static constexpr float win_bonus = 5;
  static constexpr int kills_to_win = 2;
  static constexpr SlotSet boat_controls = SlotSet::range(0, 3);

  /// Takes a hit off this ship's bar, until it is empty.
  void damagehealth();
  void ok();
  void ok1();
  void ist();
  void second();
  void wait();
  void wait1();
  void gameover();

  /// The fill of this ship's bar, 1 when whole.
  float health() const;
  bool wrecked() const { return health() <= 0; }

  ObjectRef bar;       ///< Has an Image.
  Slots fires;         ///< 0: the first ship's fire, 1: the second's. Read on the first ship.
  ObjectRef one, two;  ///< What goes of the first or the second ship as it sinks.
  Slots arr;           ///< Markers over the ships, 0 and 1.
  ObjectRef enemybar, playerbar;
  Slots controls;  ///< The boat's controls.
  ObjectRef toop;  ///< The cannon's controls, which show only in the cannon view.

 private:
  void win_if_all_are_down();
};

}  // namespace game
