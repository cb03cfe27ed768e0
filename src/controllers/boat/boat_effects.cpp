/*
 * Turns the boat's speed, throttle and contact with the water into particle rates and engine
 * sound, once a frame. The two factory functions give settings with a zero rate that do not play
 * at the start; the frame update then sets the rates and starts or stops the systems. A frame in
 * which no game time passes silences the engine and leaves the particles as they were.
 */
#include "controllers/boat/boat_effects.h"

#include "engine/time/clock.h"

namespace controllers {
namespace {

/// km/h: slower than this it leaves no wake, and only above the second does it throw spray.
constexpr float wake_from = 4, spray_from = 18;
constexpr Color foam{0.94f, 0.97f, 1, 0.75f};

}  // namespace

ParticleSettings BoatEffects::wake_of(float beam) {
  return {.rate = 0,
          .lifetime = 3.2f,
          .box = {beam * 0.7f, 0, 0.4f},
          .velocity = {0, 0, -0.6f},
          .scatter = 0.35f,
          .start_size = beam * 0.45f,
          .end_size = beam * 1.6f,
          .start_color = foam,
          .end_color = foam.with_alpha(0),
          .plays_at_start = false};
}

// Before scatter, a drop thrown up at 2.2 m/s against this gravity peaks after about 0.22 s, some
// 0.25 m up, and falls for the rest of its life.
ParticleSettings BoatEffects::spray_of(float beam) {
  return {.rate = 0,
          .lifetime = 0.7f,
          .box = {beam * 0.6f, 0.1f, 0.2f},
          .velocity = {0, 2.2f, -1.5f},
          .scatter = 1.2f,
          .acceleration = {0, -9.81f, 0},
          .start_size = 0.25f,
          .end_size = 0.6f,
          .start_color = colors::white.with_alpha(0.8f),
          .end_color = colors::white.with_alpha(0),
          .plays_at_start = false};
}

void BoatEffects::on_update() {
  const float seconds = game_clock().delta();
  if (seconds == 0) return engine_sound->stop();
  const float speed = boat_->speed(), top = boat_->settings.top_speed;
  const bool afloat = boat_->is_afloat();
  // Rates rise with speed; the particles are born spread over the frame, so the trail is unbroken.
  wake->settings.rate = afloat ? 40 * fraction_between(wake_from, top * 0.5f, speed) : 0;
  spray->settings.rate = afloat ? 90 * fraction_between(spray_from, top, speed) : 0;
  for (ParticleSystem* particles : {&*wake, &*spray}) {
    if (particles->settings.rate > 0) {
      particles->play();
    } else {
      particles->stop();
    }
  }
  // Checked after the particles, so a boat that is no longer live but still moves through the
  // water can keep its wake.
  if (!boat_->is_live()) return engine_sound->stop();
  if (!engine_sound->is_playing()) engine_sound->play();
  // Full throttle at a standstill gives 0.6, so by default the pitch heads for 0.8 + 1.1 * 0.6 =
  // 1.46.
  const float revs = std::max(fraction_between(0, top, speed), std::abs(boat_->input.throttle) * 0.6f);
  engine_sound->pitch = damp(engine_sound->pitch, glm::mix(idle_pitch, top_pitch, revs), 6, seconds);
  engine_sound->volume = damp(engine_sound->volume, boat_->input.throttle != 0 ? 1.f : 0.6f, 5, seconds);
}

}  // namespace controllers
