#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
  Collider* collider;
  Vec3 point;
  Vec3 normal;
  float distance;
};

struct RayFilter {
  const Rigidbody* ignored_body = nullptr;
  bool triggers = false;  ///< Whether trigger volumes stop the ray.
  bool bodies = true;     ///< Whether colliders that have a body do.
};

/// The nearest collider along the ray, of those that it does not start in. A collider that has just been moved is
/// found where the last physics step saw it.
std::optional<RayHit> raycast(const Ray& ray, float max_distance, const RayFilter& filter = {});
/// The same for each of a few rays that lie close together, such as a vehicle's wheels: the world is searched once for
/// all of them. `hits` has a place for each ray.
void raycast_each(std::span<const Ray> rays, float max_distance, const RayFilter& filter,
                  std::span<std::optional<RayHit>> hits);

}  // namespace engine
