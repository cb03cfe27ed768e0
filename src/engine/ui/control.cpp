#include "engine/ui/control.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

void collect_showing(const Object& object, std::vector<Control*>& controls) {
  if (!object.active() || object.collapsed()) return;
  if (Control* control = object.try_get<Control>(); control && control->enabled()) controls.push_back(control);
  for (const Object* child : object.children()) collect_showing(*child, controls);
}

}  // namespace

bool Control::covers(Vec2 plane_point) const {
  const Vec2 point = object().to_local({plane_point, object().position().z});
  return std::abs(point.x) <= size.x / 2 && std::abs(point.y) <= size.y / 2;
}

Rect Control::area() const {
  const Vec2 extent = size * glm::abs(Vec2{object().scale()}), low = Vec2{object().position()} - extent / 2.f;
  return {low.x, low.y, extent.x, extent.y};
}

bool Control::is_reachable() const {
  const Vec2 middle = object().position();
  return is_showing() && input().screen().safe_area().contains(middle) && at(middle) == this;
}

std::vector<Control*> Control::showing() {
  std::vector<Control*> controls;
  for (const Canvas* canvas : Canvas::back_to_front()) {
    if (canvas->world_size <= 0) collect_showing(canvas->object(), controls);
  }
  std::reverse(controls.begin(), controls.end());
  return controls;
}

Control* Control::at(Vec2 plane_point) {
  for (Control* control : showing()) {
    if (control->covers(plane_point)) return control;
  }
  return nullptr;
}

}  // namespace engine
