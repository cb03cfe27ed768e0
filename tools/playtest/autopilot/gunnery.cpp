#include "content/hud/machine_controls.h"
#include "playtest/autopilot/autopilot.h"

namespace playtest {
namespace {

/// Mans the boat's cannon while its fire key shows: holds the turn key that pulses until the aim help has the
/// target, taps the fire key when it pulses, and taps the helm button when that is the next step. Between shots it
/// keeps its hands still, as a gunner waits for the reload.
class Gunnery final : public Skill {
 public:
  bool act(Hands& hands) override {
    constexpr int frames_to_notice = 8, frames_between_taps = 6;
    if (!showing_control("FireBtn")) return false;
    const content::ui::Prompt* pulsing = nullptr;
    for (const content::ui::Prompt* prompt : content::ui::Prompt::all()) {
      if (prompt->is_live() && !prompt->object().collapsed()) pulsing = prompt;
    }
    if (pulsing != last_) {
      last_ = pulsing;
      frames_seen_ = 0;
    }
    if (!pulsing || ++frames_seen_ < frames_to_notice) return true;
    const Control& control = pulsing->object().get<Control>();
    // A turn key is held for as long as it pulses; a button is tapped: a press in one frame, a release in the next.
    if (pulsing->object().try_get<content::ui::HeldKey>() || frames_seen_ % frames_between_taps == 0)
      hands.hold(&control);
    return true;
  }

 private:
  const content::ui::Prompt* last_ = nullptr;
  int frames_seen_ = 0;
};

}  // namespace

std::unique_ptr<Skill> gunnery() { return std::make_unique<Gunnery>(); }

}  // namespace playtest
