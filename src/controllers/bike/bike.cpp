#include "controllers/bike/bike.h"

#include "engine/physics/raycast.h"
#include "engine/time/clock.h"

namespace controllers {
namespace {

// Held upright against its roll, in radians a second, each second, for each radian and for each radian a second.
constexpr float upright_stiffness = 40, upright_damping = 12;
/// The model leans to the right for a positive roll of its Euler angles.
constexpr float lean_sign = -1;
/// Of the body's spin about its up axis, for a turn to the right.
constexpr float turn_sign = 1;

constexpr float thrown_upwards = 3.5f, thrown_forwards = 1.5f;  ///< Metres a second, beside the bike's own speed.
constexpr float tumbling_rate = 420;                            ///< Degrees a second.
constexpr float lying_height = 0.15f;                           ///< Of the rider's origin over the ground.

}  // namespace

void Bike::on_physics_step() {
  const float gear = shift ? bike_settings.shift_gear : 1;
  settings().top_speed = speed_limit * gear;
  settings().acceleration = power * BikeSettings::pull_per_power * gear * std::max(1.f, throttle);
  input = {.throttle = backward_throttle < 0 ? std::max(-1.f, backward_throttle) : clamp01(throttle),
           .steer = std::clamp(steering, -1.f, 1.f)};
  Car::on_physics_step();
  hold_upright(game_clock().physics_delta());
}

void Bike::on_update() {
  const float seconds = game_clock().delta();
  if (seconds == 0) return;
  lean_into_turn(seconds);
  if (thrown_) tumble(seconds);
}

void Bike::hold_upright(float seconds) {
  Rigidbody& body = object().get<Rigidbody>();
  if (body.is_kinematic()) return;
  const Vec3 ahead = object().forward(), spin = body.angular_velocity();
  const float roll = glm::dot(glm::cross(object().up(), y_axis), ahead), rolling = glm::dot(spin, ahead);
  body.set_angular_velocity(spin + ahead * (roll * upright_stiffness - rolling * upright_damping) * seconds);
}

void Bike::lean_into_turn(float seconds) {
  // From the body's spin rather than from its heading, so that a rider who sets the heading outright does not jerk it.
  const float turn = turn_sign * glm::dot(object().get<Rigidbody>().angular_velocity(), object().up());  // radians/s
  const float sideways_pull = chassis().forward_velocity() * turn;
  const float most = bike_settings.most_lean;
  const float wanted = std::clamp(glm::degrees(std::atan(sideways_pull / Rigidbody::gravity)), -most, most);
  lean_ += (wanted - lean_) * std::min(1.f, seconds / bike_settings.lean_seconds);
  if (model) model->set_local_euler({0, 0, lean_sign * lean_});
}

void Bike::throw_rider() {
  if (thrown_) return;
  thrown_ = true;
  landed_ = false;
  seat_ = rider->parent();
  seat_position_ = rider->local_position();
  seat_euler_ = rider->local_euler();
  tumbling_velocity_ =
      object().get<Rigidbody>().velocity() + y_axis * thrown_upwards + object().forward() * thrown_forwards;
  tumbling_axis_ = object().right();
  rider->set_parent({}, Space::world);
}

void Bike::seat_rider() {
  if (!thrown_) return;
  thrown_ = false;
  rider->set_parent(seat_);
  rider->set_local_position(seat_position_);
  rider->set_local_euler(seat_euler_);
}

void Bike::tumble(float seconds) {
  if (landed_) return;
  Object& figure = *rider;
  tumbling_velocity_.y -= Rigidbody::gravity * seconds;
  const Vec3 step = tumbling_velocity_ * seconds;
  const float reach = glm::length(step) + lying_height;
  const auto ground = raycast({figure.position() + y_axis * lying_height, glm::normalize(step + y_axis * 1e-4f)},
                              reach + lying_height, {.ignored_body = &object().get<Rigidbody>()});
  if (ground && tumbling_velocity_.y < 0) {
    landed_ = true;
    figure.set_position(ground->point + ground->normal * lying_height);
    const Vec3 travel = flat(tumbling_velocity_);
    figure.set_rotation(from_euler({90, glm::length(travel) > 0.1f ? heading_of(travel) : object().heading(), 0}));
    return;
  }
  figure.set_position(figure.position() + step);
  figure.set_rotation(glm::angleAxis(glm::radians(tumbling_rate * seconds), tumbling_axis_) * figure.rotation());
}

}  // namespace controllers
