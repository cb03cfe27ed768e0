/*
 * Shows the car's motion through its wheels, body, lights and sounds. The start-up step records
 * where the wheels sit, and each frame then poses the wheels and body from the chassis and
 * rigidbody before setting the engine's note and the lights. Collisions play a bump on their own
 * path, with a shared time limit between them.
 */
#include "controllers/car/car_effects.h"

#include "controllers/car/car_controller.h"
#include "engine/time/clock.h"

namespace controllers {
namespace {

constexpr float wheel_travel = 0.12f;
constexpr float widest_wheel_angle = 32;
constexpr float strongest_felt_pull = 12;
constexpr float quietest_bump = 1, loudest_bump = 9;  ///< Metres a second.
constexpr float seconds_between_bumps = 0.3f;

}  // namespace

void CarEffects::on_start() {
  car_ = object().get<Car>();
  body_ = object().get<Rigidbody>();
  // Taken before the wheels are moved, as the rest positions that lift is added to. The two lists
  // are indexed together, so `wheels` must be filled by now and not grow later.
  for (const Wheel& wheel : wheels) hubs_.push_back(wheel.object->local_position());
}

void CarEffects::on_update() {
  const float seconds = game_clock().delta();
  // Leaving here also keeps `lean` from dividing by zero seconds.
  if (seconds == 0) return engine_sound->stop();
  move_wheels(seconds);
  lean(seconds);
  sound_engine(seconds);
  brake_lights->set_active(car_->chassis().is_braking());
  reversing_lights->set_active(car_->input.throttle < 0);
}

void CarEffects::on_collision_enter(const Collision& collision) {
  // Only the speed along the contact normal counts, so a long scrape at high speed can stay
  // silent.
  const float impact = glm::dot(collision.relative_velocity, collision.points.front().normal);
  if (impact < quietest_bump || game_clock().now() < next_bump_) return;
  next_bump_ = game_clock().now() + seconds_between_bumps;
  bump_sound->volume = glm::mix(0.3f, 1.f, fraction_between(quietest_bump, loudest_bump, impact));
  bump_sound->play();
}

void CarEffects::move_wheels(float seconds) {
  const Chassis& chassis = car_->chassis();
  rolled_ += double(chassis.forward_velocity() * seconds);
  // The drawn angle shrinks as the turning circle widens: at four times the low-speed radius, full
  // steering shows 16 degrees instead of 32.
  const float angle = widest_wheel_angle * chassis.steering() *
                      std::sqrt(car_->turning_radius() / car_->turning_radius_at(car_->speed()));
  for (size_t i = 0; i < wheels.size(); ++i) {
    const Vec3 hub = hubs_[i];
    const float lift = std::clamp(chassis.wheel_lift(hub), -wheel_travel, wheel_travel);
    // The hub's height serves as the wheel's radius: at 0.3 m, about 1.88 m of travel is one turn.
    // It must not be zero. Wrapping in double precision keeps the angle exact after a long drive.
    const auto spin = float(std::fmod(glm::degrees(rolled_ / double(hub.y)), 360));
    wheels[i].object->set_local_position(hub + y_axis * lift);
    wheels[i].object->set_local_euler({spin, wheels[i].steers ? angle : 0, 0});
  }
}

void CarEffects::lean(float seconds) {
  const float velocity = car_->chassis().forward_velocity();
  // The exchange stores the new velocity and yields the old one, so braking gives a positive pull:
  // from 10 to 9.8 m/s in 0.02 s is 10.
  const Vec2 pull{(std::exchange(last_velocity_, velocity) - velocity) / seconds,
                  velocity * body_->angular_velocity().y};
  const Vec2 wanted = glm::clamp(pull, -strongest_felt_pull, strongest_felt_pull) * Vec2{settings.pitch, settings.roll};
  // A spring that is not quite damped, so the body rocks once as it settles.
  const float rate = settings.sway_rate, step = std::min(seconds, Clock::frame_seconds);
  // Critical damping would take twice this rate, so the spring overshoots. The step is capped
  // because a long frame could make it unstable.
  lean_velocity_ += ((wanted - lean_) * rate * rate - lean_velocity_ * rate) * step;
  lean_ += lean_velocity_ * step;
  leaning_body->set_local_euler({lean_.x, 0, lean_.y});
}

void CarEffects::sound_engine(float seconds) {
  const auto* driven = object().try_get<CarController>();
  // A car without a `CarController` counts as driven. One the player has left keeps its engine
  // running until it slows to 1 km/h.
  const bool running = car_->is_live() && (!driven || driven->player_control || car_->speed() > 1);
  if (!running) return engine_sound->stop();
  if (!engine_sound->is_playing()) engine_sound->play();
  const float pitch = glm::mix(settings.idle_pitch, settings.top_pitch, car_->revs());
  engine_sound->pitch = damp(engine_sound->pitch, pitch, 8, seconds);
  engine_sound->volume = damp(engine_sound->volume, car_->input.throttle != 0 ? 1.f : 0.65f, 5, seconds);
}

}  // namespace controllers
