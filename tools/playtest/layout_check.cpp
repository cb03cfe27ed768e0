/*
 * Gathers the reachable controls, then tests each for size, place and overlap. It stops at the
 * first fault, so others may remain once that one is mended.
 */
#include "playtest/layout_check.h"

#include "content/hud/widgets.h"
#include "engine/base/text.h"

namespace playtest {
using namespace engine;

std::optional<std::string> find_layout_fault() {
  std::vector<const Control*> controls;
  for (const Control* control : Control::showing()) {
    // Compares the exact type: a plain Control is left out, a class derived from it stays in.
    if (&control->type() != &ComponentType::of<Control>() && control->is_reachable()) controls.push_back(control);
  }
  const Rect safe = input().screen().safe_area();
  for (const Control* control : controls) {
    const Rect area = control->area();
    const std::string& name = control->object().name();
    // The slack lets a button of exactly the smallest size pass despite float rounding.
    if (std::min(area.width, area.height) < content::ui::smallest_button - 0.01f)
      return formatted("{} is too small", name);
    if (!safe.contains(area.min()) || !safe.contains(area.max())) return formatted("{} is off the screen", name);
    for (const Control* other : controls) {
      if (other != control && area.overlaps(other->area()))
        return formatted("{} overlaps {}", name, other->object().name());
    }
  }
  return std::nullopt;
}

}  // namespace playtest
