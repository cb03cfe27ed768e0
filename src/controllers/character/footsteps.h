#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"

namespace controllers {
using namespace engine;

/// Plays its object's AudioSource at each footfall of a clip, the left foot a little lower than the right.
class Footsteps final : public Behaviour {
 public:
  /// The cue that it listens for.
  static constexpr const char* footfall = "footfall";

  Footsteps() { listen(footfall, &Footsteps::step); }

 private:
  void step() {
    AudioSource& sound = object().get<AudioSource>();
    sound.pitch = sound.plays() % 2 == 0 ? 0.92f : 1.05f;
    sound.play();
  }
};

}  // namespace controllers
