/*
 * Plays silent sounds of one second and checks when each ends under pitch, looping, a listener's
 * pause and deactivation.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Audio : public EngineTest {
 protected:
  static AudioSource& play_one_second() {
    // The buffer holds one second's worth of samples, all zero, so the lengths below follow from
    // the pitch alone.
    const auto sound = std::make_shared<Sound>(Sound{std::vector<float>(Sound::samples_per_second)});
    AudioSource& source = spawn("Speaker").add<AudioSource>(sound);
    source.play();
    return source;
  }
};

TEST_F(Audio, ASoundLastsItsLengthOverItsPitchWhateverTheTimeScale) {
  AudioSource &plain = play_one_second(), &high = play_one_second(), &looping = play_one_second();
  high.pitch = 2;
  looping.loop = true;
  game_clock().set_time_scale(0);
  // With the time scale at 0 the sounds still run. After 0.9 s the plain one has 0.1 s left, while
  // the one at pitch 2 ended at 0.5 s.
  run_seconds(0.9f);
  EXPECT_TRUE(plain.is_playing());
  EXPECT_FALSE(high.is_playing());
  run_seconds(0.2f);
  EXPECT_FALSE(plain.is_playing());
  EXPECT_TRUE(looping.is_playing());
}

TEST_F(Audio, TheListenersPauseHoldsAllButTheSoundsThatIgnoreIt) {
  AudioSource &held = play_one_second(), &click = play_one_second();
  click.ignores_listener_pause = true;
  audio_listener().pause = true;
  run_seconds(2);
  EXPECT_TRUE(held.is_playing());
  EXPECT_FALSE(click.is_playing());
}

TEST_F(Audio, DeactivationStopsASoundForGood) {
  AudioSource& source = play_one_second();
  source.object().set_active(false);
  // Activating the object again doesn't resume the sound, so a caller has to play it anew.
  source.object().set_active(true);
  EXPECT_FALSE(source.is_playing());
}

}  // namespace
}  // namespace engine
