/*
 * Floats, drives and steers a boat by changing its rigid body's motion in each physics step.
 * float_hull goes first, since it measures the wetness and the water's slope that the later stages
 * use. drive then sets the speed, the turn and the planing share, and hold_upright tilts the hull
 * to suit all of these. The planing share also carries over to the next step, where it makes the
 * hull ride higher.
 */
#include "controllers/boat/boat.h"

#include "controllers/car/driver_controls.h"
#include "engine/render/sea_swell.h"
#include "engine/time/clock.h"

namespace controllers {
namespace {

/// The hull is felt for at its bow and stern, and at its two sides, this far out along its length and beam.
constexpr float reach_along = 0.35f, reach_across = 0.4f;
/// Of critical: the hull settles after a bounce or two.
constexpr float heave_damping = 0.6f;
/// Deeper than this many draughts, the water pushes no harder.
constexpr float deepest = 3;
/// Radians a second for each radian that it lies off the water's slope, and how fast its roll and pitch follow.
constexpr float righting = 5, righting_damping = 7;
constexpr float astern_below =
    -0.3f;  ///< Metres a second: slower than this it goes astern, and the rudder works backwards.

// Level, so that a pitching hull is not driven into the air or under water; the fallback serves a
// hull that points straight up or down.
Vec3 flat_forward(const Object& object) { return normalize_or(flat(object.forward()), z_axis); }

}  // namespace

float Boat::forward_speed() const {
  return body_ ? glm::dot(body_->velocity(), flat_forward(object())) * kmh_per_metre_a_second : 0;
}

float Boat::surface_at(Vec2 point) const {
  return settings.water_level + settings.swell * SeaSwell::height(point, game_clock().now());
}

float Boat::turning_radius_at(float kmh) const {
  const float velocity = kmh / kmh_per_metre_a_second;
  // Never tighter than the set radius, and wide enough that the sideways pull stays within
  // cornering. With a radius of 6 and cornering of 8, 8 metres a second gives hypot(6, 8) = 10
  // metres.
  return std::hypot(settings.turning_radius, velocity * velocity / settings.cornering);
}

float Boat::steer_towards(Vec3 point) const {
  const Vec3 offset = flat(object().to_local(point));
  // Full rudder towards a point abeam or behind. Returning here also keeps the distance below from
  // being zero.
  if (offset.z <= 0) return std::copysign(1.f, offset.x);
  const float distance = glm::length(offset), turning_circle = 2 * turning_radius_at(speed());
  // Steers harder for a point closer than the turning circle is wide: 3 to the right at distance
  // 10, with a circle of 20, gives 0.3 * 2 = 0.6.
  return std::clamp(offset.x / distance * std::max(1.f, turning_circle / distance), -1.f, 1.f);
}

void Boat::on_physics_step() {
  const float seconds = game_clock().physics_delta();
  if (steered_by_driver) input.steer = driver_controls().steer();
  // From amidships to hard over takes steering_seconds. The rudder moves even when the hull is
  // kinematic or out of the water.
  rudder_ = move_towards(rudder_, std::clamp(input.steer, -1.f, 1.f), seconds / settings.steering_seconds);
  if (body_->is_kinematic()) {
    wetness_ = 0;
    return;
  }
  wetness_ = float_hull(seconds);
  if (wetness_ == 0) return;
  drive(seconds);
  hold_upright(seconds);
}

float Boat::float_hull(float seconds) {
  Rigidbody& body = *body_;
  const float along = settings.length * reach_along, across = settings.beam * reach_across;
  // Bow, stern, left, right: the slopes below rely on this order.
  const Vec3 feelers[] = {{0, 0, along}, {0, 0, -along}, {-across, 0, 0}, {across, 0, 0}};
  float surfaces[4], depths = 0;
  int wet = 0;
  for (size_t i = 0; i < 4; ++i) {
    const Vec3 keel = object().to_world(feelers[i]);
    surfaces[i] = surface_at({keel.x, keel.z});
    const float depth = surfaces[i] - keel.y;
    // A feeler in the air counts as 0, so it never pulls the hull down.
    depths += std::clamp(depth, 0.f, deepest * settings.draught);
    wet += depth > 0;
  }
  // Rise of the water per metre, forwards and to the right.
  surface_slope_ = {(surfaces[0] - surfaces[1]) / (2 * along), (surfaces[3] - surfaces[2]) / (2 * across)};
  if (wet == 0) return 0;

  // On the plane it rides higher, as if it were shallower.
  const float draught = settings.draught * (1 - settings.planing_rise * planing_);
  const float rate = std::sqrt(Rigidbody::gravity / draught);
  // Balances gravity when the mean depth equals the draught: four feelers 0.5 deep at a draught of
  // 0.5 give 2 / 4 / 0.5 = 1 times gravity.
  const float lift = Rigidbody::gravity * depths / 4 / draught;
  const float heave = body.velocity().y * 2 * heave_damping * rate * float(wet) / 4;
  body.add_impulse(y_axis * (lift - heave) * body.mass * seconds);
  return float(wet) / 4;
}

void Boat::drive(float seconds) {
  Rigidbody& body = *body_;
  const Vec3 ahead = flat_forward(object()), right = right_of(ahead);
  const Vec3 velocity = body.velocity();
  const float along = glm::dot(velocity, ahead), across = glm::dot(velocity, right);
  // Scales every change below, so a hull half out of the water gets half the push and half the
  // hold.
  const float grip = seconds * wetness_;

  const float throttle = std::clamp(input.throttle, -1.f, 1.f);
  const float limit = (throttle >= 0 ? settings.top_speed : settings.reverse_speed) / kmh_per_metre_a_second;
  const float wanted = throttle * limit;
  const float resistance = settings.coasting + settings.drag * std::abs(along);
  // The engine works only against the present motion or below the wanted speed. A boat at 8 with
  // the throttle asking for 5 slows by resistance alone, down to 5.
  const bool pushes = throttle != 0 && (along * throttle < 0 || std::abs(along) < std::abs(wanted));
  const float share = std::abs(along) / limit;
  // Falls off towards the limit, to 0.75 at half of it, but keeps a fifth so that the limit can be
  // reached.
  const float thrust = settings.acceleration * std::abs(throttle) * std::max(0.2f, 1 - share * share);
  const float new_along = pushes
                              ? move_towards(along, wanted, (thrust + (along * throttle < 0 ? resistance : 0)) * grip)
                              : move_towards(along, along * wanted > 0 ? wanted : 0.f, resistance * grip);
  const float new_across = move_towards(across, 0.f, settings.keel_grip * grip);

  // The propeller's wash over the rudder turns it even when it hardly moves.
  const float flow = std::max(std::abs(new_along), settings.prop_wash * std::abs(throttle));
  const float way = new_along < astern_below ? -1.f : 1.f;
  const float wanted_turn = way * flow * rudder_ / turning_radius_at(flow * kmh_per_metre_a_second);
  const float turn = glm::dot(body.angular_velocity(), y_axis);
  const float new_turn = move_towards(turn, wanted_turn, settings.turning_grip * grip);

  const float top = settings.top_speed / kmh_per_metre_a_second;
  // 0 up to 0.6 of the planing share of top speed and 1 from 1.2 of it: a share of 0.5 blends
  // between 30 and 60 percent.
  planing_ = glm::smoothstep(settings.planing_share * 0.6f, settings.planing_share * 1.2f, new_along / top);
  // Adds only the level changes, which leaves the vertical speed to float_hull.
  body.set_velocity(velocity + ahead * (new_along - along) + right * (new_across - across));
  body.set_angular_velocity(body.angular_velocity() + y_axis * (new_turn - turn));
}

void Boat::hold_upright(float seconds) {
  Rigidbody& body = *body_;
  const Vec3 ahead = flat_forward(object()), right = right_of(ahead);
  const float turn = glm::dot(body.angular_velocity(), y_axis);
  const float along = glm::dot(body.velocity(), ahead);
  const float lean = std::clamp(settings.lean * turn * along, -settings.most_lean, settings.most_lean);
  const float trim = settings.planing_trim * planing_;
  // The normal of the sloping water, tipped back by the trim to raise the bow and sideways by the
  // lean.
  const Vec3 wanted_up = glm::normalize(y_axis - ahead * (surface_slope_.x + std::tan(glm::radians(trim))) -
                                        right * (surface_slope_.y - std::tan(glm::radians(lean))));
  // The turn is set apart and put back unchanged, so that righting the hull does not undo the
  // steering.
  const Vec3 spin = body.angular_velocity(), upright_spin = spin - y_axis * turn;
  const Vec3 wanted_spin = glm::cross(object().up(), wanted_up) * righting;
  // Capped at 1, so a long step cannot overshoot the wanted spin.
  const float follow = std::min(1.f, righting_damping * seconds * wetness_ * 2);
  body.set_angular_velocity(y_axis * turn + glm::mix(upright_spin, wanted_spin, follow));
}

}  // namespace controllers
