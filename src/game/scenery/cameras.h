#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// The camera button. Three presses give the follow camera's next mode, the second view, and the mode after that.
struct cameractive final : Behaviour {
  enum CameraSlot { follow_view, second_view };

  void camer();

  Slots cam;  ///< By CameraSlot.
  int i = 0;  ///< Presses so far in this round.
};

/// Sweeps its object around a target by a fixed step in each frame.
struct camermove final : Behaviour {
  void on_update() override;

  ObjectRef traget;
  float speed = 0;  ///< Metres a frame.
};

/// The same, with a step that it takes from the length of its first frame.
struct camermovementt final : Behaviour {
  void on_start() override;
  void on_update() override;

  ObjectRef target;
  float speed = 0;  ///< Metres a frame; set when it starts.
};

/// Keeps its object facing a target, and sweeps around it in game time.
struct lookat final : Behaviour {
  void on_update() override;

  ObjectRef target;
  float speed = 0;  ///< Metres a second.
};

/// Pulls a camera in close, for good, on entering a trigger tagged "change".
struct change final : Behaviour {
  void on_trigger_enter(Collider& other) override;

  ObjectRef cam1;
};

/// Shakes its object while `shootcheck` is set, and clears that soon after. Otherwise it holds the object unturned.
class CameraShake : public Behaviour {
 public:
  void on_update() override;
  void wait();

 protected:
  struct Style {
    float x_rate, z_rate;  ///< Radians a second.
    float seconds;
    std::string_view log_line{};
  };

  explicit CameraShake(const Style& style) : style_(style) {}

 private:
  Style style_;
};

struct cameffect final : CameraShake {
  cameffect() : CameraShake({.x_rate = 30, .z_rate = 20, .seconds = 0.25f}) {}
};
struct cannaeffect final : CameraShake {
  cannaeffect() : CameraShake({.x_rate = 6, .z_rate = 2, .seconds = 0.5f, .log_line = "odfodkf"}) {}
};

/// These mark cameras; they have no behaviour.
struct CamsHandler final : Behaviour {};
struct camfar final : Behaviour {};

}  // namespace game
