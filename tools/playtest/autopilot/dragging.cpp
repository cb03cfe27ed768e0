#include "content/campaigns/market/drag_cue.h"
#include "engine/physics/collider.h"
#include "playtest/autopilot/autopilot.h"

namespace playtest {
namespace {

/// Puts a finger on the handle that pulses, slides it onto the place that the hint names, and lets go.
class Dragging final : public Skill {
 public:
  bool act(Hands& hands) override {
    const content::DragCue* cue = live_cue();
    if (!cue && frame_ == 0) return false;
    if (frame_ == 0) {
      // A finger goes on the middle of what it takes hold of.
      const Collider* grip = cue->handle->try_get<Collider>();
      from_ = plane_point_of(grip ? cue->handle->to_world(grip->centre) : cue->handle->position());
      to_ = plane_point_of(cue->target->position());
    }
    ++frame_;
    // A moment to notice the pulse, a press, a steady slide, a rest on the target, and the finger lifted.
    constexpr int noticed = 12, pressed = noticed + 4, slid = pressed + 24, rested = slid + 4, lifted = rested + 20;
    if (frame_ > noticed && frame_ <= rested) {
      const float done = std::clamp(float(frame_ - pressed) / float(slid - pressed), 0.f, 1.f);
      hands.touch(finger, glm::mix(from_, to_, done));
    }
    if (frame_ >= lifted) frame_ = 0;
    return true;
  }

 private:
  static constexpr int finger = 77;

  static const content::DragCue* live_cue() {
    for (const content::DragCue* cue : content::DragCue::all())
      if (cue->is_cue()) return cue;
    return nullptr;
  }

  int frame_ = 0;
  Vec2 from_{0}, to_{0};
};

}  // namespace

std::unique_ptr<Skill> dragging() { return std::make_unique<Dragging>(); }

}  // namespace playtest
