#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/time/clock.h"

namespace engine {

void AudioSource::play() {
  playing_ = is_live() && sound;
  seconds_played_ = 0;
  ++plays_;
}

bool AudioSource::is_held() const { return playing_ && audio_listener().pause && !ignores_listener_pause; }

void AudioSource::advance_all() {
  for (AudioSource* source : all()) {
    if (!source->playing_ || source->loop || source->is_held()) continue;
    // Checked before it advances, so that the shortest sound is still playing when the frame that began it is heard.
    if (!source->sound || source->seconds_played_ >= source->sound->seconds()) source->stop();
    source->seconds_played_ += Clock::frame_seconds * source->pitch;
  }
}

}  // namespace engine
