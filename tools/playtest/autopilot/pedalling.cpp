#include "controllers/roads/lane.h"
#include "game/scenery/crossing_watch.h"
#include "playtest/autopilot/autopilot.h"

namespace playtest {
namespace {

/// Rides the ice-cream cart along the guide's route, and waits at the kerb while the warning of traffic shows.
class Pedalling final : public Skill {
 public:
  bool act(Hands& hands) override {
    const Ref<game::RouteGuide> guide = first_live<game::RouteGuide>();
    if (!showing_control("Pedal") || !guide->goal()) return false;
    const Object& cart = *first_live<game::Player>()->body();
    const auto& watch = cart.get<game::CrossingWatch>();

    const Vec3 aim = controllers::point_along(guide->route(), 2.4f);
    const float turn = turn_between(cart.heading(), heading_of(aim - cart.position()));
    if (std::abs(turn) > 1.5f) hands.hold(showing_control(turn > 0 ? "TurnRight" : "TurnLeft"));
    const bool waits =
        watch.danger() != game::CrossingWatch::Danger::none && watch.distance_to_street(cart.position()) > 0.4f;
    if (std::abs(turn) < 14 && !waits) hands.hold(showing_control("Pedal"));
    return true;
  }
};

}  // namespace

std::unique_ptr<Skill> pedalling() { return std::make_unique<Pedalling>(); }

}  // namespace playtest
