#include "content/hud/widgets.h"
#include "controllers/car/car.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/sprite.h"
#include "game/core/player.h"
#include "game/opponents/arena_weapons.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/autopilot/car_hands.h"

namespace playtest {
namespace {

using controllers::Car;

constexpr float ramming_speed = 13, fetching_speed = 9;  ///< Metres a second.
constexpr float turret_reach = 45;                       ///< Metres.

/// The enemy car to ram: the nearest, counting one that is slow (backing off, or stuck) as much nearer, since a ram
/// hurts it twice as much.
ObjectRef enemy_to_ram(Vec3 from) {
  ObjectRef chosen;
  float best = 1e9f;
  for (const std::string_view tag : game::enemy_slot_tags) {
    for (const ObjectRef& enemy : scene().find_all_tagged(tag)) {
      const Car* driven = enemy->try_get<Car>();
      if (!driven) continue;
      const bool slow = driven->speed() <= 5;
      const float distance = flat_distance(enemy->position(), from) * (slow ? 0.4f : 1.f);
      if (distance < best) best = distance, chosen = enemy;
    }
  }
  return chosen;
}

/// Whether a key is showing and pulsing: the player's cue that its press would tell.
bool is_pulsing(std::string_view name) {
  const Control* control = showing_control(name);
  if (!control) return false;
  const auto* prompt = control->object().try_get<content::ui::Prompt>();
  return prompt && prompt->is_live();
}

/// Fights in the arena as a thumb would: drives at an offered pick-up that the car needs (they glow, and the guide
/// shows them once the car is out of ammunition), and otherwise at the nearest enemy car to ram it; taps a fire key
/// while it pulses, keeping the last shot where running out loses; and taps the enemy in view for the roof gun. It
/// backs out of walls.
class Fighting final : public Skill {
 public:
  explicit Fighting(game::SteeringMode steering) : controls_(steering), steering_(steering) {}

  bool act(Hands& hands) override {
    // The arena car is the one with missile sights.
    if (!find("Sights") || !first_live<game::Player>()->body()) return false;
    const Object& vehicle = *first_live<game::Player>()->body();
    const Car* found = vehicle.try_get<Car>();
    if (!found) return false;
    const Car& car = *found;
    const float speed = car.forward_speed() / kmh_per_metre_a_second;
    ++frame_;

    // What to go for: an offered pick-up that the car needs, as a player sees them glow; else the nearest car.
    const game::GameManager& record = game::state();
    const ObjectRef enemy = enemy_to_ram(vehicle.position());
    ObjectRef pickup;
    const std::pair<const char*, bool> wants[] = {
        {"collectbullet", record.shoot <= 1},
        {"collectmissile", record.missile == 0},
        {"Playerhealth", find("PlayerFilling") && find("PlayerFilling")->get<Image>().fill_amount() < 0.5f}};
    for (const auto& [tag, needed] : wants) {
      if (const ObjectRef offered = scene().find_tagged(tag); offered && needed && !pickup) pickup = offered;
    }
    Vec3 aim = vehicle.position() + vehicle.forward() * 10.f;
    if (pickup) {
      aim = pickup->position();
    } else if (enemy) {
      aim = enemy->position();
    }
    // The arrows turn all or nothing: slower, the car still comes round onto its prey. Whatever lies well off to a
    // side is taken slowly, so that the car turns onto it rather than circling it.
    float wanted = pickup ? fetching_speed : ramming_speed;
    if (steering_ == game::arrow_steering) wanted *= 0.85f;
    if (std::abs(heading_of(vehicle.to_local(aim))) > 40) wanted = std::min(wanted, 5.f);
    const float steer = car.steer_towards(aim);
    if (!showing_control("Brake") && !showing_control("Reverse")) {
      // No pedals: nothing to drive with, as at the start and the end.
    } else if (backs_out(std::abs(speed))) {
      controls_.drive(hands, car, -steer, -4);
    } else {
      controls_.drive(hands, car, steer, wanted);
    }

    // Keys: a tap is a press in one frame and a release in the next.
    if (frame_ % 8 == 0) {
      const bool last_shot_counts = find("ShotsLeft") && game::state().shoot <= 1;
      if (is_pulsing("GunsBtn") && !last_shot_counts) hands.hold(showing_control("GunsBtn"));
      if (is_pulsing("MissileBtn")) hands.hold(showing_control("MissileBtn"));
    }
    if (enemy && find("Turret") && frame_ % 50 == 0) tap_for_the_turret(hands, vehicle, *enemy);
    return true;
  }

 private:
  void tap_for_the_turret(Hands& hands, const Object& vehicle, const Object& enemy) {
    if (flat_distance(enemy.position(), vehicle.position()) > turret_reach) return;
    const Vec3 at = enemy.position() + Vec3{0, 0.8f, 0};
    if (glm::dot(at - vehicle.position(), vehicle.forward()) < 0) return;  // behind: the camera shows it not
    const Vec2 point = plane_point_of(at);
    if (Control::at(point)) return;
    hands.touch(0, point);
  }

  bool backs_out(float speed) {
    constexpr float patience = 1.5f, backing = 1.4f;
    backing_seconds_ -= game_clock().delta();
    standing_seconds_ = speed < 1.f && backing_seconds_ <= 0 ? standing_seconds_ + game_clock().delta() : 0;
    if (standing_seconds_ > patience) backing_seconds_ = backing, standing_seconds_ = 0;
    return backing_seconds_ > 0;
  }

  CarHands controls_;
  game::SteeringMode steering_;
  int frame_ = 0;
  float standing_seconds_ = 0, backing_seconds_ = 0;
};

}  // namespace

std::unique_ptr<Skill> fighting(game::SteeringMode steering) { return std::make_unique<Fighting>(steering); }

}  // namespace playtest
