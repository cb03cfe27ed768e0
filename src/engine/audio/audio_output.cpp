/*
 * Makes the playing sources heard through OpenAL with a fixed set of voices. Each update ranks the
 * sources by gain and keeps the loudest; Device then frees the voices whose source dropped out and
 * lets the others follow theirs. Voices remember which sound and which play() they began, so a
 * sound is started once and then only adjusted. Nothing is reported back to the sources.
 */
#include "engine/audio/audio_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr size_t voice_count = 24;

struct Audible {
  AudioSource* source;
  float gain;
};

// Falls off with the square of nearness: at half the range a source has a quarter of its volume.
// Without a range or a main camera, distance plays no part.
float gain_of(const AudioSource& source, Ref<Camera> ears) {
  if (source.range <= 0 || !ears) return source.volume;
  const float nearness =
      fraction_between(source.range, 0, glm::distance(source.object().position(), ears->object().position()));
  return source.volume * nearness * nearness;
}

/// The loudest playing sources, as many as there are voices.
std::vector<Audible> audible_sources() {
  const Ref<Camera> ears = Camera::main();
  std::vector<Audible> audible;
  for (AudioSource* source : AudioSource::all()) {
    if (!source->is_playing() || !source->sound) continue;
    if (const float gain = gain_of(*source, ears); gain > 0) audible.push_back({source, gain});
  }
  // Stable, so that sources of equal gain keep their order and don't take turns at the cut-off.
  std::stable_sort(audible.begin(), audible.end(), [](Audible a, Audible b) { return a.gain > b.gain; });
  audible.resize(std::min(audible.size(), voice_count));
  return audible;
}

}  // namespace

// Owns the device and the context that it is given, along with the voices and buffers made in
// them.
class AudioOutput::Device {
 public:
  Device(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
    for (Voice& voice : voices_) alGenSources(1, &voice.id);
  }

  ~Device() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. The context must still be current for both, and the device can close only after its
    // context is gone.
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.id);
    for (const auto& entry : buffers_) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void play(const std::vector<Audible>& audible) {
    // Releasing comes first: then the voices in use all belong to audible sources, and as there
    // are no more of those than voices, voice_for() finds a free one for each newcomer. A source
    // that no longer exists matches nothing, so its voice is released too.
    for (Voice& voice : voices_) {
      const auto is_its_source = [&](Audible entry) { return entry.source == voice.source.get(); };
      if (voice.sound && std::none_of(audible.begin(), audible.end(), is_its_source)) release(voice);
    }
    for (const Audible& entry : audible) follow(voice_for(*entry.source), *entry.source, entry.gain);
  }

  void hold_all() {
    for (Voice& voice : voices_) hold(voice, true);
  }

 private:
  struct Voice {
    ALuint id = 0;
    Ref<AudioSource> source;
    const Sound* sound = nullptr;  ///< Null while the voice is free.
    int plays = 0;
  };

  /// The voice that has the source, or else a free one.
  Voice& voice_for(const AudioSource& source) {
    Voice* free = nullptr;
    for (Voice& voice : voices_) {
      if (voice.source.get() == &source) return voice;
      if (!voice.sound) free = &voice;
    }
    return *free;
  }

  void follow(Voice& voice, AudioSource& source, float gain) {
    alSourcef(voice.id, AL_GAIN, std::min(gain, 1.f));
    alSourcef(voice.id, AL_PITCH, std::max(source.pitch, 0.05f));
    alSourcei(voice.id, AL_LOOPING, source.loop);
    // A changed count means that play() was called again for the same sound. A sound that has
    // simply run out changes neither value and stays silent. The voice is stopped first because
    // OpenAL does not let a playing source change its buffer.
    if (voice.sound != source.sound.get() || voice.plays != source.plays()) {
      alSourceStop(voice.id);
      alSourcei(voice.id, AL_BUFFER, ALint(buffer_of(source.sound)));
      alSourcePlay(voice.id);
      voice = {voice.id, source, source.sound.get(), source.plays()};
    }
    // Comes after the start, so that a sound begun during a pause is held at once.
    hold(voice, source.is_held());
  }

  // Asks for the state first, since alSourcePlay() would restart a voice that is playing and
  // revive one that has finished.
  static void hold(const Voice& voice, bool held) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
    if (held && state == AL_PLAYING) alSourcePause(voice.id);
    if (!held && state == AL_PAUSED) alSourcePlay(voice.id);
  }

  static void release(Voice& voice) {
    alSourceStop(voice.id);
    voice.source = {};
    voice.sound = nullptr;
  }

  ALuint buffer_of(const SoundPtr& sound) {
    // A new entry is 0, which OpenAL never gives to a real buffer, so 0 means not yet made. The
    // key shares ownership of the sound, which keeps the plain pointer in Voice valid.
    ALuint& buffer = buffers_[sound];
    if (buffer) return buffer;
    std::vector<int16_t> samples;
    samples.reserve(sound->samples.size());
    for (const float sample : sound->samples) samples.push_back(int16_t(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * sizeof(int16_t)),
                 Sound::samples_per_second);
    return buffer;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::array<Voice, voice_count> voices_;
  std::map<SoundPtr, ALuint> buffers_;  ///< Kept for good: a game has few sounds, and makes each once.
};

AudioOutput::AudioOutput() {
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (context) {
    device_ = std::make_unique<Device>(device, context);
    return;
  }
  // No Device has taken the handle over when the context fails, so it is closed here.
  if (device) alcCloseDevice(device);
  debug_log("There is no sound device.");
}

// Defined here because unique_ptr needs the complete Device to delete it.
AudioOutput::~AudioOutput() = default;

void AudioOutput::update() {
  if (device_) device_->play(audible_sources());
}

void AudioOutput::suspend() {
  if (device_) device_->hold_all();
}

}  // namespace engine
