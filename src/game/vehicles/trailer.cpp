#include "game/vehicles/trailer.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/missions/hitch_win.h"

namespace game {
namespace {

constexpr float ray_start_height = 0.5f, droop = 0.2f;
constexpr float spring_damping = 0.7f;    ///< Of critical.
constexpr float strongest_spring = 3.5f;  ///< Times its weight: a kerb lifts a wheel no harder.
constexpr float steepest_ground = 0.5f;
constexpr float righting_rate = 6;  ///< Radians a second, each second, for each radian of lean.

}  // namespace

void Trailer::on_create() { body_ = object().get<Rigidbody>(); }

void Trailer::on_physics_step() {
  if (body_->is_kinematic()) return;
  const BallJoint& hitch = object().get<BallJoint>();
  const Vec3 towing_point = hitch.connected->to_world(hitch.connected_anchor);
  if (glm::distance(object().to_world(hitch.anchor), towing_point) > settings.parted) return put_back();

  const float seconds = game_clock().physics_delta();
  carry(seconds);
  if (wheels_on_ground_ > 0) grip(seconds);
  keep_upright(seconds);
}

void Trailer::put_back() {
  const BallJoint& hitch = object().get<BallJoint>();
  Object& vehicle = *hitch.connected;
  const float heading = vehicle.heading();
  object().set_local_euler({0, heading, 0});
  const Vec3 towing_point = vehicle.to_world(hitch.connected_anchor);
  object().set_position(towing_point - object().rotation() * hitch.anchor);
  body_->set_velocity(Vec3{0});
  body_->set_angular_velocity(Vec3{0});
  ++put_backs_;
}

void Trailer::carry(float seconds) {
  Rigidbody& body = *body_;
  const Vec3 up = object().up(), centre = object().to_world(body.centre_of_mass);
  const float rate = settings.spring_rate;
  Vec3 impulse{0}, angular_impulse{0};
  wheels_on_ground_ = 0;
  for (const float side : {-0.5f, 0.5f}) {
    const Vec3 mount = object().to_world({settings.track * side, ray_start_height, settings.axle});
    const auto hit = raycast({mount, -up}, ray_start_height + droop, {.ignored_body = &body});
    if (!hit || hit->normal.y < steepest_ground) continue;
    const float lift = ray_start_height - hit->distance;
    const float sinking = -glm::dot(body.velocity_at(hit->point), hit->normal);
    // The hitch carries the share of the weight ahead of the axle.
    const float push = Rigidbody::gravity * 0.6f + rate * rate * lift + 2 * spring_damping * rate * sinking;
    const Vec3 lifted =
        hit->normal * std::clamp(push, 0.f, strongest_spring * Rigidbody::gravity) * body.mass / 2.f * seconds;
    impulse += lifted;
    angular_impulse += glm::cross(mount - centre, lifted);
    ++wheels_on_ground_;
  }
  body.add_impulse(impulse);
  body.add_angular_impulse(angular_impulse);
}

void Trailer::grip(float seconds) {
  Rigidbody& body = *body_;
  // The wheels grip at the height of the centre of mass, as a car's do, so that no turn can tip the cart.
  const Vec3 axle = object().to_world({0, body.centre_of_mass.y, settings.axle});
  const Vec3 right = object().right(), ahead = object().forward();
  const Vec3 at_axle = body.velocity_at(axle);
  const float across = glm::dot(at_axle, right), along = glm::dot(at_axle, ahead);
  const float share = float(wheels_on_ground_) / 2;
  // The wheels do not slide sideways: take out the axle's sideways motion, as far as the grip allows in a step.
  const float held =
      std::clamp(across, -settings.sideways_grip * seconds * share, settings.sideways_grip * seconds * share);
  const float rolled = std::clamp(along, -settings.rolling * seconds, settings.rolling * seconds);
  body.add_impulse_at(-(right * held + ahead * rolled) * body.mass, axle);
}

void Trailer::keep_upright(float seconds) {
  Rigidbody& body = *body_;
  const Vec3 lean = glm::cross(object().up(), y_axis);  // Its axis, as long as the sine of the lean.
  const Vec3 spin = body.angular_velocity();
  const Vec3 ahead = object().forward();
  // Only rolling is corrected; pitching over a kerb is the hitch's to follow.
  const float roll = glm::dot(lean, ahead), roll_speed = glm::dot(spin, ahead);
  const float wanted = roll * righting_rate - roll_speed * 2 * std::sqrt(righting_rate);
  body.set_angular_velocity(spin + ahead * wanted * seconds);
}

void joint::on_trigger_enter(Collider& other) {
  if (other.tag() != "Joint") return;
  jointbtn->set_active(true);
  state().point = 2;
}

void joint::on_trigger_exit(Collider&) {
  state().point = 0;
  jointbtn->set_active(false);
}

void joint::joing() {
  state().point = 2;
  jointbtn->set_active(false);
  hitched_pose.put(*quadbike);
  find("GamePlay")->get<controloff>().off();
  cart->set_active(false);
  cart1->set_active(true);
}

void jointed::on_trigger_stay(Collider& other) {
  if (other.tag() != "joint") return;
  indicate->set_active(false);
  state().i = tilt_steering;
  hold_body(*player);
  cam1->set_active(false);
  plane->set_active(false);
  coll->set_active(false);
  plan1->set_active(true);
  brake->set_local_scale(0);
  brake1->set_local_scale(shown_brake_scale);
  call_after(1, &jointed::wait);
}

void jointed::wait() {
  map->set_active(true);
  mapioc->set_active(true);
  release_body(*player);
}

}  // namespace game
