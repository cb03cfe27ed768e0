#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/opponents/ramming_duels.h"
#include "game/scenery/route_guide.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/autopilot/car_hands.h"

namespace playtest {
namespace {

using controllers::Car;

/// Rams the marked car as a thumb would: charges it nose first, backs off after the knock, and comes again, and gets
/// out of the way of another rival that comes at it. A car that is marked, by the pointer over it, is the live goal
/// below a car tagged for a duel's slot.
class Ramming final : public Skill {
 public:
  explicit Ramming(game::SteeringMode steering) : controls_(steering) {}

  bool act(Hands& hands) override {
    const Ref<game::RouteGuide> guide = first_live<game::RouteGuide>();
    if (!showing_control("Brake") || !guide->goal()) return false;
    const ObjectRef rival = guide->goal()->object().parent();
    if (!rival || game::enemyhealth::slot_of(rival->tag()) == 0) return false;
    const Object& vehicle = *first_live<game::Player>()->body();
    const Car* found = vehicle.try_get<Car>();
    if (!found) return false;
    const Car& car = *found;
    const float seconds = game_clock().delta();
    const float speed = car.forward_speed() / kmh_per_metre_a_second;

    // Where it will be by the time the nose gets there, roughly.
    const Vec3 offset = rival->position() - vehicle.position();
    const float distance = glm::length(flat(offset));
    const Vec3 aim = rival->position() + rival->forward() * std::min(4.f, distance * 0.15f);
    const float steer = car.steer_towards(aim);
    const bool ahead = glm::dot(glm::normalize(flat(offset)), vehicle.forward()) > 0.6f;

    // A rival coming hard at a flank or the tail: out of its way first.
    dodging_ -= seconds;
    if (dodging_ <= 0 && backing_ <= 0) {
      if (const auto threat = coming_at(vehicle, *rival)) {
        dodging_ = 0.5f;
        dodge_steer_ = car.steer_towards(vehicle.position() - *threat * 10.f);
      }
    }
    if (dodging_ > 0) {
      controls_.drive(hands, car, dodge_steer_, charging_speed);
      return true;
    }
    backing_ -= seconds;
    if (backing_ > 0) {
      controls_.drive(hands, car, -steer, -5);
      return true;
    }
    // Met it, or got nowhere for a while: back off and come again.
    const bool knocked = ahead && distance < vehicle_reach(vehicle) && speed < charging_speed * 0.5f;
    stuck_ = speed < 0.6f ? stuck_ + seconds : 0;
    // A rival that keeps beside the car is not caught by turning after it: backing with the wheel the other way
    // swings the nose round to it.
    circling_ = ahead ? 0 : circling_ + seconds;
    if (knocked || stuck_ > 1.4f || (circling_ > 1.5f && distance < 14)) {
      backing_ = knocked && distance < 8 ? 1.1f : 0.8f;
      stuck_ = circling_ = 0;
    }
    // Slow enough to turn inside a rival that is not yet ahead, as a thumb eases off in a tight turn.
    controls_.drive(hands, car, steer, ahead ? charging_speed : turning_speed);
    return true;
  }

 private:
  static constexpr float charging_speed = 13, turning_speed = 6;  ///< m/s

  /// The way from the car to another rival than the marked one that is about to hit it side-on or from behind.
  static std::optional<Vec3> coming_at(const Object& vehicle, const Object& marked) {
    for (const std::string_view tag : game::enemyhealth::slot_tags) {
      for (const ObjectRef other : scene().find_all_tagged(tag)) {
        if (&*other == &marked || other->get<Rigidbody>().is_kinematic()) continue;
        const Vec3 offset = flat(other->position() - vehicle.position());
        const float distance = glm::length(offset);
        if (distance > 8 || distance < 0.1f) continue;
        const Vec3 towards = offset / distance;
        const float closing = -glm::dot(other->get<Rigidbody>().velocity(), towards);
        if (closing > 8 && glm::dot(towards, vehicle.forward()) < 0.3f) return towards;
      }
    }
    return {};
  }

  /// From its centre to a little beyond its nose.
  static float vehicle_reach(const Object& vehicle) { return vehicle.get<BoxCollider>().size.z / 2 + 3.2f; }

  CarHands controls_;
  float backing_ = 0, stuck_ = 0, circling_ = 0, dodging_ = 0, dodge_steer_ = 0;
};

}  // namespace

std::unique_ptr<Skill> ramming(game::SteeringMode steering) { return std::make_unique<Ramming>(steering); }

}  // namespace playtest
