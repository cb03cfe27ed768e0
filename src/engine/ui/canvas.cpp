/*
 * Sorts the live canvases for painting and touch, finds where a canvas's widgets lie in the
 * interface plane, and puts anchored objects back on the safe area in each late update.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace engine {

std::vector<const Canvas*> Canvas::back_to_front() {
  std::vector<const Canvas*> canvases;
  for (const Canvas* canvas : all()) {
    if (canvas->is_live()) canvases.push_back(canvas);
  }
  // A stable sort, so canvases of equal order keep the order of all().
  std::stable_sort(canvases.begin(), canvases.end(), [](auto* a, auto* b) { return a->order < b->order; });
  return canvases;
}

std::optional<Mat4> Canvas::to_plane() const {
  if (world_size <= 0) return Mat4{1};
  const Ref<Camera> camera = Camera::main();
  if (!camera) return std::nullopt;
  const Vec3 seen = camera->to_plane(object().position());
  if (seen.z <= camera->near_plane) return std::nullopt;
  // If a unit covers 0.02 metres at that depth, a world_size of 0.01 gives a scale of 0.5.
  const float scale = std::min(world_size / camera->metres_per_unit(seen.z), largest_scale);
  return glm::scale(glm::translate(Mat4{1}, Vec3{Vec2{seen}, 0}), Vec3{scale, scale, 1}) *
         glm::inverse(object().world_matrix());
}

void ScreenAnchor::attached() {
  Behaviour::attached();
  place();
}

void ScreenAnchor::place() {
  const Rect area = input().screen().safe_area();
  object().set_local_position({area.centre() + side_ * Vec2{area.width, area.height} / 2.f, 0});
}

}  // namespace engine
