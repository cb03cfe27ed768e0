#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace engine {
struct Collision;
class Image;
}  // namespace engine

/// Soldiers who patrol their paths among the containers and fire at the player on foot, and what the player's shots
/// and theirs do.
namespace game {
using namespace engine;

/// On the root of each soldier (tag "Enemy"), with its path follower, its Animation and the AudioSource of its gun:
/// patrols, and fights the player who comes near enough at one of a few differences of height, firing one bullet a
/// cycle. It holds the soldier's two hit counters.
class projectileShooter final : public Behaviour {
 public:
  /// A difference of height (the player's less the soldier's) within which it sees the player; both ends excluded.
  struct Band {
    float from, to;
  };
  static constexpr Band bands[] = {{-0.44f, -0.41f},   {-0.38f, -0.34f},   {-0.2f, -0.18f},   {-0.17f, -0.13f},
                                   {-0.085f, -0.081f}, {-0.038f, -0.035f}, {-0.017f, -0.014f}};
  static constexpr float reach = 25;          ///< Metres.
  static constexpr float bullet_speed = 100;  ///< Metres a second.
  static constexpr float trigger_seconds = 0.2f, rest_seconds = 2;

  /// Whether a soldier takes up the fight with a player this far off and this much higher.
  static bool sees(float distance, float height_difference);

  void on_start() override;
  void on_update() override;

  void StartShooting();
  void StopShooting();
  void FalseOnce();

  ObjectRef gun;       ///< Bullets leave here, along its forward axis.
  ObjectRef player;    ///< The player on foot.
  std::string bullet;  ///< The template of a bullet, which has a Shot and an EnemyHealth.
  std::string flash;   ///< Made at the gun as it fires; empty for none.
  ObjectRef Bloodimg;  ///< The HUD's blood flash.
  /// Above the player's origin, where the gun aims: its chest. A gun aimed at the feet would hit the ground.
  float aim_height = 1.2f;

  bool shooting = false;  ///< A bullet is due in the next frame.
  bool once = false;      ///< Engaged.
  bool ikVari = false;    ///< A fire cycle is running.
  ObjectRef projectile;   ///< The bullet fired last.
  float dist = 0, yposition = 0;
  int counter = 3;   ///< Hits of the first kind left before the killing one.
  int counter1 = 8;  ///< Hits of the second kind left before the killing one.

 private:
  void fire();
  void turn_to_player();
};

/// What strikes a soldier. On an object tagged "Boss" (the player's bullet), a collision with a soldier's body part
/// is a hit of the first kind, at the levels that count them; on a soldier's body part (tag "Enemy", a child of its
/// root) a trigger tagged "Action" that enters is a hit of the second kind. The hit that finds its counter at 0
/// kills the soldier and counts the kill.
class HealthPlayer final : public Behaviour {
 public:
  static constexpr int first_kind_levels[] = {3, 5, 6, 7, 10};
  static constexpr float first_kind_damage = 0.334f, second_kind_damage = 0.25f;
  static constexpr float removal_delay = 5;  ///< Seconds that a dead soldier lies.

  void on_collision_enter(const Collision& hit) override;
  void on_trigger_enter(Collider& other) override;

 private:
  static void kill(projectileShooter& soldier, Object& part);
};

/// The health bar over a soldier's head: the Image of the first child of its "Canvas".
Image& soldier_bar(const Object& soldier);

/// On a soldier's bullet: its hit on the player takes health off the player and the HUD's bar, and flashes the
/// blood image; the hit that empties the bar loses the level. The bar and the image are the HUD's objects
/// "Healthfilling" and "BloodImage", given by the scene since the HUD may be hidden behind a dialog.
class EnemyHealth final : public Behaviour {
 public:
  static constexpr float health_damage = 10, bar_damage = 0.1f;
  static constexpr float flash_seconds = 0.25f;
  /// Sums of tenths fall a hair short of 0.
  static constexpr float empty_below = 1e-3f;

  void on_collision_enter(const Collision& hit) override;

  void Blood();
  void wait();

  ObjectRef Healthfilling, Bloodimg;
};

/// On a walking figure on a path: it stops while the player is near, and walks on after.
class enemystop final : public Behaviour {
 public:
  static constexpr float halt_within = 2.5f;

  void on_update() override;

  Slots players;  ///< 0: the player.
  float zDist = 0;
};

/// The aiming button of the on-foot controls: it lowers the gun, so that the walker runs freely, and raises it
/// again, aiming always and strafing.
class weaponcount final : public Behaviour {
 public:
  void on_start() override { i = 1; }
  void down();

  ObjectRef player;  ///< Has the Shooter.
  int i = 1;         ///< What the next press does: 1 lowers the gun, 2 raises it.
};

}  // namespace game
