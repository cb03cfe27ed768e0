/*
 * Makes the sounds of vehicles: engine loops, horns, and short effects such as the door and the
 * fuel pump. The engines share engine_loop and differ in four numbers; three of the horns share
 * two_tone_horn. Loops last one second and are played faster or slower to follow the revs, so
 * their parts must fit that second in whole cycles. Results are kept in local statics, built on
 * the first call and shared after that.
 */
#include "content/sounds/sounds.h"
#include "content/sounds/synthesis.h"

namespace content::sounds {
namespace {

// One engine's character. The firing rate also sets the uneven second tone and the throb, so
// changing it moves all three.
struct EngineVoice {
  float firings_per_second;
  float breath;        ///< The share of noise.
  float breath_hertz;  ///< Its highest pitch.
  float knock;         ///< How distinctly each firing is heard, 0..1.
};

/// The upper harmonics are strong because a phone's speaker plays nothing of the lowest ones.
SoundPtr engine_loop(const EngineVoice& voice) {
  const Timbre exhaust{0.7f, 1, 0.7f, 0.55f, 0.3f, 0.32f, 0.15f, 0.17f, 0.08f, 0.07f, 0.04f, 0.03f};
  // Just the odd harmonics sound. For the bus they belong to 23 Hz, and its third, 69, falls
  // between the main tone's 44 and 88, which roughens it.
  const Timbre uneven_cylinders{0.3f, 0, 0.5f, 0, 0.4f, 0, 0.3f, 0, 0.2f, 0, 0.1f};
  // In a track of one second, rates are rounded to whole hertz: the boat's throb of 58 / 4 = 14.5
  // becomes 15. The throb follows the three layers so that tone and breath pulse together.
  return Track(1)
      .add_drone(exhaust, voice.firings_per_second, 1)
      .add_drone(uneven_cylinders, voice.firings_per_second / 2 + 1, 0.35f)
      .add_hiss(120, voice.breath_hertz, voice.breath)
      .throb(voice.firings_per_second / 4, voice.knock)
      .finish(0.35f);
}

SoundPtr two_tone_horn(float low_hertz, float seconds) {
  constexpr float major_third = 1.26f;
  const Timbre reed{1, 0.7f, 0.55f, 0.3f, 0.18f, 0.08f, 0.04f};
  Track track(seconds);
  // Both tones start together and last the whole track: 147 Hz is joined by about 185.
  for (const float hertz : {low_hertz, low_hertz * major_third}) {
    // Without a half-life the note holds its level until the release.
    track.add(reed, {.seconds = seconds, .hertz = hertz, .envelope = {.attack = 0.025f, .release = 0.08f}});
  }
  return track.finish(0.55f);
}

}  // namespace

SoundPtr bus_engine() {
  static const SoundPtr sound =
      engine_loop({.firings_per_second = 44, .breath = 1.6f, .breath_hertz = 600, .knock = 0.35f});
  return sound;
}

SoundPtr car_engine() {
  static const SoundPtr sound =
      engine_loop({.firings_per_second = 64, .breath = 0.9f, .breath_hertz = 800, .knock = 0.15f});
  return sound;
}

SoundPtr rickshaw_engine() {
  // A knock of 0.85 lets the volume fall to 0.15 between beats, 18 times a second, the most broken
  // sound of the five engines.
  static const SoundPtr sound =
      engine_loop({.firings_per_second = 72, .breath = 2, .breath_hertz = 1200, .knock = 0.85f});
  return sound;
}

SoundPtr boat_engine() {
  static const SoundPtr sound =
      engine_loop({.firings_per_second = 58, .breath = 2.4f, .breath_hertz = 1600, .knock = 0.3f});
  return sound;
}

SoundPtr jet_ski_engine() {
  static const SoundPtr sound =
      engine_loop({.firings_per_second = 96, .breath = 2.2f, .breath_hertz = 2200, .knock = 0.2f});
  return sound;
}

SoundPtr ship_horn() {
  static const SoundPtr sound = two_tone_horn(147, 1.1f);
  return sound;
}

// Unrelated to the chime with parameters in interface_sounds.cpp, which is local to that file.
SoundPtr chime() {
  static const SoundPtr sound = [] {
    const Timbre bell{1, 0, 0.4f, 0, 0.2f, 0, 0.1f};
    const Envelope struck{.attack = 0.005f, .release = 0.1f, .half_life = 0.18f};
    // The second note is a fifth higher and ends at 0.69 seconds, just inside the track.
    return Track(0.7f)
        .add(bell, {.seconds = 0.6f, .hertz = 1047, .envelope = struck})
        .add(bell, {.start = 0.09f, .seconds = 0.6f, .hertz = 1568, .gain = 0.8f, .envelope = struck})
        .finish(0.5f);
  }();
  return sound;
}

SoundPtr bus_horn() {
  static const SoundPtr sound = two_tone_horn(233, 0.7f);
  return sound;
}

SoundPtr car_horn() {
  static const SoundPtr sound = two_tone_horn(392, 0.4f);
  return sound;
}

SoundPtr rickshaw_horn() {
  static const SoundPtr sound = [] {
    const Timbre bulb{1, 0.3f, 0.6f, 0.15f, 0.2f};
    const Envelope squeeze{.attack = 0.03f, .release = 0.06f};
    // Two squeezes with 0.05 seconds of silence between them, the second held longer. Each rises
    // from 500 to 560 Hz.
    return Track(0.45f)
        .add(bulb, {.seconds = 0.16f, .hertz = 500, .glide = 1.12f, .envelope = squeeze})
        .add(bulb, {.start = 0.21f, .seconds = 0.23f, .hertz = 500, .glide = 1.12f, .envelope = squeeze})
        .finish(0.45f);
  }();
  return sound;
}

SoundPtr bump() {
  static const SoundPtr sound =
      Track(0.3f)
          .add({1, 0.5f, 0.25f}, {.seconds = 0.3f, .hertz = 140, .glide = 0.4f, .envelope = {.half_life = 0.045f}})
          .add({.seconds = 0.2f, .low_hertz = 150, .high_hertz = 1100, .gain = 1.5f, .envelope = {.half_life = 0.03f}})
          .finish(0.7f);
  return sound;
}

SoundPtr door() {
  // The hiss takes the default upper limit of 4000 Hz. The thud begins at 0.5 seconds, under the
  // last of the hiss, as if the door closed on it.
  static const SoundPtr sound =
      Track(0.7f)
          .add({.seconds = 0.55f, .low_hertz = 1500, .envelope = {.attack = 0.03f, .release = 0.2f, .half_life = 0.2f}})
          .add({1, 0.4f},
               {.start = 0.5f, .seconds = 0.18f, .hertz = 170, .glide = 0.6f, .envelope = {.half_life = 0.03f}})
          .finish(0.4f);
  return sound;
}

SoundPtr refuel() {
  static const SoundPtr sound = [] {
    constexpr int glugs = 8;
    const Timbre bubble{1, 0.15f};
    Track track(1.1f);
    // With the lower limit left at 0 the rumble filter never moves, so nothing is taken from the
    // bottom of the band.
    track.add({.seconds = 1.1f, .high_hertz = 900, .gain = 0.3f, .envelope = {.attack = 0.1f, .release = 0.3f}});
    for (int glug = 0; glug < glugs; ++glug) {
      // Each glug is a semitone above the one before, from 262 to 392 Hz, like a vessel filling
      // up. The last ends at 0.975 seconds.
      track.add(bubble, {.start = 0.125f * float(glug),
                         .seconds = 0.1f,
                         .hertz = hertz_of(glug),
                         .glide = 1.8f,
                         .envelope = {.attack = 0.015f, .half_life = 0.04f}});
    }
    return track.finish(0.45f);
  }();
  return sound;
}

}  // namespace content::sounds
