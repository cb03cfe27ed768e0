#pragma once

#include <memory>

namespace engine {
namespace physics {
class World;
}

/// The engine's handle on the simulation, which keeps Bullet's headers inside this folder.
class Physics {
 public:
  Physics();
  ~Physics();

  /// Takes in new and moved colliders. Call it after the frame's starts, also at time scale 0.
  void begin_frame();
  /// Moves the bodies, then reports the contacts.
  void step(float seconds);

 private:
  std::unique_ptr<physics::World> world_;
};

}  // namespace engine
