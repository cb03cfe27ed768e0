/*
 * Records each emission as a time, a place, a count and a run of serial numbers, and computes the
 * particles from those records on demand. Every particle's randomness is seeded by its serial, so
 * particles() finds the same particle again in each frame without storing it. on_late_update()
 * adds and retires the records.
 */
#include "engine/render/particles.h"

#include "engine/base/random.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

Vec3 point_in_unit_cube(Random& random) {
  // Braces evaluate from left to right, so a seed always yields the same x, y and z.
  return {random.between(-0.5f, 0.5f), random.between(-0.5f, 0.5f), random.between(-0.5f, 0.5f)};
}

}  // namespace

void ParticleSystem::play() {
  if (playing_) return;
  playing_ = true;
  played_seconds_ = 0;
}

void ParticleSystem::emit(int count) { note_emission(count, 0); }

std::vector<ParticleSystem::Particle> ParticleSystem::particles() const {
  std::vector<Particle> alive;
  for (const Emission& emission : emissions_) {
    const Vec3 origin = settings.world_space ? emission.position : object().position();
    const Quat rotation = settings.world_space ? emission.rotation : object().rotation();
    for (int i = 0; i < emission.count; ++i) {
      // Later indices are older: of 4 particles spread over 0.1 s, the last was born 0.075 s
      // before the emission's time.
      const float age =
          float(game_clock().now() - emission.time) + emission.spread_seconds * float(i) / float(emission.count);
      const float spent = age / settings.lifetime;
      if (spent >= 1) continue;
      // The order of the draws below is part of a particle's identity: place, direction, speed,
      // then size.
      Random random(emission.first_serial + uint32_t(i));
      const Vec3 birthplace = origin + rotation * (point_in_unit_cube(random) * settings.box);
      const Vec3 aside = normalize_or(point_in_unit_cube(random), y_axis);
      const Vec3 launch = rotation * settings.velocity + aside * random.between(0.3f, 1) * settings.scatter;
      alive.push_back({.position = birthplace + (launch + settings.acceleration * age / 2.f) * age,
                       .velocity = launch + settings.acceleration * age,
                       .size = glm::mix(settings.start_size, settings.end_size, spent) * random.between(0.75f, 1.25f),
                       .color = blend(settings.start_color, settings.end_color, spent)});
    }
  }
  return alive;
}

void ParticleSystem::on_late_update() {
  const Clock& clock = game_clock();
  while (!emissions_.empty() && clock.now() - emissions_.front().time > settings.lifetime) emissions_.pop_front();
  // While time stands still played_seconds_ would stay 0, and the burst would go off again in
  // every frame.
  if (!playing_ || clock.delta() == 0) return;

  if (played_seconds_ == 0) emit(settings.burst);
  played_seconds_ += clock.delta();
  // Fractions carry over: at 0.6 particles a frame, the first frame emits none and the second
  // emits 1 and keeps 0.2.
  owed_ += settings.rate * clock.delta();
  const int due = int(owed_);
  owed_ -= float(due);
  note_emission(due, clock.delta());
  if (settings.duration > 0 && played_seconds_ >= settings.duration) stop();
}

void ParticleSystem::activation_changed() {
  Behaviour::activation_changed();
  if (object().active()) return;
  // Done on deactivation, so that the next activation starts with empty air and, if it plays at
  // start, a new burst.
  clear();
  playing_ = settings.plays_at_start;
  played_seconds_ = 0;
}

void ParticleSystem::note_emission(int count, float spread_seconds) {
  if (count <= 0) return;
  emissions_.push_back(
      {game_clock().now(), spread_seconds, object().position(), object().rotation(), next_serial_, count});
  next_serial_ += uint32_t(count);
}

}  // namespace engine
