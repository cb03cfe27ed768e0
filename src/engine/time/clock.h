#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/current.h"

namespace engine {

/// Logic runs in fixed frames, since many of the game's amounts are per frame. All times are seconds.
class Clock : public Current<Clock> {
 public:
  static constexpr int frames_per_second = 30;
  static constexpr float frame_seconds = 1.f / frames_per_second;
  static constexpr int physics_steps_per_frame = 2;

  /// The game time that this frame covers. A change of the time scale shows from the next frame.
  float delta() const { return delta_; }
  float physics_delta() const { return delta_ / physics_steps_per_frame; }
  /// Game time since launch.
  double now() const { return now_; }
  /// Time since launch that no time scale slows. It is counted in frames, so it repeats from run to run.
  double real_now() const { return double(frame_) / frames_per_second; }
  uint64_t frame() const { return frame_; }

  float time_scale() const { return time_scale_; }
  void set_time_scale(float scale) { time_scale_ = std::max(0.f, scale); }

  void begin_frame() {
    ++frame_;
    delta_ = frame_seconds * time_scale_;
    now_ += double(time_scale_) / frames_per_second;
  }

 private:
  uint64_t frame_ = 0;
  double now_ = 0;
  float delta_ = frame_seconds;
  float time_scale_ = 1;
};

inline Clock& game_clock() { return Clock::current(); }

/// Forgives the rounding that would make a wait of a whole number of frames one frame longer.
constexpr bool has_come(double due, double now) { return due <= now + 1e-5; }

}  // namespace engine
