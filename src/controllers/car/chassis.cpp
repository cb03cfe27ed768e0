/*
 * Each physics step turns the steering, holds the car up on four springs and then changes its
 * velocity along the ground as tyres would. The springs come first because they count the grounded
 * wheels, which decide how much grip there is and whether the car is levelled. Collision callbacks
 * leave a wall's normal and restart a timer, and for a short while after that the grip step slides
 * and turns the car along the wall. Driving and turning work on velocities directly, while the
 * springs give impulses.
 */
#include "controllers/car/chassis.h"

#include "engine/physics/raycast.h"
#include "engine/time/clock.h"

namespace controllers {
namespace {

constexpr float ray_start_height = 0.6f;
constexpr float droop = 0.18f;
constexpr float spring_damping = 0.6f;  ///< Of critical.
/// A kerb lifts a corner no harder than this many times its weight.
constexpr float strongest_spring = 3.5f;
constexpr float steepest_ground = 0.5f;  ///< The least Y of its normal.

constexpr float sideways_grip = 30;  ///< Metres a second, each second.
constexpr float turning_grip = 9;    ///< Radians a second, each second.
constexpr float rolling = 0.3f;      ///< Metres a second; slower than this, either direction can be chosen.

// Seconds for which a touch still counts, which bridges short gaps between contacts.
constexpr float wall_memory = 0.15f;
/// The sine of the steepest angle at which a wall turns the car aside rather than stopping it.
constexpr float glancing_limit = 0.72f;
constexpr float glancing_rate = 2.5f;
/// Held up by a wall, it still steers as if it went this many metres a second, and so can work its nose free.
constexpr float scrabbling = 3;

}  // namespace

void Chassis::on_physics_step() {
  const float seconds = game_clock().physics_delta();
  seconds_since_wall_ += seconds;
  turn_steering(seconds);
  // Only the pedal counts here. On the ground, driven() sets it again and adds a throttle held
  // against the motion.
  braking_ = input.brake > 0;
  if (body_->is_kinematic()) return;

  const Vec3 normal = push_springs(seconds);
  if (wheels_on_ground_ > 0) grip(normal, seconds);
  if (wheels_on_ground_ <= 2) level_out(seconds);
}

float Chassis::forward_velocity() const { return body_ ? glm::dot(body_->velocity(), object().forward()) : 0; }

float Chassis::turning_radius_at(float velocity) const {
  // At a crawl the first term rules; at speed the second keeps the sideways pull below the
  // cornering limit. With the defaults, 10 m/s gives hypot(4.5, 8.33), about 9.5 m, and a pull of
  // about 10.6.
  return std::hypot(settings.turning_radius, velocity * velocity / settings.cornering);
}

float Chassis::wheel_lift(Vec3 local_position) const {
  // Blends left with right on each axle, then rear with front, so a point midway between all the
  // wheels gets the mean of the four lifts.
  const float across = fraction_between(-settings.track / 2, settings.track / 2, local_position.x);
  return glm::mix(glm::mix(lifts_[rear_left], lifts_[rear_right], across),
                  glm::mix(lifts_[front_left], lifts_[front_right], across),
                  fraction_between(settings.rear_axle, settings.front_axle, local_position.z));
}

void Chassis::turn_steering(float seconds) {
  const float wanted = std::clamp(input.steer, -1.f, 1.f);
  // The product is negative only while the steering moves back towards the centre. At 0.3 seconds
  // to full lock, going from one lock to the other takes 0.15 to the centre and 0.3 beyond it.
  const bool returning = (wanted - steering_) * steering_ < 0;
  steering_ = move_towards(steering_, wanted, (returning ? 2 : 1) * seconds / settings.steering_seconds);
}

Vec3 Chassis::push_springs(float seconds) {
  Rigidbody& body = *body_;
  const Vec3 up = object().up(), centre = object().to_world(body.centre_of_mass);
  const float rate = settings.spring_rate;
  // Each axle carries the share of the weight that keeps the car level.
  const float front_share = fraction_between(settings.rear_axle, settings.front_axle, body.centre_of_mass.z);
  std::array<Ray, corners> rays;
  for (size_t corner = 0; corner < corners; ++corner) {
    const bool front = corner >= front_left, right = corner % 2 == 1;
    const Vec3 mount = object().to_world(
        {settings.track * (right ? 0.5f : -0.5f), ray_start_height, front ? settings.front_axle : settings.rear_axle});
    rays[corner] = {mount, -up};
  }
  std::array<std::optional<RayHit>, corners> hits;
  raycast_each(rays, ray_start_height + droop, {.ignored_body = &body}, hits);

  Vec3 normals{0}, impulse{0}, angular_impulse{0};
  wheels_on_ground_ = 0;
  for (size_t corner = 0; corner < corners; ++corner) {
    const bool front = corner >= front_left;
    const Vec3 mount = rays[corner].origin;
    const auto& hit = hits[corner];
    const bool grounded = hit && hit->normal.y > steepest_ground;
    // Zero is the rest height: a hit at 0.5 m lifts the wheel by 0.1, and a wheel without ground
    // hangs at -0.18.
    lifts_[corner] = grounded ? ray_start_height - hit->distance : -droop;
    if (!grounded) continue;

    const float sinking = -glm::dot(body.velocity_at(hit->point), hit->normal);
    // An acceleration, not a force: at rest it just cancels gravity. With a rate of 12, a lift of
    // 0.05 m adds 144 * 0.05 = 7.2. The clamp below keeps a stretched spring from pulling the car
    // down.
    const float push = Rigidbody::gravity + rate * rate * lifts_[corner] + 2 * spring_damping * rate * sinking;
    const float load = body.mass * (front ? front_share : 1 - front_share) / 2;
    const Vec3 lift = hit->normal * std::clamp(push, 0.f, strongest_spring * Rigidbody::gravity) * load * seconds;
    impulse += lift;
    angular_impulse += glm::cross(mount - centre, lift);
    normals += hit->normal;
    ++wheels_on_ground_;
  }
  // Applied after the loop, so that every corner has measured the same velocity and their order
  // does not matter.
  body.add_impulse(impulse);
  body.add_angular_impulse(angular_impulse);
  return normalize_or(normals, up);
}

void Chassis::grip(Vec3 normal, float seconds) {
  Rigidbody& body = *body_;
  const Vec3 right = normalize_or(glm::cross(normal, object().forward()), object().right());
  const Vec3 ahead = glm::cross(right, normal);
  // One wheel on the ground gives half the grip; two or more give all of it.
  const float gripping_seconds = seconds * std::min(1.f, float(wheels_on_ground_) / 2);
  // The coming step's gravity is counted in, so that the car does not creep down a slope.
  const Vec3 velocity = body.velocity() - y_axis * Rigidbody::gravity * seconds;
  const float along = glm::dot(velocity, ahead), across = glm::dot(velocity, right);
  const float new_along = driven(along, gripping_seconds);

  const float turn = glm::dot(body.angular_velocity(), normal);
  // At a standstill the throttle stands in for the direction of travel, so that a car stopped
  // against a wall can still be turned along it.
  const float glance = glancing_turn(ahead * (std::abs(along) > rolling ? std::copysign(1.f, along) : input.throttle));
  const bool pushing = seconds_since_wall_ < wall_memory && input.throttle != 0 && !braking_;
  const float wheel_speed = pushing && std::abs(new_along) < scrabbling ? scrabbling * input.throttle : new_along;
  // Speed over radius is the rate of turn. A negative speed reverses it, as in a real car backing
  // up.
  const float steered = wheel_speed * steering_ / turning_radius_at(along);
  // Steering that agrees with the wall's turn adds to it; steering against it is dropped while the
  // car grazes.
  const float wanted_turn = glance == 0 ? steered : glance + (steered * glance > 0 ? steered : 0);
  const float new_turn = move_towards(turn, wanted_turn, turning_grip * gripping_seconds);

  // The rear axle does not slip, so the centre swings out ahead of it. Along a wall the tyres let go.
  const float swing = new_turn * (body.centre_of_mass.z - settings.rear_axle);
  const float hold = pushing || glance != 0 ? 0.08f : 1;
  const float new_across = move_towards(across, swing, sideways_grip * hold * gripping_seconds);

  // Only the differences are added, which leaves the motion along the normal to the springs.
  body.set_velocity(body.velocity() + ahead * (new_along - along) + right * (new_across - across));
  body.set_angular_velocity(body.angular_velocity() + normal * (new_turn - turn));
}

float Chassis::driven(float velocity, float seconds) {
  const float throttle = std::clamp(input.throttle, -1.f, 1.f);
  const bool opposed = throttle * velocity < 0 && std::abs(velocity) > rolling;
  const float brake = std::max(clamp01(input.brake), opposed ? std::abs(throttle) : 0);
  braking_ = brake > 0;
  if (braking_ || throttle == 0) {
    // Below the rolling speed the brake is full even with no pedal down, so the car comes to rest
    // instead of trickling on. Above it, half a pedal slows by the mean of 2.2 and 12, which is
    // 7.1.
    const float hold = std::abs(velocity) < rolling ? 1 : brake;
    return move_towards(velocity, 0.f, glm::mix(settings.coasting, settings.braking, hold) * seconds);
  }
  const float limit = (throttle > 0 ? settings.top_speed : settings.reverse_speed) / kmh_per_metre_a_second;
  const float share = std::abs(velocity) / limit;
  // At half the top speed 0.75 of the pull is left. The floor of 0.2 lets the car actually reach
  // its limit; beyond the limit it slows by coasting even under throttle.
  const float pull = settings.acceleration * std::abs(throttle) * std::max(0.2f, 1 - share * share);
  return move_towards(velocity, std::copysign(limit, throttle), (share > 1 ? settings.coasting : pull) * seconds);
}

float Chassis::glancing_turn(Vec3 travel) const {
  const float into = -glm::dot(travel, wall_normal_);
  if (seconds_since_wall_ > wall_memory || into < 0.01f || into > glancing_limit) return 0;
  // Full strength from 6 m/s, half at 3, and never under 0.3, so that a slow car still comes
  // round.
  const float pace = std::clamp(glm::length(body_->velocity()) / 6, 0.3f, 1.f);
  // The sign swings the leading end away from the wall, whether the car goes forwards or
  // backwards.
  return std::copysign(into * glancing_rate * pace, glm::cross(travel, wall_normal_).y);
}

void Chassis::level_out(float seconds) {
  constexpr float stiffness = 10, damping = 3;
  const Vec3 up = object().up(), spin = body_->angular_velocity();
  // Tipped by more than 60 degrees, the car is left to lie as it fell.
  if (up.y < steepest_ground) return;
  // The cross product is the axis that brings the car upright, as long as the sine of its tilt: 30
  // degrees gives 5 radians a second, each second. Turning about the vertical is not damped.
  body_->set_angular_velocity(spin + (glm::cross(up, y_axis) * stiffness - flat(spin) * damping) * seconds);
}

void Chassis::note_wall(const Collision& collision) {
  const Rigidbody* other = collision.collider.body();
  // A movable body under a quarter of the car's mass is knocked aside and does not count as a
  // wall.
  const bool gives_way = other && !other->is_kinematic() && other->mass < body_->mass / 4;
  const Vec3 normal = collision.points.front().normal;
  // Floors and ceilings are left out, which also ensures that the normal has a level part to
  // normalise below.
  if (gives_way || std::abs(normal.y) > steepest_ground) return;
  wall_normal_ = glm::normalize(flat(normal));
  seconds_since_wall_ = 0;
}

}  // namespace controllers
