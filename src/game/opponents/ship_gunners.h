#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
struct Collision;
}

/// The passenger ships fire back. Their guns aim where the player's boat is, not where it will be, so a boat that
/// keeps moving is seldom hit and one that sits still is hit every time.
namespace game {
using namespace engine;

/// On an enemy ship: while it sails and the player's boat is in range, it fires a shell at the boat every so often.
class ShipGun final : public Behaviour {
 public:
  struct Settings {
    float range = 150;      ///< Metres.
    float interval = 4;     ///< Seconds between shots.
    float first_delay = 6;  ///< Seconds before the first shot of the level.
    float flight_seconds = 2.4f;
    float spread = 2;  ///< Metres of scatter about the aiming point.
  };

  void on_start() override { reload_left_ = settings.first_delay; }
  void on_update() override;

  ObjectRef target;  ///< The player's boat.
  ObjectRef muzzle;
  std::string shell;  ///< The template of a shell, which has a Rigidbody and an EnemyShell.
  std::string flash;  ///< Made at the muzzle; empty for none.
  Settings settings;

 private:
  float reload_left_ = 0;
};

/// On an enemy shell: a hit on the player's boat takes health off it; the sea takes the shell away.
class EnemyShell final : public Behaviour {
 public:
  static constexpr float lifetime = 6;

  void on_start() override { object().destroy(lifetime); }
  void on_update() override;
  void on_collision_enter(const Collision& hit) override;

  std::string Splash;     ///< The template made where it falls into the sea, or is lost on other craft.
  std::string Explosion;  ///< Made where it strikes the boat.
  float sea_level = 0;

 private:
  void splash();
  bool spent_ = false;
};

/// On the player's boat in a battle: its health, shown on `bar`. When it runs out the battle is lost through
/// `shiphealth::gameover()` of `battle`; Continue puts the player back in the fight with the boat whole.
class PlayerHull final : public Behaviour {
 public:
  static constexpr float empty_below = 1e-3f;

  void on_update() override;
  void take_hit();

  float hit_damage = 0.2f;
  ObjectRef bar;     ///< Has an Image.
  ObjectRef battle;  ///< Has the shiphealth whose gameover() loses the level.

 private:
  bool lost_ = false;
};

}  // namespace game
