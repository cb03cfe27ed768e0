/*
 * Makes a footstep and two long backgrounds, rain and town, whose ends must meet because they are
 * played as loops. Both lay a hiss over the full track and scatter short notes on it. The results
 * are built once, on the first call, and then shared.
 */
#include "content/sounds/sounds.h"
#include "content/sounds/synthesis.h"
#include "engine/base/random.h"

namespace content::sounds {

SoundPtr footstep() {
  static const SoundPtr sound =
      Track(0.1f)
          .add({.seconds = 0.1f, .low_hertz = 200, .high_hertz = 1300, .envelope = {.half_life = 0.015f}})
          .add({1}, {.seconds = 0.08f, .hertz = 150, .glide = 0.6f, .gain = 0.5f, .envelope = {.half_life = 0.015f}})
          .finish(0.25f);
  return sound;
}

SoundPtr rain() {
  static const SoundPtr sound = [] {
    constexpr float seconds = 3;
    constexpr int drops = 70;
    const Timbre drop{1};
    // The fixed seed gives the same rain on each run. The draws are made in the order written
    // below, so one more draw changes the drops after it.
    engine::Random random(3);
    Track track(seconds);
    track.add_hiss(500, 3200, 1);
    for (int i = 0; i < drops; ++i) {
      // A drop that starts at 2.99 seconds runs past the end, and its tail is mixed in at the
      // beginning.
      track.add(drop, {.start = random.between(0, seconds),
                       .seconds = 0.025f,
                       .hertz = random.between(1100, 2600),
                       .glide = 1.4f,
                       .gain = random.between(0.1f, 0.5f),
                       .envelope = {.attack = 0.001f, .half_life = 0.005f}});
    }
    return track.finish(0.22f);
  }();
  return sound;
}

SoundPtr town_ambience() {
  static const SoundPtr sound = [] {
    struct BirdCall {
      float start, hertz, glide;
      int chirps;
    };
    constexpr BirdCall calls[] = {
        {0.8f, 2500, 1.3f, 3}, {4.1f, 3300, 0.75f, 2}, {5.2f, 2100, 1.2f, 1}, {8.3f, 2900, 1.15f, 4}};
    const Timbre whistle{1};
    Track track(11);
    // The throb comes before the birds so that it sways the hiss alone. Its 0.2 Hz would be 2.2
    // cycles in 11 seconds and is rounded to 2.
    track.add_hiss(60, 380, 1).throb(0.2f, 0.4f);
    for (const BirdCall& call : calls) {
      for (int chirp = 0; chirp < call.chirps; ++chirp) {
        // Chirps last 0.08 seconds and start 0.14 apart, which leaves a short silence between
        // them.
        track.add(whistle, {.start = call.start + 0.14f * float(chirp),
                            .seconds = 0.08f,
                            .hertz = call.hertz,
                            .glide = call.glide,
                            .gain = 0.22f,
                            .envelope = {.attack = 0.02f, .release = 0.04f}});
      }
    }
    return track.finish(0.12f);
  }();
  return sound;
}

}  // namespace content::sounds
