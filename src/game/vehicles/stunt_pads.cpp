/*
 * Turns pad contacts, told apart by tag, into pushes, slow motion and weightless flight. In
 * `freez` a take-off records its time, its section and the drag to restore; an end pad, a solid
 * contact or the time limit then lands the body. `took_off_` doubles as the airborne flag, and
 * landing resets it, so the two fallbacks do nothing on the ground.
 */
#include "game/vehicles/stunt_pads.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/core/game_manager.h"

namespace game {

// The heading around 0 needs two bands because angles wrap there: 355 matches the first and 5 the
// second, while 45 matches none.
bool force::boosts_at(float heading) {
  return std::any_of(boost_bands.begin(), boost_bands.end(),
                     [heading](const Band& band) { return heading >= band.from && heading <= band.to; });
}

void force::on_collision_enter(const Collision& collision) {
  if (collision.other.tag() != "force") return;
  object().get<Rigidbody>().add_force(object().right() * side_push);
}

void force::on_trigger_enter(Collider& other) {
  if (other.tag() == "force") {
    const float heading = object().euler().y;
    debug_log("dvnjvn");
    debug_log("{}", heading);
    if (heading >= 350) debug_log("okkd");
    if (heading <= 10) debug_log("okkd1");
    if (boosts_at(heading)) object().get<Rigidbody>().add_force(object().forward() * boost);
  } else if (other.tag() == "slow") {
    game_clock().set_time_scale(slow_scale);
    call_after(slow_seconds, &force::wait);
  }
}

void force::wait() {
  game_clock().set_time_scale(1);
  if (current_level() == 1) object().set_local_euler({0, object().local_euler().y, 0});
}

void freez::on_trigger_enter(Collider& other) {
  if (other.tag() == "force") take_off(*coll, 0);
  if (other.tag() == "force2") take_off(*coll2, 1);
  if (other.tag() == "force1") {
    coll1->set_active(false);
    coll->set_active(false);
    land();
    use[0]->set_active(false);
  }
  if (other.tag() == "force3") {
    state().down = true;
    coll3->set_active(false);
    coll2->set_active(false);
    land();
    use[1]->set_active(false);
  }
}

void freez::on_collision_enter(const Collision& collision) {
  // Contacts in the first half second do not count, as the body may still be touching what it took
  // off from.
  if (airborne() && !collision.collider.is_trigger && game_clock().now() - took_off_ >= settle_seconds) come_down();
}

void freez::on_physics_step() {
  if (airborne() && game_clock().now() - took_off_ >= longest_flight) come_down();
}

void freez::take_off(Object& shown, int used) {
  Rigidbody& body = player->get<Rigidbody>();
  // A second start pad met in flight must not record the drag again, or `flight_drag` would be
  // stored as the ground value and kept after landing.
  if (!airborne()) grounded_drag_ = body.angular_drag;
  took_off_ = game_clock().now();
  used_ = used;
  body.use_gravity = false;
  shown.set_active(true);
  body.angular_drag = flight_drag;
  body.add_angular_impulse(object().forward() * spin_torque * game_clock().physics_delta() * Rigidbody::force_seconds);
  camer->set_active(true);
  use[used]->set_active(true);
}

void freez::land() {
  Rigidbody& body = player->get<Rigidbody>();
  // Tested before `took_off_` is reset. An end pad crossed without a flight leaves the drag alone,
  // since `grounded_drag_` may then still be 0.
  if (airborne()) body.angular_drag = grounded_drag_;
  took_off_ = -1;
  body.mass = landing_mass;
  body.use_gravity = true;
  body.frozen_rotation = glm::bvec3{false};
  camer->set_active(false);
}

void freez::come_down() {
  land();
  use[used_]->set_active(false);
}

void freez::wait() { camer->set_active(false); }

}  // namespace game
