/*
 * Turns a share of time into a share of the way. eased() settles the two ends itself and otherwise
 * picks a base curve, used as it is or mirrored by out() or in_out().
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace engine {
namespace {

// Each curve is written once, in its "in" form; the "out" and "in-out" forms are mirrored from it.
float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
float sine(float t) { return 1 - std::cos(t * pi / 2); }
float expo(float t) { return std::exp2(10 * (t - 1)); }
// Runs backwards first: it is negative up to t of about 0.63, and near -0.1 at 0.42.
float back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float elastic(float t) { return expo(t) * std::cos((t - 1) * 2 * pi / 0.3f); }

// Finds the first arc that ends beyond x. For t = 0.2, x is 2.2, which lies in the third arc: 1 -
// (0.0025 + 0.9375) = 0.06. As x stays below 2.75, the last arc, ending at 3, always stops the
// search.
float bounce(float t) {
  struct Arc {
    float end, centre, depth;
  };
  constexpr Arc arcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
  const float x = (1 - t) * 2.75f;
  const Arc* arc = arcs;
  while (x >= arc->end) ++arc;
  return 1 - (quad(x - arc->centre) + arc->depth);
}

// Mirrors time and value: cubic at 0.25 gives 1 - 0.75³, about 0.578.
float out(float (*curve)(float), float t) { return 1 - curve(1 - t); }
float in_out(float (*curve)(float), float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

}  // namespace

float eased(Ease ease, float t) {
  // Needed for exact ends, as some curves miss them: expo(0) is 2 to the power -10, not 0.
  if (t <= 0 || t >= 1) return clamp01(t);
  // clang-format off
  switch (ease) {
    case Ease::linear: return t;
    case Ease::easeInQuad: return quad(t);
    case Ease::easeOutQuad: return out(quad, t);
    case Ease::easeInOutQuad: return in_out(quad, t);
    case Ease::easeInCubic: return cubic(t);
    case Ease::easeOutCubic: return out(cubic, t);
    case Ease::easeInOutCubic: return in_out(cubic, t);
    case Ease::easeInOutSine: return in_out(sine, t);
    case Ease::easeOutExpo: return out(expo, t);
    case Ease::easeOutBack: return out(back, t);
    case Ease::easeInBounce: return bounce(t);
    case Ease::easeOutBounce: return out(bounce, t);
    case Ease::easeInOutBounce: return in_out(bounce, t);
    case Ease::easeInElastic: return elastic(t);
    case Ease::easeOutElastic: return out(elastic, t);
  }
  // clang-format on
  return t;
}

}  // namespace engine
