/*
 * Turns a turret and barrel towards the nearest reachable target and launches shells at a fixed
 * muzzle speed. on_update applies the held keys first, then lets lock_nearest choose a target,
 * measures that target's velocity from its last position, and swings towards the lead that aim_at
 * solves. place_joints comes last, so the joints show the frame's final angles. aim_at serves both
 * the choice of target and the swing, and rests on the drag-free formulas in ballistics.
 */
#include "game/vehicles/cannon.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/game_manager.h"

namespace game {

namespace ballistics {

Vec3 velocity_to_reach(Vec3 from, Vec3 to, float seconds) {
  const Vec3 fall{0, -0.5f * Rigidbody::gravity * seconds * seconds, 0};
  return (to - from - fall) / seconds;
}

std::optional<float> elevation_to_reach(float distance, float rise, float speed) {
  const float g = Rigidbody::gravity, v2 = speed * speed;
  if (distance <= 0) return std::nullopt;
  // A negative value here means that no angle reaches the point. With gravity taken as 10, speed
  // 70 and 100 metres on the level it is 23010000, which gives about 5.9 degrees, and
  // flight_seconds then gives about 1.44.
  const float root = v2 * v2 - g * (g * distance * distance + 2 * rise * v2);
  if (root < 0) return std::nullopt;
  return glm::degrees(std::atan((v2 - std::sqrt(root)) / (g * distance)));
}

float flight_seconds(float distance, float elevation, float speed) {
  return distance / (speed * std::cos(glm::radians(elevation)));
}

Vec3 aim_point(const Object& target) {
  const auto* collider = target.try_get<Collider>();
  return collider ? target.to_world(collider->centre) : target.position();
}

}  // namespace ballistics

void Cannon::on_start() { place_joints(); }

void Cannon::on_update() {
  const float dt = game_clock().delta();
  reload_left_ = std::max(0.f, reload_left_ - dt);
  turn_ += turning_ * settings.turn_rate * dt;
  // The help below needs no clamp of its own: aim_at refuses elevations outside these limits, so a
  // step towards its answer stays within them.
  elevation_ = std::clamp(elevation_ + raising_ * settings.raise_rate * dt, settings.lowest, settings.highest);
  lock_nearest();
  if (locked_ && dt > 0) {
    const Vec3 now = locked_->position();
    locked_velocity_ = (now - locked_last_) / dt;
    locked_last_ = now;
    if (const std::optional<Aim> aim = aim_at(*locked_)) {
      const float step = settings.help_rate * dt;
      // A held key suspends the help on its own axis only. At 80 degrees a second and a 0.02
      // second frame, a step is at most 1.6 degrees.
      if (turning_ == 0) turn_ += std::clamp(turn_between(turn_, aim->turn), -step, step);
      if (raising_ == 0) elevation_ += std::clamp(aim->elevation - elevation_, -step, step);
    }
  }
  turn_ = turn_between(0, turn_);
  place_joints();
}

void Cannon::shoot() {
  if (!loaded()) return;
  reload_left_ = settings.reload;
  Object& fired = scene().instantiate(shell, muzzle->position(), muzzle->rotation());
  fired.get<Rigidbody>().set_velocity(muzzle->forward() * settings.muzzle_speed);
  if (!flash.empty()) scene().instantiate(flash, muzzle->position(), muzzle->rotation());
  // A view with a shake kicks with the shot.
  state().shootcheck = true;
}

std::pair<ObjectRef, float> Cannon::nearest(float most) const {
  // Seeding the result with the limit makes it the score to beat, so a target exactly `most`
  // degrees off is not taken, and of two equally near the first found stays.
  std::pair<ObjectRef, float> found{ObjectRef(), most};
  for (const std::string& tag : target_tags) {
    for (const ObjectRef& target : scene().find_all_tagged(tag)) {
      // A wrecked target takes no more shells.
      const auto* collider = target->try_get<Collider>();
      if (!collider || !collider->enabled()) continue;
      const std::optional<Aim> aim = aim_at(*target);
      if (!aim) continue;
      const float off = turn_between(turn_, aim->turn);
      if (std::abs(off) < std::abs(found.second)) found = {target, off};
    }
  }
  return found;
}

std::optional<float> Cannon::turn_to_nearest() const {
  // No turn is as large as 360 degrees, so this limit excludes nothing that aim_at accepts.
  const auto [target, off] = nearest(360);
  return target ? std::optional(off) : std::nullopt;
}

void Cannon::lock_nearest() {
  const ObjectRef target = nearest(settings.help_degrees).first;
  if (target == locked_) return;
  locked_ = target;
  // Starting from rest at the target's present place keeps the jump from the old target to the new
  // one from being read as speed.
  locked_velocity_ = Vec3{0};
  if (locked_) locked_last_ = locked_->position();
}

bool Cannon::can_reach(const Object& target) const {
  const Vec3 offset = target.position() - turret->position();
  return glm::length(Vec2{offset.x, offset.z}) <= settings.reach;
}

std::optional<Cannon::Aim> Cannon::aim_at(Object& target) const {
  if (!can_reach(target)) return std::nullopt;
  const Object& mount = *turret->parent();
  const Vec3 from = turret->position();
  // Aims where a moving target will be when the shell arrives: twice round refines the lead enough.
  const Vec3 velocity = locked_ && &*locked_ == &target ? locked_velocity_ : Vec3{0};
  const Vec3 middle = ballistics::aim_point(target);
  Vec3 point = middle;
  std::optional<float> elevation;
  // The first pass solves for where the target is now, the second for where it will be. At 10
  // metres a second and 1.44 seconds of flight, the second aims about 14 metres ahead.
  for (int pass = 0; pass < 2; ++pass) {
    const Vec3 offset = point - from;
    const float distance = glm::length(Vec2{offset.x, offset.z});
    elevation = ballistics::elevation_to_reach(distance, offset.y, settings.muzzle_speed);
    if (!elevation) return std::nullopt;
    const float seconds = ballistics::flight_seconds(distance, *elevation, settings.muzzle_speed);
    point = middle + velocity * seconds;
  }
  // The way to fire, in the world, and then as the mount sees it, which may be heeled or trimmed.
  const Vec3 level = glm::normalize(Vec3{point.x - from.x, 0, point.z - from.z});
  const float up = glm::radians(*elevation);
  const Vec3 local = glm::inverse(mount.rotation()) * (level * std::cos(up) + y_axis * std::sin(up));
  const float local_elevation = glm::degrees(std::asin(std::clamp(local.y, -1.f, 1.f)));
  // The limits apply to the barrel's angle on its mount, so a heeled boat can lose a target that
  // it could hit when level.
  if (local_elevation < settings.lowest || local_elevation > settings.highest) return std::nullopt;
  return Aim{heading_of(local), local_elevation};
}

void Cannon::place_joints() {
  turret->set_local_euler({0, turn_, 0});
  barrel->set_local_euler({-elevation_, 0, 0});
}

}  // namespace game
