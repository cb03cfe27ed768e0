#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// On a car with a PathFollower: it waits while the player is close.
struct trafficdistance final : Behaviour {
  void on_update() override;

  ObjectRef player;
  float zDist = 0;  ///< Metres to the player.
};

/// Keeps the NavigationAgent of `car` heading for `truck`.
struct followcar final : Behaviour {
  void on_update() override;

  ObjectRef car, truck;
};

/// Keeps its own object's NavigationAgent heading for a target.
struct finding final : Behaviour {
  void on_update() override;

  ObjectRef target;
};

/// Sends a vehicle, found by its name, along its local Z again and again. It waits for one that is not there yet.
class RoadLoop : public Behaviour {
 public:
  void on_update() override;

 protected:
  struct Run {
    std::string_view vehicle;
    float to_z;
    float seconds;
  };

  explicit RoadLoop(const Run& run) : run_(run) {}

 private:
  Run run_;
};

struct carsmove1 final : RoadLoop {
  static constexpr float to_z = 460.5f;
  carsmove1() : RoadLoop({.vehicle = "Car_6", .to_z = to_z, .seconds = 15}) {}
};
struct carmove2 final : RoadLoop {
  static constexpr float to_z = 210;
  carmove2() : RoadLoop({.vehicle = "Car_7", .to_z = to_z, .seconds = 25}) {}
};
struct CYCLEMOVE final : RoadLoop {
  static constexpr float to_z = 208;
  CYCLEMOVE() : RoadLoop({.vehicle = "Model_Truck", .to_z = to_z, .seconds = 90}) {}
};

/// A parked car that shows its three bodies in turn.
class carbody final : public Behaviour {
 public:
  void on_start() override;
  void wait() { swap_bodies(0, 1, &carbody::wait1); }
  void wait1() { swap_bodies(1, 2, &carbody::wait2); }
  void wait2() { swap_bodies(2, 0, &carbody::wait); }

  Slots cars;  ///< The scene shows the first.

 private:
  void swap_bodies(int shown, int next, void (carbody::*then)());
};

/// Marks a rickshaw's wheel; it has no behaviour.
struct tuktukwhell final : Behaviour {};

}  // namespace game
