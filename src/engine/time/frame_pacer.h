#pragma once

#include <algorithm>

#include "engine/time/clock.h"

namespace engine {

/// Tells a shell how many frames to run so that the game keeps up with the wall clock.
class FramePacer {
 public:
  /// `now` is the wall clock in seconds. A slow display gets several frames for one picture.
  int frames_due(double now) {
    if (next_frame_ < 0 || now - next_frame_ > longest_catch_up) next_frame_ = now;
    int frames = 0;
    for (; next_frame_ <= now + display_jitter; next_frame_ += Clock::frame_seconds) ++frames;
    // Lock on to a display whose refresh falls close to the frame's time, so that pictures come evenly.
    const double early_by = next_frame_ - Clock::frame_seconds - now;
    if (frames == 1 && early_by > -display_jitter) next_frame_ -= early_by * 0.1;
    return frames;
  }
  double seconds_until_due(double now) const { return std::max(0.0, next_frame_ - now); }
  /// After a spell in the background: the time away is not caught up.
  void restart() { next_frame_ = -1; }

 private:
  static constexpr double display_jitter = 0.004;
  static constexpr double longest_catch_up = 0.5;

  double next_frame_ = -1;
};

}  // namespace engine
