#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "game/core/game_manager.h"

namespace engine {
struct Collision;
}

/// The car arena's guns and missiles: what the player's car fires, and how a shot finds what it hits.
namespace game {
using namespace engine;

/// The arena's tables repeat over the level blocks 1..8, 9..16 and 17..24; levels 25 and above share one row,
/// which this gives as 0. Levels below 1 have no row either.
int arena_row(int level = current_level());

/// The tags of the four arena car slots.
inline constexpr std::string_view enemy_slot_tags[] = {"Enemy", "Enemy1", "Enemy2", "Enemy3"};
bool is_arena_car_tag(std::string_view tag);

/// What a shot can hurt. It is told once for each shot that strikes it.
class ShotTarget {
 public:
  virtual void struck_by(Object& shot) = 0;

 protected:
  ~ShotTarget() = default;
};

/// On a bullet or a missile. However fast it flies, it looks along the way that it went in each physics step, so that
/// it cannot pass through a car between two steps; what it meets first is struck, once. A shot that meets nothing
/// that it can hurt bursts there, and one that meets nothing at all is taken away after `lost_after` seconds, even if
/// it was homing.
class Shot final : public Behaviour {
 public:
  void on_start() override;
  void on_physics_step() override;
  void on_collision_enter(const Collision& hit) override;

  /// True the first time only: the shot is then spent, bursts and is removed.
  bool spend();
  bool spent() const { return spent_; }

  ObjectRef shooter;     ///< Its body is not struck.
  std::string burst;     ///< A template made where it strikes; none when empty.
  float lost_after = 6;  ///< Seconds.

 private:
  void strike(Object& struck);

  Vec3 last_{0};
  bool spent_ = false;
};

/// On the player's arena car, with a trigger volume ahead of it that finds enemy cars. The fire buttons call its
/// operations: a volley of two bullets, or a missile that homes on the locked car. A weapon with nothing left does
/// not fire, and no count goes below 0.
class ShootFromMouse final : public Behaviour {
 public:
  static constexpr float missile_push = 2000;  ///< Newtons for one force step, without a lock.
  static constexpr float straight_missile_life = 1.5f;
  static constexpr float homing_speed = 20;  ///< Metres and degrees a second.
  static constexpr float homing_life = 2;

  void on_update() override;
  void on_trigger_stay(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

  /// A volley: one shot.
  void SpawnProjectile();
  /// A volley that costs two shots.
  void shoot();
  /// Spends two shots and fires nothing; with one shot left, only when `ok`.
  void shootcount();
  /// A missile.
  void SpawnProjectile1();
  /// Lets go of the lock.
  void checking();

  std::string projectile, projectile1;  ///< Templates: the bullet, tagged "Bullet"; the missile, tagged "Missle".
  ObjectRef weapon;  ///< Projectiles leave with its local rotation: the car itself, on a level without a turn.
  ObjectRef spawnProjectilePosition, spawnProjectilePosition1;  ///< The two muzzles.
  ObjectRef spawnProjectilePosition2;                           ///< The missile's rail.
  float projectileVelocity = 0;                                 ///< Newtons for one force step into each bullet.
  float projectileLife = 1;                                     ///< Seconds.
  ObjectRef toop, cam;                                          ///< Their sounds play for a volley and for a missile.
  bool ok = false;
  ObjectRef proj;    ///< The missile launched last.
  ObjectRef enemys;  ///< The locked car.

 private:
  Object& launch(const std::string& name, Object& from, float push);
};

/// On a missile: where it lands on the floor, it leaves debris in its place.
class misspart final : public Behaviour {
 public:
  void on_collision_enter(const Collision& hit) override;

  std::string part;  ///< The debris template.
};

/// Moves `shot` toward `target` as a homing missile does in one frame, and has it removed `life` seconds later at
/// the latest.
void home_towards(Object& shot, const Object& target, float life);

}  // namespace game
