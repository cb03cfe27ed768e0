/*
 * Makes sounds by adding voices into a track's buffer of samples. Timbres are tables of one wave
 * cycle, read at a running phase; noise is random samples filtered to a band. Notes and bursts of
 * noise go through mix, which shapes them and wraps them round the end, while drones and hisses
 * span the buffer and are made to join at its ends. Order counts: throb acts on what is already
 * mixed, and finish sets the final level.
 */
#include "content/sounds/synthesis.h"

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace content::sounds {
namespace {

constexpr float rate = engine::Sound::samples_per_second;

size_t samples_in(float seconds) { return size_t(seconds * rate); }

// Carries its level from one sample to the next, so each stream needs a filter of its own.
class LowPass {
 public:
  explicit LowPass(float hertz) : follow_(1 - std::exp(-2 * engine::pi * hertz / rate)) {}

  float operator()(float sample) { return level_ += follow_ * (sample - level_); }

 private:
  float follow_;
  float level_ = 0;
};

/// Has a peak of 1, and ends as it begins.
std::vector<float> band_of_noise(size_t length, float low_hertz, float high_hertz) {
  // Seeded by the request itself, so the same length and band give the same noise.
  engine::Random random(length + uint64_t(high_hertz));
  std::vector<float> samples(length);
  for (float& sample : samples) sample = random.between(-1, 1);

  // Two passes cut what is above the band, and subtracting the rumble removes what is below it.
  LowPass first(high_hertz), second(high_hertz), rumble(low_hertz);
  const auto filter = [&](float sample) {
    const float soft = second(first(sample));
    return soft - rumble(soft);
  };
  constexpr size_t settling_samples = 1000;
  // Running the end of the noise through first leaves the filters as they will be after the last
  // sample, so the loop joins. It must precede the next loop, which overwrites the raw noise.
  for (size_t i = length - std::min(length, settling_samples); i < length; ++i) filter(samples[i]);
  float peak = 0;
  for (float& sample : samples) peak = std::max(peak, std::abs(sample = filter(sample)));
  for (float& sample : samples) sample /= peak;
  return samples;
}

}  // namespace

Timbre::Timbre(std::initializer_list<float> harmonics) {
  float number = 0;
  for (const float strength : harmonics) {
    ++number;
    // The extra entry at the end repeats the first, so at() may read one past step 255.
    for (size_t i = 0; i <= steps; ++i) wave_[i] += strength * std::sin(2 * engine::pi * number * float(i) / steps);
  }
}

float Timbre::at(double phase) const {
  const double position = phase * steps;
  const auto whole = int64_t(position);
  // A phase of 1.25 gives position 320 and so step 64, a quarter of the way through the cycle.
  const size_t step = size_t(whole) % steps;
  return glm::mix(wave_[step], wave_[step + 1], float(position - double(whole)));
}

float hertz_of(int semitones) { return 261.63f * std::exp2(float(semitones) / 12); }

Track::Track(float seconds) : samples_(samples_in(seconds)) {}

Track& Track::add(const Timbre& timbre, const Note& note) {
  std::vector<float> voice(samples_in(note.seconds));
  double phase = 0, step = note.hertz / rate;
  // The root that, multiplied in once for each sample, reaches `glide` at the end; the pitch thus
  // moves by equal intervals in equal times.
  const double bend = std::pow(double(note.glide), 1.0 / double(voice.size()));
  for (float& sample : voice) {
    sample = timbre.at(phase);
    phase += step *= bend;
  }
  mix(voice, note.start, note.gain, note.envelope);
  return *this;
}

Track& Track::add(const Noise& noise) {
  mix(band_of_noise(samples_in(noise.seconds), noise.low_hertz, noise.high_hertz), noise.start, noise.gain,
      noise.envelope);
  return *this;
}

Track& Track::add_drone(const Timbre& timbre, float hertz, float gain) {
  const double step = whole_cycles_step(hertz);
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] += gain * timbre.at(step * double(i));
  return *this;
}

Track& Track::add_hiss(float low_hertz, float high_hertz, float gain) {
  const std::vector<float> hiss = band_of_noise(samples_.size(), low_hertz, high_hertz);
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] += gain * hiss[i];
  return *this;
}

Track& Track::throb(float hertz, float depth) {
  const Timbre sine{1};
  const double step = whole_cycles_step(hertz);
  // The factor swings between 1 and 1 - depth, so it never amplifies.
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] *= 1 - depth * (1 - sine.at(step * double(i))) / 2;
  return *this;
}

engine::SoundPtr Track::finish(float peak) const {
  float loudest = 0;
  for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
  // Scales a copy, so the track itself stays as it was.
  engine::Sound sound{samples_};
  for (float& sample : sound.samples) sample *= peak / loudest;
  return std::make_shared<const engine::Sound>(std::move(sound));
}

double Track::whole_cycles_step(float hertz) const {
  const auto length = double(samples_.size());
  // At least one cycle: 0.1 Hz over 3 seconds is 0.3, which would round to none.
  return std::max(1.0, std::round(hertz * length / rate)) / length;
}

void Track::mix(const std::vector<float>& voice, float start, float gain, const Envelope& envelope) {
  const float fade = envelope.half_life > 0 ? std::exp2(-1 / (envelope.half_life * rate)) : 1;
  const float rise = 1 / (envelope.attack * rate), fall = 1 / (envelope.release * rate);
  size_t at = samples_in(start);
  for (size_t i = 0; i < voice.size(); ++i, ++at, gain *= fade) {
    if (at >= samples_.size()) at %= samples_.size();
    // The ramps start the voice from zero and bring it down at its end, which avoids clicks.
    samples_[at] += voice[i] * gain * std::min({1.f, float(i) * rise, float(voice.size() - i) * fall});
  }
}

}  // namespace content::sounds
