#include "game/core/player.h"
#include "game/opponents/chasing_car.h"
#include "playtest/autopilot/autopilot.h"

namespace playtest {
namespace {

/// Keeps ahead of a chaser that is close behind, by driving the guide's route harder than a calm driver would:
/// later braking, faster bends. Further off, or ahead, the chaser is no reason to hurry.
class Fleeing final : public Skill {
 public:
  explicit Fleeing(game::SteeringMode steering)
      : hurried_(driving(steering, {.braking = 6.5f, .cornering = 7.5f, .top = 28})) {}

  bool act(Hands& hands) override {
    const Ref<game::PlayerHealth> chaser = first_live<game::PlayerHealth>();
    const Ref<game::Player> player = first_live<game::Player>();
    if (!chaser || !player || !player->body()) return false;
    const Object& car = *player->body();
    const Vec3 back = chaser->object().position() - car.position();
    constexpr float close = 35;
    if (glm::length(back) > close || glm::dot(back, car.forward()) > 0) return false;
    return hurried_->act(hands);
  }

 private:
  std::unique_ptr<Skill> hurried_;
};

}  // namespace

std::unique_ptr<Skill> fleeing(game::SteeringMode steering) { return std::make_unique<Fleeing>(steering); }

}  // namespace playtest
