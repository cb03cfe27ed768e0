#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace content {
using namespace engine;

/// What the player is to drag next and where to: `pulse` pulses, and the hint says it in a line. It is live while its
/// condition holds.
class DragCue final : public Behaviour, public Listed<DragCue> {
 public:
  DragCue(ObjectRef handle, ObjectRef target, std::string hint, std::function<bool()> live)
      : Listed(this), handle(handle), target(target), hint(std::move(hint)), live_(std::move(live)) {}

  bool is_cue() const { return is_live() && handle && handle->active() && live_(); }

  void on_update() override;

  ObjectRef handle, target;
  bool in_hint_line = true;  ///< False where the page that shows the handle says what to do itself.
  ObjectRef pulse;  ///< Pulses while the cue is live, and is hidden otherwise; none for a handle that pulses itself.
  std::string hint;

 private:
  std::function<bool()> live_;
};

inline void DragCue::on_update() {
  if (!pulse) return;
  tween::scale_to(*pulse, is_cue() ? Tween{.x = 1.25f, .y = 1.25f, .z = 1.25f, .time = 0.5f, .loop = Loop::ping_pong}
                                   : Tween{.x = 0, .y = 0, .z = 0, .time = 0.2f});
}

}  // namespace content
