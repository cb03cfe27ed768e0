#include "engine/ui/canvas.h"

#include "engine/input/input.h"

namespace engine {

std::vector<const Canvas*> Canvas::back_to_front() {
  std::vector<const Canvas*> canvases;
  for (const Canvas* canvas : all()) {
    if (canvas->is_live()) canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](auto* a, auto* b) { return a->order < b->order; });
  return canvases;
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
