#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Mono samples in -1..1.
struct Sound {
  static constexpr int samples_per_second = 22050;

  std::vector<float> samples;

  float seconds() const { return float(samples.size()) / samples_per_second; }
};
using SoundPtr = std::shared_ptr<const Sound>;

/// Plays a sound. It only keeps what should be heard, so the game runs the same with and without a sound device.
/// It stops when it is disabled or its object is deactivated.
class AudioSource final : public Component, public Listed<AudioSource> {
 public:
  explicit AudioSource(SoundPtr sound) : Listed(this), sound(std::move(sound)) {}

  /// From the beginning.
  void play();
  void stop() { playing_ = false; }
  bool is_playing() const { return playing_; }
  /// How often play() has been called.
  int plays() const { return plays_; }
  /// Playing, but held where it is by the listener's pause.
  bool is_held() const;

  /// Called by the engine: ends the sounds that have run their length. The time scale does not slow them.
  static void advance_all();

  SoundPtr sound;
  float volume = 1, pitch = 1;
  bool loop = false;
  /// Above 0 it fades with distance from the main camera and is silent beyond this many metres.
  float range = 0;
  /// For buttons and dialogs, which are heard while the game's sound is paused.
  bool ignores_listener_pause = false;

 private:
  void liveness_changed() override { playing_ = playing_ && is_live(); }

  bool playing_ = false;
  float seconds_played_ = 0;
  int plays_ = 0;
};

}  // namespace engine
