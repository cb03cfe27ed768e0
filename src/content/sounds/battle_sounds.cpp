/*
 * Makes the sounds of combat by layering bands of noise with gliding tones on a Track. Each
 * function keeps its result in a local static, so the first call pays for the synthesis and later
 * ones return the same shared sound. Gains weigh the layers of one sound against each other; the
 * argument of finish alone sets how loud the whole becomes.
 */
#include "content/sounds/sounds.h"
#include "content/sounds/synthesis.h"

namespace content::sounds {

SoundPtr cannon_shot() {
  // The tone drops from 70 to 35 Hz under the noise, and the 0.06 second burst of high noise adds
  // the crack at the front.
  static const SoundPtr sound =
      Track(0.9f)
          .add({.seconds = 0.8f, .low_hertz = 40, .high_hertz = 900, .gain = 1.6f, .envelope = {.half_life = 0.09f}})
          .add({1, 0.6f, 0.3f}, {.seconds = 0.5f, .hertz = 70, .glide = 0.5f, .envelope = {.half_life = 0.08f}})
          .add(
              {.seconds = 0.06f, .low_hertz = 1500, .high_hertz = 5000, .gain = 0.7f, .envelope = {.half_life = 0.01f}})
          .finish(0.9f);
  return sound;
}

SoundPtr splash() {
  // The slower attack of 0.02 seconds lets the spray swell instead of cracking like a shot.
  static const SoundPtr sound =
      Track(0.8f)
          .add({.seconds = 0.7f,
                .low_hertz = 300,
                .high_hertz = 3500,
                .envelope = {.attack = 0.02f, .half_life = 0.14f}})
          .add({1, 0.3f},
               {.seconds = 0.2f, .hertz = 180, .glide = 0.6f, .gain = 0.6f, .envelope = {.half_life = 0.04f}})
          .finish(0.6f);
  return sound;
}

SoundPtr explosion() {
  // The brighter noise starts 0.12 seconds late, so it is heard as debris after the blast. It ends
  // at 1.12, within the track.
  static const SoundPtr sound =
      Track(1.6f)
          .add({.seconds = 1.5f, .low_hertz = 30, .high_hertz = 700, .gain = 1.8f, .envelope = {.half_life = 0.25f}})
          .add({1, 0.5f, 0.4f, 0.2f}, {.seconds = 0.9f, .hertz = 55, .glide = 0.45f, .envelope = {.half_life = 0.2f}})
          .add({.start = 0.12f,
                .seconds = 1,
                .low_hertz = 800,
                .high_hertz = 3000,
                .gain = 0.4f,
                .envelope = {.half_life = 0.2f}})
          .finish(1);
  return sound;
}

SoundPtr gun_shot() {
  // Two bursts 0.09 seconds apart. By then the first has been through 3.6 half-lives and is down
  // to about a twelfth, so the second stands out.
  static const SoundPtr sound =
      Track(0.3f)
          .add(
              {.seconds = 0.12f, .low_hertz = 200, .high_hertz = 4000, .gain = 1.2f, .envelope = {.half_life = 0.025f}})
          .add({.start = 0.09f,
                .seconds = 0.12f,
                .low_hertz = 200,
                .high_hertz = 4000,
                .gain = 1,
                .envelope = {.half_life = 0.025f}})
          .add({1, 0.4f}, {.seconds = 0.15f, .hertz = 110, .glide = 0.6f, .envelope = {.half_life = 0.03f}})
          .finish(0.7f);
  return sound;
}

SoundPtr missile_launch() {
  // A glide above 1 rises: 160 Hz ends at 288.
  static const SoundPtr sound =
      Track(1.1f)
          .add({.seconds = 1,
                .low_hertz = 500,
                .high_hertz = 2500,
                .gain = 0.9f,
                .envelope = {.attack = 0.08f, .half_life = 0.3f}})
          .add({1, 0.3f}, {.seconds = 0.6f, .hertz = 160, .glide = 1.8f, .gain = 0.5f, .envelope = {.half_life = 0.2f}})
          .finish(0.7f);
  return sound;
}

}  // namespace content::sounds
