/*
 * Chooses among the live cameras and converts between the world and the interface plane.
 * `ray_through` and `to_plane` both scale by `metres_per_unit`, so a point on the ray leads back
 * to the same plane point.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"

namespace engine {
namespace {

Ref<Camera> deepest(bool overlays_count) {
  Camera* best = nullptr;
  for (Camera* camera : Camera::all()) {
    if (!camera->is_live() || (camera->overlay && !overlays_count)) continue;
    // Equal depths go to the camera later in the list.
    if (!best || camera->depth >= best->depth) best = camera;
  }
  return best;
}

}  // namespace

Ref<Camera> Camera::main() { return deepest(false); }
Ref<Camera> Camera::topmost() { return deepest(true); }

Mat4 Camera::view_matrix() const {
  // The inverse of the object's turn and place; its scale is left out.
  return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projection_matrix(float aspect) const {
  const float size = orthographic_size;
  if (size > 0) return glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, near_plane, far_plane);
  return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect, near_plane, far_plane);
}

float Camera::metres_per_unit(float distance) const {
  const float half_height =
      orthographic_size > 0 ? orthographic_size : distance * std::tan(glm::radians(field_of_view / 2));
  // With a 90 degree view, half the plane's height covers 10 metres at a distance of 10.
  return half_height / (Screen::plane_height / 2);
}

Ray Camera::ray_through(Vec2 plane_point) const {
  const Vec3 sideways = object().rotation() * Vec3{plane_point * metres_per_unit(1), 0};
  if (orthographic_size > 0) return {object().position() + sideways, object().forward()};
  return {object().position(), glm::normalize(object().forward() + sideways)};
}

Vec3 Camera::to_plane(Vec3 world_point) const {
  const Vec3 seen = view_matrix() * Vec4{world_point, 1};
  // The floor on the distance prevents a division by zero at the camera itself.
  return {Vec2{seen} / metres_per_unit(std::max(std::abs(seen.z), 1e-3f)), seen.z};
}

}  // namespace engine
