/*
 * Drives the player's body from the stick. Each physics step moves the level velocity towards
 * wanted_velocity(), takes the vertical one from follow_ground() and turns the object. Each frame
 * passes the pace to the Animator and puts back a walker that fell too low. attached() makes the
 * body that the steps rely on, so it has to come first.
 */
#include "controllers/character/walker.h"

#include "controllers/camera/follow_camera.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"

namespace controllers {
namespace {

constexpr float mass = 75;
constexpr float stick_dead_zone = 0.1f;
constexpr float running_share = 0.6f;  ///< Of the run speed.
constexpr float step_rate = 20;        ///< How fast it rises onto a kerb, per second.
constexpr float footing_spacing = 2;

Animator* find_animator(const Object& object) {
  Animator* found = object.try_get<Animator>();
  for (size_t i = 0; !found && i < object.children().size(); ++i) found = find_animator(object.child(i));
  return found;
}

}  // namespace

WalkerControls& walker_controls() {
  static WalkerControls controls;
  return controls;
}

void Walker::on_start() {
  animator_ = find_animator(object());
  // Both begin here, so a fall before any footing is recorded leads back to the start.
  footing_ = earlier_footing_ = object().position();
}

void Walker::on_physics_step() {
  if (body_->is_kinematic()) return;
  const float seconds = game_clock().physics_delta();
  const Vec3 wanted = wanted_velocity();
  Vec3 velocity = move_towards(flat(body_->velocity()), wanted, settings.acceleration * seconds);
  const std::optional<float> rise = follow_ground();
  velocity.y = rise.value_or(body_->velocity().y);
  // On the ground the vertical speed is follow_ground()'s alone, and gravity would pull against
  // it.
  body_->use_gravity = !rise;
  body_->set_velocity(velocity);

  const float heading = object().heading();
  const float turn = facing              ? turn_between(heading, *facing)
                     : wanted == Vec3{0} ? 0
                                         : turn_between(heading, heading_of(wanted));
  object().set_rotation(from_euler({0, heading + damp(0.f, turn, settings.turn_rate, seconds), 0}));
}

void Walker::on_update() {
  if (object().position().y < settings.lowest_height) {
    // The latest footing may lie right at the edge that it fell from, so it returns to the one
    // before.
    object().set_position(footing_ = earlier_footing_);
    body_->set_velocity(Vec3{0});
  }
  if (!animator_) return;
  const float pace = speed() / kmh_per_metre_a_second;
  animator_->set_float("Speed", pace);
  animator_->set_bool("Runing", pace > settings.run_speed * running_share);
}

void Walker::attached() {
  Behaviour::attached();
  body_ = object().add<Rigidbody>();
  body_->mass = mass;
  body_->frozen_rotation = glm::bvec3{true};
  // The capsule ends above the feet, which is what lets it pass over kerbs.
  const float length = settings.height - settings.step_height;
  object().add<CapsuleCollider>(settings.radius, length, y_axis * (settings.step_height + length / 2)).friction = 0;
  object().add<CameraSubject>(Framing::of_walker());
}

void Walker::liveness_changed() {
  if (is_live()) return;
  if (body_) body_->set_velocity(Vec3{0});
  if (!animator_) return;
  animator_->set_float("Speed", 0);
  animator_->set_bool("Runing", false);
}

Vec3 Walker::wanted_velocity() const {
  const Vec2 stick = walker_controls().stick;
  // The push counts from the dead zone: a stick at 0.55 gives (0.55 - 0.1) / 0.9 = 0.5, by default
  // 2.25 m/s.
  const float push = fraction_between(stick_dead_zone, 1, glm::length(stick));
  if (!player_control || push == 0) return Vec3{0};
  const Ref<Camera> camera = Camera::main();
  const float view = camera ? camera->object().heading() : 0;
  return direction_of(view + heading_of({stick.x, 0, stick.y})) * push * settings.run_speed;
}

// The ray starts at the waist, inside the walker's own capsule, hence the ignored body. It reaches
// step_height below the feet, so that stepping down a kerb does not count as being in the air.
std::optional<float> Walker::follow_ground() {
  const Vec3 feet = object().position();
  const float waist = settings.height / 2;
  const auto ground =
      raycast({feet + y_axis * waist, -y_axis}, waist + settings.step_height, {.ignored_body = body_.get()});
  if (!ground) return {};
  if (flat_distance(feet, footing_) > footing_spacing) earlier_footing_ = std::exchange(footing_, ground->point);
  // Ground 0.1 m above the feet gives 2 m/s upwards, and less as the gap closes.
  return (ground->point.y - feet.y) * step_rate;
}

}  // namespace controllers
