#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/audio/audio_source.h"

namespace content::sounds {

/// One cycle of a wave.
class Timbre {
 public:
  /// The strength of each harmonic, from the fundamental up.
  Timbre(std::initializer_list<float> harmonics);

  /// `phase` counts cycles from 0 up.
  float at(double phase) const;

 private:
  static constexpr size_t steps = 256;

  std::array<float, steps + 1> wave_{};
};

/// How a note swells and dies away. Times are seconds.
struct Envelope {
  float attack = 0.004f;
  float release = 0.02f;
  float half_life = 0;  ///< Above 0 the note fades like something struck.
};

struct Note {
  float start = 0, seconds = 0;
  float hertz = 440;
  float glide = 1;  ///< The pitch at its end, as a multiple of `hertz`.
  float gain = 1;
  Envelope envelope{};
};

struct Noise {
  float start = 0, seconds = 0;
  float low_hertz = 0, high_hertz = 4000;  ///< The band that it fills.
  float gain = 1;
  Envelope envelope{};
};

/// The pitch of a key, in semitones above middle C.
float hertz_of(int semitones);

/// Samples being mixed. Whatever runs past the end comes round to the beginning, so loops have no seam.
class Track {
 public:
  explicit Track(float seconds);

  Track& add(const Timbre& timbre, const Note& note);
  Track& add(const Noise& noise);
  /// A tone that lasts throughout. Its pitch is rounded so that a whole number of cycles fits the track.
  Track& add_drone(const Timbre& timbre, float hertz, float gain);
  /// Noise that lasts throughout, between two pitches.
  Track& add_hiss(float low_hertz, float high_hertz, float gain);
  /// Makes all that has been mixed so far throb; `depth` is 0..1, and `hertz` is rounded like a drone's.
  Track& throb(float hertz, float depth);

  /// The finished sound, whose loudest sample is `peak`.
  engine::SoundPtr finish(float peak) const;

 private:
  double whole_cycles_step(float hertz) const;
  void mix(const std::vector<float>& voice, float start, float gain, const Envelope& envelope);

  std::vector<float> samples_;
};

}  // namespace content::sounds
