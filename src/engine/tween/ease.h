#pragma once

namespace engine {

enum class Ease {
  linear,
  easeInQuad,
  easeOutQuad,
  easeInOutQuad,
  easeInCubic,
  easeOutCubic,
  easeInOutCubic,
  easeInOutSine,
  easeOutExpo,
  easeOutBack,
  easeInBounce,
  easeOutBounce,
  easeInOutBounce,
  easeInElastic,
  easeOutElastic,
};

/// How far along the way a motion is after the share `t` of its time: exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float t);

}  // namespace engine
