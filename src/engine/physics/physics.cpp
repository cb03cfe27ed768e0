/*
 * Passes the engine's physics calls on to a World: frames and steps go to the one that Physics
 * owns, collider activation and ray casts to the current one.
 */
#include "engine/physics/physics.h"

#include "engine/physics/world.h"

namespace engine {

Physics::Physics() : world_(std::make_unique<physics::World>()) {}
Physics::~Physics() = default;

void Physics::begin_frame() { world_->begin_frame(); }
void Physics::step(float seconds) { world_->step(seconds); }

Rigidbody* Collider::body() const { return object().try_get_above<Rigidbody>(); }

void Collider::liveness_changed() {
  if (is_live()) {
    physics::World::current().add(*this);
  } else {
    physics::World::current().remove(*this);
  }
}

std::optional<RayHit> raycast(const Ray& ray, float max_distance, const RayFilter& filter) {
  std::optional<RayHit> hit;
  // The ray and its result are viewed as spans of one, so single and grouped casts share the same
  // search.
  physics::World::current().raycast_each({&ray, 1}, max_distance, filter, {&hit, 1});
  return hit;
}

void raycast_each(std::span<const Ray> rays, float max_distance, const RayFilter& filter,
                  std::span<std::optional<RayHit>> hits) {
  physics::World::current().raycast_each(rays, max_distance, filter, hits);
}

}  // namespace engine
