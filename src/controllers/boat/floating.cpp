/*
 * Each frame it rebuilds the height from the stored rest position and the rotation from the
 * water's normal, so no error builds up.
 */
#include "controllers/boat/floating.h"

#include "engine/render/sea_swell.h"
#include "engine/time/clock.h"

namespace controllers {

void Floating::on_update() {
  const Vec3 at = object().position();
  const double now = game_clock().now();
  object().set_local_position(rest_ + y_axis * (swell * SeaSwell::height({at.x, at.z}, now)));
  const Vec3 normal = glm::normalize(glm::mix(y_axis, SeaSwell::normal({at.x, at.z}, now), tilt));
  // The normal is in the map's axes but the rotation is set within the parent.
  const ObjectRef parent = object().parent();
  const Vec3 up = parent ? glm::inverse(parent->rotation()) * normal : normal;
  const Vec3 axis = glm::cross(y_axis, up);
  const float sine = glm::length(axis);
  // On level water the axis has almost no length, and dividing by it could give NaN.
  object().set_local_rotation(sine < 1e-5f ? no_rotation
                                           : glm::angleAxis(std::atan2(sine, glm::dot(y_axis, up)), axis / sine));
}

}  // namespace controllers
