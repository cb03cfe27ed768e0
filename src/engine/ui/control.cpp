/*
 * Finds the control that a finger lands on, and lists those on show, by walking the object trees
 * of the canvases in the plane. The listing collects from back to front and is then reversed; the
 * search starts at the front and stops at its first hit, so the two agree on what lies in front.
 * An inactive or collapsed object cuts off its whole subtree, while a disabled control drops out
 * alone and its children still count.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// Looks among the behaviours alone: most of an interface's objects have none, and many components.
Control* control_of(const Object& object) {
  for (Behaviour* behaviour : object.behaviours()) {
    if (auto* control = dynamic_cast<Control*>(behaviour)) return control;
  }
  return nullptr;
}

void collect_showing(const Object& object, std::vector<Control*>& controls) {
  if (!object.active() || object.collapsed()) return;
  if (Control* control = control_of(object); control && control->enabled()) controls.push_back(control);
  for (const Object* child : object.children()) collect_showing(*child, controls);
}

/// The first of showing() below an object that covers a point: the same walk backwards, which stops at it.
Control* frontmost_covering(const Object& object, Vec2 plane_point) {
  if (!object.active() || object.collapsed()) return nullptr;
  const auto& children = object.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Control* control = frontmost_covering(**child, plane_point)) return control;
  }
  // Tried only after the children, which lie in front of it.
  Control* control = control_of(object);
  return control && control->enabled() && control->covers(plane_point) ? control : nullptr;
}

}  // namespace

bool Control::covers(Vec2 plane_point) const {
  // Tested in the object's own space, so its turn and scale count: a size of 200 by 80 takes local
  // x from -100 to 100, ends included.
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
  const auto canvases = Canvas::back_to_front();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if ((*canvas)->world_size > 0) continue;
    if (Control* control = frontmost_covering((*canvas)->object(), plane_point)) return control;
  }
  return nullptr;
}

}  // namespace engine
