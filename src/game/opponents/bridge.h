#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Collider;
}

namespace game {
using namespace engine;

/// On a bridge whose children are its planks: once the player ("myCar") rides into its trigger volume, the planks
/// drop one after another, first child first. Each entry starts another collapse, so the planks fall faster.
class Bridg final : public Behaviour {
 public:
  static constexpr float plank_seconds = 0.35f;

  void on_start() override;
  void on_trigger_enter(Collider& other) override;
  /// Takes the warning away.
  void wait();

  std::vector<ObjectRef> BrigdePart;  ///< Planks still to fall; the last one is never struck off.
  float timer = plank_seconds;
  ObjectRef waring;

 private:
  Routine DestroyBridge();
};

}  // namespace game
