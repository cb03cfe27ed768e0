/*
 * Moves a shot by sweeping a ray over the stretch it covers in each physics step, so that it
 * cannot skip through thin things. The first hit ends its flight and is passed to the object's
 * other behaviours as a collision.
 */
#include "controllers/character/shot.h"

#include "engine/physics/raycast.h"
#include "engine/time/clock.h"

namespace controllers {

void Shot::on_physics_step() {
  if (spent_) return;
  const Vec3 stretch = velocity * game_clock().physics_delta();
  const float length = glm::length(stretch);
  if (length <= 0) return;
  const Vec3 from = object().position();
  if (const auto hit = raycast({from, stretch / length}, length, {.ignored_body = fired_by ? fired_by.get() : nullptr}))
    return strike(*hit->collider, hit->point, hit->normal);
  object().set_position(from + stretch);
}

void Shot::strike(Collider& collider, Vec3 point, Vec3 normal) {
  // The object lingers after the strike, and its later steps must neither move it nor strike
  // again.
  spent_ = true;
  object().set_position(point);
  // Hides the shot at the point of impact until it is destroyed.
  object().set_local_scale(0);
  object().destroy(linger);
  Rigidbody* body = collider.body();
  const Collision hit{collider,
                      body ? body->object() : collider.object(),
                      (body ? body->velocity() : Vec3{0}) - velocity,
                      {{point, normal}}};
  // A copy: a behaviour may add or remove others as it hears of the strike.
  const std::vector<Behaviour*> listeners = object().behaviours();
  for (Behaviour* behaviour : listeners) {
    if (behaviour != this && behaviour->is_live() && behaviour->may_have(Handler::collision_enter))
      behaviour->on_collision_enter(hit);
  }
}

}  // namespace controllers
