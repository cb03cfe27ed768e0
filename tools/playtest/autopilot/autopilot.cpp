#include "playtest/autopilot/autopilot.h"

#include "content/hud/widgets.h"

namespace playtest {
namespace {

/// Presses the pulsing button, after the moment that a player needs to notice it.
class PressingPrompts final : public Skill {
 public:
  bool act(Hands& hands) override {
    constexpr int frames_to_notice = 18;
    for (const content::ui::Prompt* prompt : content::ui::Prompt::all()) {
      if (!prompt->is_live() || prompt->object().collapsed()) continue;
      if (++frames_seen_ % frames_to_notice == 0) hands.hold(&prompt->object().get<Control>());
      return true;
    }
    frames_seen_ = 0;
    return false;
  }

 private:
  int frames_seen_ = 0;
};

}  // namespace

std::unique_ptr<Skill> pressing_prompts() { return std::make_unique<PressingPrompts>(); }

Autopilot::Autopilot(game::SteeringMode steering) : closing_the_card_(pressing_prompts()) {
  skills_.push_back(gunnery());
  skills_.push_back(working());
  skills_.push_back(typing());
  skills_.push_back(dragging());
  skills_.push_back(skirmishing());
  // Fighting presses its own pulsing keys, as it drives.
  skills_.push_back(fighting(steering));
  skills_.push_back(pressing_prompts());
  skills_.push_back(sailing(steering));
  skills_.push_back(ramming(steering));
  skills_.push_back(fleeing(steering));
  skills_.push_back(driving(steering));
  skills_.push_back(walking());
  skills_.push_back(pedalling());
}

void Autopilot::act(Hands& hands) {
  // A tip card covers the game, which stands still behind it until it is closed.
  if (showing_control("CloseAdvertBtn")) {
    closing_the_card_->act(hands);
    return;
  }
  for (const auto& skill : skills_) {
    if (skill->act(hands)) return;
  }
}

}  // namespace playtest
