/*
 * Each frame picks the target nearest the middle of the view, fires if the trigger is held and the
 * gun is ready, and tells the walker which way to face. The arms are posed in the late update,
 * over whatever the walk did to them. A pull of the trigger can also fire between updates, and
 * then uses the target chosen last.
 */
#include "controllers/character/shooter.h"

#include "controllers/character/walker.h"
#include "controllers/projectiles/shot.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace controllers {
namespace {

/// Of the arms about Z, degrees: the right hand at the grip, the left reaching across to the fore-end.
constexpr float right_arm_in = -4, left_arm_in = 28;
constexpr float eye_height = 1.5f;

const Collider* own_collider(const Object& object) {
  const auto* collider = object.try_get<Collider>();
  return collider && collider->is_live() ? collider : nullptr;
}

}  // namespace

void Shooter::on_start() { walker_ = object().get<Walker>(); }

// Nothing held over may survive a switch-off: a trigger still down would fire on return, and a
// facing left set would keep the walker turned.
void Shooter::liveness_changed() {
  Behaviour::liveness_changed();
  if (is_live()) return;
  trigger_held_ = false;
  raised_left_ = 0;
  target_ = {};
  if (walker_) walker_->facing.reset();
}

std::optional<size_t> Shooter::nearest_to_view(Vec3 eye, Vec3 view, Vec3 from, const std::vector<Vec3>& points,
                                               const ShooterSettings& settings) {
  std::optional<size_t> nearest;
  // Starts as the edge of the cone and shrinks to the best angle so far. Of two equal angles the
  // later point wins.
  float least = settings.help_degrees;
  for (size_t i = 0; i < points.size(); ++i) {
    if (glm::distance(points[i], from) > settings.range) continue;
    const Vec3 towards = points[i] - eye;
    if (glm::length(towards) < 1e-3f) continue;
    // Rounding can take the dot product just past 1, where acos gives no number.
    const float off = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(towards), view), -1.f, 1.f)));
    if (off > least) continue;
    least = off;
    nearest = i;
  }
  return nearest;
}

Vec3 Shooter::aim_point(const Object& target) const {
  const Collider* collider = own_collider(target);
  return collider ? target.to_world(collider->centre) : target.position() + y_axis * settings.aim_height;
}

bool Shooter::in_sight(const Object& target) const {
  const Vec3 from = muzzle->position(), to = aim_point(target);
  const float distance = glm::distance(from, to);
  const auto hit = raycast({from, (to - from) / distance}, distance, {.ignored_body = &walker_->body()});
  // A hit within 5 cm of the aim point still counts as sight, as does any hit on the target's own
  // object, whose surface lies in front of its centre.
  return !hit || hit->distance > distance - 0.05f || &hit->collider->object() == &target;
}

void Shooter::choose_target() {
  const Ref<Camera> camera = Camera::main();
  const Vec3 eye = camera ? camera->object().position() : object().position() + y_axis * eye_height;
  const Vec3 view = camera ? camera->object().forward() : object().forward();
  std::vector<ObjectRef> candidates;
  std::vector<Vec3> points;
  for (const std::string& tag : target_tags) {
    for (const ObjectRef& each : scene().find_all_tagged(tag)) {
      if (!own_collider(*each) || !in_sight(*each)) continue;
      // Both lists grow together, so the index found among the points also names the object.
      candidates.push_back(each);
      points.push_back(aim_point(*each));
    }
  }
  const auto nearest = nearest_to_view(eye, view, object().position(), points, settings);
  target_ = nearest ? candidates[*nearest] : ObjectRef{};
}

void Shooter::pull_trigger() {
  if (!enabled()) return;
  trigger_held_ = true;
  // A pull during the reload does not fire at once, so quick tapping cannot beat the interval.
  if (reload_left_ <= 0) fire();
}

void Shooter::fire() {
  reload_left_ = settings.interval;
  raised_left_ = settings.raised_seconds;
  const Vec3 from = muzzle->position();
  // With no target the shot flies level along the walker's heading, wherever the camera looks.
  const Vec3 direction = target_ ? glm::normalize(aim_point(*target_) - from) : direction_of(object().heading());
  Object& fired = scene().instantiate(shot, from, look_rotation(direction));
  auto& flying = fired.get<Shot>();
  flying.velocity = direction * settings.shot_speed;
  flying.shooter = object();
  if (!flash.empty()) scene().instantiate(flash, from, look_rotation(direction));
  if (report) report->play();
}

void Shooter::on_update() {
  const float seconds = game_clock().delta();
  reload_left_ -= seconds;
  raised_left_ = std::max(0.f, raised_left_ - seconds);
  // Chosen before firing, so that the shot goes at this frame's target.
  choose_target();
  if (trigger_held_ && reload_left_ <= 0) fire();

  const bool firing = trigger_held_ || raised_left_ > 0;
  const bool faces_target = target_ && (firing || (locomotion == Locomotion::strafing && is_aiming()));
  if (faces_target) {
    walker_->facing = heading_of(flat(target_->position() - object().position()));
  } else {
    walker_->facing.reset();
  }
}

void Shooter::on_late_update() {
  // After the walk has swung the arms: they hold the gun up instead.
  if (!is_aiming()) return;
  if (right_arm) right_arm->set_local_euler({settings.rifle_pitch, 0, right_arm_in});
  if (left_arm) left_arm->set_local_euler({settings.rifle_pitch, 0, left_arm_in});
}

}  // namespace controllers
