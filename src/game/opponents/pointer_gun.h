#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// A gun that aims where the finger (or the mouse) touches the view, away from any control, and fires one
/// projectile for each press there. While the secondary button (the desktop's right mouse button) is held, the main
/// camera zooms in.
class ShootFromMouse1 final : public Behaviour {
 public:
  static constexpr float zoom_rate = 2;  ///< Shares of the way a second.

  void on_update() override;

  Vec3 mousePosition{0};   ///< Where it aims, in the world.
  std::string projectile;  ///< Template.
  ObjectRef weapon;        ///< Turns to face the aim.
  ObjectRef spawnProjectilePosition;
  float projectileVelocity = 0;  ///< Newtons for one force step.
  float projectileLife = 2;      ///< Seconds.
  std::string smokeParticles;    ///< Template made at the muzzle.
  bool lockControls = false;     ///< Stops it, and brings the gun back to rest.
  /// The main camera's field of view while zoomed and otherwise, in degrees.
  float zoomed_view = 55, normal_view = 90;

  /// The presses that it took, for whoever wants to count them.
  int shots() const { return shots_; }

 private:
  /// True when a finger came down on the view in this frame; it aims at it.
  bool UpdateMouse();
  void WeaponControl(bool pressed);
  void SpawnProjectile();
  void ZoomToggle();

  int shots_ = 0;
};

}  // namespace game
