#include "content/hud/machine_controls.h"
#include "playtest/autopilot/autopilot.h"

namespace playtest {
namespace {

/// Works a machine by its keys: holds the pulsing key until it stops pulsing, which is when its step is done. While
/// the machine finishes a step by itself it keeps its hands still, rather than drive off.
class Working final : public Skill {
 public:
  bool act(Hands& hands) override {
    constexpr int frames_to_notice = 8, frames_to_wait = 90;
    for (const content::ui::Prompt* prompt : content::ui::Prompt::all()) {
      if (!prompt->is_live() || prompt->object().collapsed() || !prompt->object().try_get<content::ui::HeldKey>())
        continue;
      if (prompt != last_) {
        last_ = prompt;
        frames_seen_ = 0;
      }
      if (++frames_seen_ > frames_to_notice) hands.hold(&prompt->object().get<Control>());
      frames_idle_ = 0;
      return true;
    }
    last_ = nullptr;
    return ++frames_idle_ < frames_to_wait && keys_are_showing();
  }

 private:
  static bool keys_are_showing() {
    for (const content::ui::Prompt* prompt : content::ui::Prompt::all()) {
      if (prompt->object().try_get<content::ui::HeldKey>() && !prompt->object().collapsed()) return true;
    }
    return false;
  }

  const content::ui::Prompt* last_ = nullptr;
  int frames_seen_ = 0, frames_idle_ = 1000;
};

}  // namespace

std::unique_ptr<Skill> working() { return std::make_unique<Working>(); }

}  // namespace playtest
