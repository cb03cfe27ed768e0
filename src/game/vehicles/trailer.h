#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"
#include "game/core/level_steps.h"

namespace game {
using namespace engine;

/// On a cart that a BallJoint ties to a vehicle: carries it on two sprung wheels that roll freely along and grip
/// sideways, keeps it upright, and puts it back behind the vehicle when the two have been parted, as when the vehicle
/// is put back on the road.
class Trailer final : public Behaviour {
 public:
  struct Settings {
    float axle = -0.2f;  ///< Along the cart's Z axis, in metres.
    float track = 1.3f;
    float rolling = 0.4f;      ///< Metres a second lost each second.
    float sideways_grip = 25;  ///< Metres a second, each second.
    float spring_rate = 11;    ///< Radians a second.
    float parted = 2.5f;       ///< Metres between the hitch's two points beyond which it is put back.
  };

  explicit Trailer(const Settings& settings) : settings(settings) {}
  Trailer() = default;

  void on_create() override;
  void on_physics_step() override;

  /// Puts it behind the vehicle, hitched and at rest.
  void put_back();
  int put_backs() const { return put_backs_; }

  Settings settings;

 private:
  void carry(float seconds);
  void grip(float seconds);
  void keep_upright(float seconds);

  Ref<Rigidbody> body_;
  int wheels_on_ground_ = 0;
  int put_backs_ = 0;
};

/// On the quad bike: offers the hitch button while it is at the cart, and hitches it when that is pressed. The hitch
/// wins the level, through the controloff on "GamePlay".
class joint final : public Behaviour {
 public:
  /// Where the quad bike is left once hitched, within its parent.
  static constexpr LocalPose hitched_pose{{1287.567f, 703.8f, -385.447f}, 178.8f};

  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

  void joing();

  ObjectRef jointbtn, cart, cart1, quadbike;
};

/// On a vehicle: at the "joint" volume it stands still for a moment while the view changes to the towing one.
class jointed final : public Behaviour {
 public:
  static constexpr float shown_brake_scale = 0.8f;

  void on_trigger_stay(Collider& other) override;

  void wait();

  ObjectRef player, plane, plan1, cam1, coll, indicate, map, mapioc, brake, brake1;
};

}  // namespace game
