#include "content/hud/widgets.h"
#include "engine/render/camera.h"
#include "engine/ui/levers.h"
#include "game/scenery/route_guide.h"
#include "playtest/autopilot/autopilot.h"

namespace playtest {
namespace {

/// On foot with a gun: walks the way the guide points, to the soldier that it marks, and holds the fire key for as
/// long as it pulses, which is while the aim help has a soldier. Near enough it steps from side to side as it fires,
/// as a thumb keeps moving; it takes no cover. Any other key that pulses comes first.
class Skirmishing final : public Skill {
 public:
  bool act(Hands& hands) override {
    constexpr float stands_within = 17;  ///< Metres from the soldier.
    const Control* fire = showing_control("TriggerBtn");
    if (!fire) return false;
    const auto& trigger = fire->object().get<content::ui::Prompt>();
    for (const content::ui::Prompt* prompt : content::ui::Prompt::all()) {
      if (prompt != &trigger && prompt->is_live() && !prompt->object().collapsed()) return false;
    }
    const bool has_aim = trigger.is_live();
    if (has_aim) hands.hold(fire);
    const Ref<game::RouteGuide> guide = first_live<game::RouteGuide>();
    const Ref<game::Player> player = first_live<game::Player>();
    if (!guide || !guide->goal() || !player->body()) return walking_->act(hands) || true;
    const Vec3 to_soldier = guide->goal()->object().position() - player->body()->position();
    const float distance = glm::length(flat(to_soldier));
    // Within the soldiers' reach it weaves as it goes, and steps from side to side as it fires.
    if (distance > within_their_reach) return walking_->act(hands) || true;
    if (has_aim && distance < stands_within) return weave(hands, to_soldier, 90), true;
    if (!walking_->act(hands)) return true;
    return weave(hands, to_soldier, 45), true;
  }

 private:
  static constexpr float within_their_reach = 26;

  void weave(Hands& hands, Vec3 to_soldier, float turn) {
    constexpr int frames_each_way = 30;
    const auto* stick = static_cast<const Stick*>(showing_control("Stick"));
    if (!stick) return;
    const float side = ++frames_ / frames_each_way % 2 ? turn : -turn;
    const Vec3 on_screen = direction_of(heading_of(flat(to_soldier)) + side - Camera::main()->object().heading());
    hands.hold(stick, stick->object().to_world(Vec3{on_screen.x, on_screen.z, 0} * stick->travel));
  }

  std::unique_ptr<Skill> walking_ = walking();
  int frames_ = 0;
};

}  // namespace

std::unique_ptr<Skill> skirmishing() { return std::make_unique<Skirmishing>(); }

}  // namespace playtest
