#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"

namespace engine {

enum class Loop {
  once,
  loop,  ///< Each pass restarts from the start value.
  ping_pong,
};

/// A motion towards a target: `tween::move_to(*dialog, {.y = 0, .speed = 6, .ease = Ease::easeOutBack});`
struct Tween {
  std::optional<float> x{}, y{}, z{};  ///< The target. An axis that is not named keeps its value.
  float time = 1;                      ///< Game seconds for one pass, unless a speed is given.
  float speed = 0;                     ///< Units or degrees a second.
  float delay = 0;                     ///< Game seconds before the first pass, which takes its start value then.
  Ease ease = Ease::linear;
  Loop loop = Loop::once;
  Space space = Space::local;  ///< Scaling is always local.
  Message on_complete{};       ///< Sent at the end of each pass.

  /// The same tween with all three axes named.
  Tween to(Vec3 target) const {
    Tween tween = *this;
    tween.x = target.x;
    tween.y = target.y;
    tween.z = target.z;
    return tween;
  }
  bool operator==(const Tween&) const = default;
};

/// An object has one tween of each kind. A launch replaces it, starting from where the object then is, unless the two
/// are equal: then the launch is dropped. Tweens wait while their object is inactive.
namespace tween {

void move_to(Object& object, const Tween& tween);
/// Euler angles count whole turns: from 0 to 1080 is three turns.
void rotate_to(Object& object, const Tween& tween);
void scale_to(Object& object, const Tween& tween);

/// These three act on all tweens that the object has now.
void pause(Object& object);
void resume(Object& object);
void stop(Object& object);

/// Called by the engine once in each frame.
void advance_all(float seconds);

}  // namespace tween
}  // namespace engine
