/*
 * Makes the sounds of menus and results from two small recipes, chime for runs of struck notes and
 * blip for short clicks, with a noise whoosh for panels. Each public function builds its sound
 * once, on the first call, and returns that same one afterwards.
 */
#include "content/sounds/sounds.h"
#include "content/sounds/synthesis.h"

namespace content::sounds {
namespace {

/// Struck keys, one every `beat` seconds, and then a chord; all in semitones above middle C.
SoundPtr chime(std::initializer_list<int> keys, std::initializer_list<int> chord, float beat, float ring_seconds) {
  const Timbre bar{1, 0.25f, 0.06f, 0.1f};
  // Six half-lives fit into the ring, so a note is down to 1/64 when it ends.
  const Envelope struck{.half_life = ring_seconds / 6};
  // The chord starts after one beat for each key and then rings out: win() lasts 6 * 0.12 + 1 =
  // 1.72 seconds.
  Track track(beat * float(keys.size()) + ring_seconds);
  float start = 0;
  for (const int key : keys) {
    track.add(bar, {.start = start, .seconds = ring_seconds, .hertz = hertz_of(key), .envelope = struck});
    start += beat;
  }
  // The start no longer moves, so these notes sound together.
  for (const int key : chord) {
    track.add(bar, {.start = start, .seconds = ring_seconds, .hertz = hertz_of(key), .envelope = struck});
  }
  // A single closing note is kept quieter than a full chord.
  return track.finish(chord.size() > 1 ? 0.7f : 0.45f);
}

SoundPtr blip(float hertz, float glide, float seconds) {
  return Track(seconds)
      .add({1, 0.2f}, {.seconds = seconds, .hertz = hertz, .glide = glide, .envelope = {.half_life = seconds / 5}})
      .finish(0.4f);
}

}  // namespace

SoundPtr coin() {
  static const SoundPtr sound = chime({23}, {28}, 0.07f, 0.35f);
  return sound;
}

SoundPtr time_bonus() {
  static const SoundPtr sound = chime({14, 19, 23}, {26}, 0.07f, 0.45f);
  return sound;
}

SoundPtr win() {
  static const SoundPtr sound = chime({7, 12, 16, 19, 16, 19}, {12, 16, 19, 24}, 0.12f, 1);
  return sound;
}

SoundPtr lose() {
  // Negative keys lie below middle C: -5 is about 196 Hz.
  static const SoundPtr sound = chime({7, 6, 5}, {-5, 0, 3}, 0.26f, 1);
  return sound;
}

SoundPtr tick() {
  static const SoundPtr sound = blip(1250, 0.85f, 0.05f);
  return sound;
}

SoundPtr button() {
  static const SoundPtr sound = blip(480, 1.7f, 0.09f);
  return sound;
}

SoundPtr dialog() {
  // The higher band enters 0.08 seconds after the lower, which makes the whoosh rise; it ends
  // exactly with the track.
  static const SoundPtr sound =
      Track(0.36f)
          .add({.seconds = 0.26f, .low_hertz = 200, .high_hertz = 700, .envelope = {.attack = 0.1f, .release = 0.15f}})
          .add({.start = 0.08f,
                .seconds = 0.28f,
                .low_hertz = 700,
                .high_hertz = 1800,
                .envelope = {.attack = 0.1f, .release = 0.18f}})
          .finish(0.3f);
  return sound;
}

}  // namespace content::sounds
