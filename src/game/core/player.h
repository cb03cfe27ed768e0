#pragma once

#include "engine/scene/action.h"

namespace game {
using namespace engine;

/// Whoever the player is at the moment: the target of the uppermost follow camera. Its object keeps to that
/// vehicle or walker, so other components can refer to one object through every hand-over.
class Player final : public Behaviour, public Listed<Player> {
 public:
  Player() : Listed(this) {}

  void on_start() override { follow(); }
  void on_update() override { follow(); }

  /// Empty until a follow camera has had a target.
  ObjectRef body() const { return body_; }
  bool is_driving() const { return driving_; }
  /// Driving something with a car controller, rather than a vehicle with controls of its own.
  bool is_in_a_car() const { return in_a_car_; }
  /// Riding a motorbike or a bicycle, which the bike pad drives.
  bool is_on_a_bike() const { return on_a_bike_; }
  /// Steering a boat, whose throttle is a lever of its own.
  bool is_at_the_helm() const { return at_the_helm_; }
  bool is_walking() const { return body_ && !driving_; }

  /// Raised when body() has changed.
  Event on_new_body;

 private:
  void follow();

  ObjectRef body_;
  bool driving_ = false, in_a_car_ = false, on_a_bike_ = false, at_the_helm_ = false;
};

}  // namespace game
