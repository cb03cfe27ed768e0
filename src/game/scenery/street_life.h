#pragma once

#include "controllers/paths/path_follower.h"
#include "game/core/player.h"

namespace game {

/// On a car of the traffic: sets the speed of its PathFollower so that it keeps its distance from the car in front
/// and waits for any of the player's vehicles, or the walker, in its way.
class GiveWay final : public Behaviour {
 public:
  /// `half_length` is the car's own, in metres.
  explicit GiveWay(float half_length) : half_length_(half_length) {}

  void on_start() override;
  void on_update() override;

  /// The next car on the same path, if there is one.
  Ref<controllers::PathFollower> leader;

 private:
  /// Metres of its path that are free.
  float clear_road() const;

  Ref<controllers::PathFollower> follower_;
  float half_length_, cruising_speed_ = 0;
  uint64_t turn_ = 0;
};

/// Marks a vehicle or a walker that traffic waits for and pedestrians step away from.
class RightOfWay final : public Component, public Listed<RightOfWay> {
 public:
  /// Its footprint: across and along, in metres.
  explicit RightOfWay(Vec2 size) : Listed(this), size(size) {}

  /// From a world point to the footprint, which is drawn out by the way that it will go in the next `seconds`.
  float distance_to(Vec3 point, float seconds) const;

  Vec2 size;
};

/// On the model of a pedestrian, below the object that walks: jumps out of the way of the player's vehicle.
class StepAside final : public Behaviour {
 public:
  explicit StepAside(Player& player) : player_(player) {}

  void on_update() override;

 private:
  Ref<Player> player_;
};

/// Switches the costly parts of distant things off: their models, animation and colliders.
class DetailNearPlayer final : public Behaviour {
 public:
  explicit DetailNearPlayer(Player& player) : player_(player) {}

  void on_update() override;

  /// `detail` is active while it is within `range` metres.
  void watch(Object& detail, float range) { watched_.push_back({detail, range}); }

 private:
  struct Watched {
    ObjectRef detail;
    float range;
  };

  Ref<Player> player_;
  std::vector<Watched> watched_;
  Vec3 last_position_{1e6f};
};

/// A coin, which is gone once a collector has touched it.
class Coin final : public Behaviour {
 public:
  void on_trigger_enter(Collider& other) override;

  Event on_taken;
};

}  // namespace game
