#include "controllers/projectiles/shot.h"

#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace controllers {
namespace {

Object& carrier_of(const Collider& collider) {
  const Rigidbody* body = collider.body();
  return body ? body->object() : collider.object();
}

ShotTarget* target_on(Object& object) {
  for (Behaviour* behaviour : object.behaviours()) {
    if (auto* target = dynamic_cast<ShotTarget*>(behaviour); target && behaviour->enabled()) return target;
  }
  return nullptr;
}

}  // namespace

void Shot::on_start() {
  last_ = object().position();
  object().destroy(lifetime);
}

bool Shot::is_shooters(const Object& other) const { return shooter && other.is_within(*shooter); }

void Shot::on_physics_step() {
  if (spent_) return;
  const Vec3 now = object().position();
  // Ahead along the way that it is about to fly, or back along the way that it was moved.
  const bool flies = velocity != Vec3{0};
  const Vec3 from = flies ? now : last_, way = flies ? velocity * game_clock().physics_delta() : now - last_;
  last_ = now;
  const float length = glm::length(way);
  if (length > 1e-4f) {
    const Rigidbody* own = shooter ? shooter->try_get_above<Rigidbody>() : nullptr;
    const auto hit = raycast({from, way / length}, length, {.ignored_body = own});
    if (hit && !hit->collider->object().is_within(object()) && !is_shooters(hit->collider->object())) {
      return strike(carrier_of(*hit->collider), hit->collider, hit->point, hit->normal);
    }
  }
  if (flies) object().set_position(now + way);
  last_ = object().position();
}

// A real contact of a shot that flies as a body; the engine tells its own behaviours.
void Shot::on_collision_enter(const Collision& hit) {
  if (is_shooters(hit.other) || !spend()) return;
  if (ShotTarget* target = target_on(hit.other)) target->struck_by(object());
}

void Shot::strike(Object& struck, Collider* collider, Vec3 point, Vec3 normal) {
  object().set_position(point);
  if (!spend()) return;
  if (ShotTarget* target = target_on(struck)) target->struck_by(object());
  const Rigidbody* body = collider->body();
  const Collision hit{*collider, struck, (body ? body->velocity() : Vec3{0}) - velocity, {{point, normal}}};
  // A copy: a behaviour may add or remove others as it hears of the strike.
  const std::vector<Behaviour*> listeners = object().behaviours();
  for (Behaviour* behaviour : listeners) {
    if (behaviour != this && behaviour->is_live() && behaviour->may_have(Handler::collision_enter))
      dispatcher().run(*behaviour, "on_collision_enter", [&] { behaviour->on_collision_enter(hit); });
  }
}

bool Shot::spend() {
  if (spent_) return false;
  spent_ = true;
  if (!burst.empty()) scene().instantiate(burst, object().position());
  if (linger > 0) {
    object().set_local_scale(0);
    object().destroy(linger);
  } else {
    object().destroy();
  }
  return true;
}

}  // namespace controllers
