#include "controllers/boat/boat.h"
#include "controllers/roads/lane.h"
#include "engine/time/clock.h"
#include "engine/ui/levers.h"
#include "game/scenery/route_guide.h"
#include "game/vehicles/ship_throttle.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/autopilot/car_hands.h"

namespace playtest {
namespace {

using controllers::Boat;
using game::shipconrols;

/// The lever's place for a throttle of -1..1, just past the notch for the least of either.
float lever_for(float throttle) {
  constexpr float ahead = shipconrols::full_ahead - shipconrols::stop - shipconrols::notch;
  constexpr float astern = shipconrols::stop - shipconrols::notch - shipconrols::slow_astern;
  if (throttle == 0) return shipconrols::stop;
  return throttle > 0 ? shipconrols::stop + shipconrols::notch + 0.01f + throttle * ahead
                      : shipconrols::stop - shipconrols::notch - 0.01f + throttle * astern;
}

/// Follows the guide's way over the water at the helm: the throttle lever with one thumb, the steering with the other.
class Sailing final : public Skill {
 public:
  explicit Sailing(game::SteeringMode steering) : thumbs_(steering) {}

  bool act(Hands& hands) override {
    const auto* lever = static_cast<const Slider*>(showing_control("ThrottleLever"));
    const Ref<game::RouteGuide> guide = first_live<game::RouteGuide>();
    if (!lever || !guide->goal()) return false;
    const Boat& boat = first_live<game::Player>()->body()->get<Boat>();
    const std::vector<Vec3>& route = guide->route();
    const float speed = boat.speed() / kmh_per_metre_a_second;

    const Vec3 aim = controllers::point_along(route, 5 + speed * 0.6f);
    const float off_course =
        std::abs(turn_between(boat.object().heading(), heading_of(aim - boat.object().position())));
    float throttle = off_course > 60 ? 0.35f : off_course > 25 ? 0.7f : 1;
    float steer = boat.steer_towards(aim);
    if (backs_off(speed, throttle)) {
      throttle = -1;
      steer = -steer;
    }
    thumbs_.choose_steering(hands);
    if (std::abs(lever->value() - lever_for(throttle)) > 0.015f)
      hands.hold(lever, lever->point_of(lever_for(throttle)));
    thumbs_.steer(hands, boat.rudder(), steer);
    return true;
  }

 private:
  /// Held up by a rock or a quay for a while, it goes astern for a moment.
  bool backs_off(float speed, float throttle) {
    constexpr float patience = 2.5f, backing = 2.5f;
    const float seconds = game_clock().delta();
    backing_seconds_ -= seconds;
    stuck_seconds_ = speed < 0.6f && throttle > 0 && backing_seconds_ <= 0 ? stuck_seconds_ + seconds : 0;
    if (stuck_seconds_ > patience) backing_seconds_ = backing;
    return backing_seconds_ > 0;
  }

  CarHands thumbs_;
  float stuck_seconds_ = 0, backing_seconds_ = 0;
};

}  // namespace

std::unique_ptr<Skill> sailing(game::SteeringMode steering) { return std::make_unique<Sailing>(steering); }

}  // namespace playtest
