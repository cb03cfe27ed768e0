#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "game/core/game_manager.h"
#include "game/opponents/arena_weapons.h"

namespace engine {
struct Collision;
class Image;
}  // namespace engine

/// The arena's enemy cars: their damage and wrecks, the player's damage from them, and their missiles.
namespace game {
using namespace engine;

/// An arena car slot: its tag, the flag that a counted wreck sets, its wreck template, and how long a wreck left by
/// a car that ran off the "road" stays, in seconds.
struct ArenaSlot {
  std::string_view tag;
  bool GameManager::*flag;
  std::string_view wreck;
  float road_wreck_seconds;
};
inline constexpr ArenaSlot arena_slots[] = {{"Enemy", &GameManager::enemy1, "car1", 10},
                                            {"Enemy1", &GameManager::enemy2, "car2", 10},
                                            {"Enemy2", &GameManager::enemy3, "car3", 5},
                                            {"Enemy3", &GameManager::enemy4, "car4", 5}};
/// Every wreck of a counted kill stays this long.
inline constexpr float kill_wreck_seconds = 10;
/// The name of the object below which wrecks are put, 877 m below the floor, for the wreck's hold at local y 877.
inline constexpr std::string_view wreck_anchor = "WreckAnchor";

/// Damage, as shares of a full bar.
struct ArenaDamage {
  static constexpr float bullet = 0.35f, missile = 1, ram = 0.25f;
  static constexpr float rammed_player = 0.025f, enemy_missile = 0.15f;
  static constexpr float ramming_kmh = 10, moving_kmh = 5;  ///< The player's and an enemy's speed for a ram.
  /// Cars that touch again within this many seconds of a ram are still in the same ram: as they crumple and bounce,
  /// their contact begins several times.
  static constexpr float same_ram_seconds = 0.75f;
};

/// Tells the rams of one car against others apart from the bounces within one ram.
class RamMemory {
 public:
  /// True for a new ram of `other`.
  bool is_new(const Object& other);

 private:
  ObjectRef last_;
  double at_ = -1e9;
};

/// The health bar of an arena car: the Image on the first child of its child "Canvas".
Image& arena_bar(const Object& car);
/// Takes damage off a bar; it stays within 0..1.
void hurt(Image& bar, float damage);

/// Wrecks an arena car whose bar is empty and counts the kill, once for each slot until its flag is cleared: the
/// wreck takes its place for a while, with a burst of fire, and the missile lock is let go. True if it was counted.
bool wreck_if_empty(Object& car);

/// On each enemy car: hurt by the player's bullets, missiles and rams.
class playheal final : public Behaviour, public ShotTarget {
 public:
  void on_collision_enter(const Collision& hit) override;
  void struck_by(Object& shot) override;

  ObjectRef filling;  ///< The player's bar, "PlayerFilling", which is out of sight while a dialog shows.

 private:
  RamMemory rams_;
};

/// On the player's arena car, tagged "Player": hurt by enemy missiles and rams, and wrecks the enemy car that its own
/// ram empties.
class EnemHealth final : public Behaviour, public ShotTarget {
 public:
  void on_collision_enter(const Collision& hit) override;
  void struck_by(Object& shot) override;

  ObjectRef filling;  ///< The player's bar, "PlayerFilling".

 private:
  RamMemory rams_;
};

/// On each enemy car, with a trigger volume: a car that runs onto the "road" (the arena's fall-off edge) is wrecked
/// without a kill.
class aicount final : public Behaviour {
 public:
  void on_trigger_enter(Collider& other) override;
  void addobj1();

  bool check = false;
};

/// On each enemy car, with a trigger volume and a child "AiRocket": while the player is in range it arms a homing
/// missile, which flies 15 s later; it re-arms 20 s after a launch.
class aiweaponsystem final : public Behaviour {
 public:
  static constexpr float arming_seconds = 15, rearm_seconds = 20, homing_life = 3;
  static constexpr std::string_view missile_template = "Aimissile";

  void on_update() override;
  void on_trigger_stay(Collider& other) override;

  void wait();
  void ok();

  ObjectRef proj1;  ///< The missile in flight.
  ObjectRef player;
  bool check = false;
};

}  // namespace game
