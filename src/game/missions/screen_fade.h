#pragma once

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// Base of the components that change vehicle, camera or controls behind a dark screen.
class FadingBehaviour : public Behaviour {
 public:
  struct Fade {
    float step = 0.4f;  ///< Of opacity.
    float out_interval = 0.05f, hold = 0.2f, in_interval = 0.05f;
    bool pauses_sound = false;
  };

  /// Darkens the screen, hands over, and clears the screen again.
  void fadeOut() { start_routine(fade()); }

  ObjectRef fadeImg;  ///< Has a full-screen Image.
  /// The opacity on the way out and on the way in. Only the first fade of a level to end resets them, so a
  /// component's later fades take one step each way.
  float tranparancy = 0, tranparancy1 = 1;

 protected:
  explicit FadingBehaviour(Fade fade) : fade_(fade) {}

  /// Fades unless the level has been won or lost. A pause puts it off until Resume.
  void fade_unless_level_is_over();

  /// While the screen is dark.
  virtual void hand_over() = 0;
  /// At the end of the level's first fade, whichever component's that is.
  virtual void first_fade_ended() {}
  virtual void fade_ended() {}

 private:
  Routine fade();

  Fade fade_;
};

}  // namespace game
