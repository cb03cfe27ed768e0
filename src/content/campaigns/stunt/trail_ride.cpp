#include "content/campaigns/stunt/trail_ride.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/art/combat_effects.h"
#include "content/art/gander.h"
#include "content/campaigns/stunt/stunt_course.h"
#include "content/campaigns/supplies.h"
#include "content/hud/widgets.h"
#include "content/worlds/scene_parts.h"
#include "controllers/car/car_recovery.h"
#include "controllers/minimap/minimap.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/level_steps.h"
#include "game/opponents/creature.h"
#include "game/opponents/fire_zone.h"
#include "game/opponents/stunt_damage.h"
#include "game/opponents/stunt_props.h"
#include "game/vehicles/stunt_pads.h"

namespace content::stunt_trail {
namespace {

constexpr float corner_radius = 10;
constexpr float half_lane = 1.3f;  ///< Metres from the centre line to the middle of a half of the deck.
constexpr float swerve_reach = 8;  ///< Metres before and after a hazard over which the way moves clear of it.
constexpr float way_spacing = 2;   ///< Metres between the way's points.
constexpr float finish_short = 4;  ///< Metres from the end of the trail to the finish line.
/// Seconds that the gander takes to cross its field: it crosses in sight as the mission text goes, then gives chase.
constexpr float gander_crossing = 10;
constexpr float sets_off_within = 25;  ///< Metres from the rider at which the crossing gander turns to chase.

float along(const TrailLine& line, const Spot& spot) { return line.along_leg(spot.leg, spot.metres); }
Span span_of(const TrailLine& line, const Stretch& stretch) {
  return {line.along_leg(stretch.leg, stretch.from), line.along_leg(stretch.leg, stretch.to)};
}
/// On the deck at a spot, on its half.
Pose pose_of(const TrailLine& line, const Spot& spot, float across = half_lane) {
  return line.pose_at(along(line, spot), spot.side * across);
}

/// The spots of everything that stands on one half of the deck.
std::vector<Spot> one_sided(const Ride& ride) {
  std::vector<Spot> hazards;
  for (const auto* list :
       {&ride.posts, &ride.straw, &ride.jacks, &ride.rakes, &ride.drums, &ride.resets, &ride.carts, &ride.mines})
    hazards.insert(hazards.end(), list->begin(), list->end());
  return hazards;
}

/// The way keeps to the free half of the deck past each hazard that stands on one half.
std::vector<Vec3> way_of(const Ride& ride, const TrailLine& line, float finish) {
  const std::vector<Spot> hazards = one_sided(ride);
  std::vector<Vec3> way;
  for (float at = way_spacing; at < finish; at += way_spacing) {
    float across = 0;
    for (const Spot& hazard : hazards) {
      const float near = 1 - std::abs(at - along(line, hazard)) / swerve_reach;
      if (near > 0) across -= hazard.side * half_lane * std::min(1.f, near * 1.6f);
    }
    way.push_back(line.pose_at(at, std::clamp(across, -half_lane, half_lane)).position);
  }
  way.push_back(line.pose_at(finish).position);
  return way;
}

/// A reset post puts the bike at a fixed place within its parent: the bike hangs under an anchor that makes that
/// place the reset point on the trail, facing along it.
void add_resets(Object& course, Object& bike, const Pose& reset) {
  constexpr Vec3 lift{0, 0.4f, 0};
  const Quat wanted = from_euler({0, reset.heading, 0});
  const Quat turn = wanted * glm::inverse(from_euler(game::resetpos::turned));
  Object& anchor = course.add_child("ResetAnchor");
  anchor.set_local_rotation(turn);
  anchor.set_local_position(reset.position + lift - turn * game::resetpos::place);
  bike.set_parent(anchor, Space::world);
  bike.add<game::resetpos>().cars = bike;
}

/// Where Continue puts the bike back on the boards: a little short of where it came to grief, clear of the
/// gadgets, the gaps and the bridge, facing along the trail.
std::function<Pose(const Pose&)> back_on_the_trail(const Ride& ride, const TrailLine& line,
                                                   const std::vector<Span>& open) {
  constexpr float step = 1, set_back = 6, clearance = 6;
  std::vector<Spot> gadgets = one_sided(ride);
  for (const auto* list : {&ride.boosts, &ride.slows, &ride.ramps})
    gadgets.insert(gadgets.end(), list->begin(), list->end());
  std::vector<float> blocked;
  for (const Spot& spot : gadgets) blocked.push_back(along(line, spot));
  return [line, open, blocked](const Pose& last_safe) {
    const float nearest = line.along_nearest(last_safe.position);
    auto clear = [&](float along) {
      return std::none_of(open.begin(), open.end(),
                          [along](const Span& span) { return along > span.from - 4 && along < span.to + 4; }) &&
             std::none_of(blocked.begin(), blocked.end(),
                          [along](float hazard) { return std::abs(hazard - along) < clearance; });
    };
    float back = nearest - set_back;
    while (back > 3 && !clear(back)) back -= step;
    return line.pose_at(std::max(back, 3.f));
  };
}

/// The gander crosses its field ahead of the rider, where the rider sees it, then turns and flies straight at the
/// rider; catching them throws them off and loses the level. Continue sends it back to the start of its crossing to
/// come again. While it closes in, the hint line says so, its minimap icon pulses and it honks.
Alarm add_gander(Stage& stage, Object& course, Object& bike, const GanderRun& run, const TrailLine& line) {
  constexpr float alarm_within = 45;   ///< Metres.
  constexpr float urgent_within = 22;  ///< Metres: it outranks the hazards' hints.
  constexpr float honk_every = 2.5f;   ///< Seconds.
  constexpr float pulse_rate = 3;      ///< Pulses a second.
  const float height = line.pose_at(0).position.y;
  const Vec3 from{run.from.x, height, run.from.y}, to{run.to.x, height, run.to.y};
  const float facing = heading_of(to - from);
  Object& gander = make_gander(course, {from, facing});
  auto& chase = gander.add<game::attack>();
  chase.Target = bike;
  chase.set_enabled(false);
  gander.add<OnStart>([&chase] { chase.set_enabled(true); }, gander_crossing);
  // Until it gives chase it strides across its field; a rider who comes near sets it off at once.
  gander.add<ui::EachFrame>([&gander, &chase, from, to, bike = ObjectRef(bike)] {
    if (chase.enabled()) return;
    if (glm::length(flat(bike->position() - gander.position())) < sets_off_within) {
      chase.set_enabled(true);
      return;
    }
    const Vec3 left = to - gander.position();
    const float step = glm::length(from - to) / gander_crossing * game_clock().delta();
    if (glm::length(left) > step) gander.set_position(gander.position() + glm::normalize(left) * step);
  });
  stage.controller.object().add<OnMessage>("afterover", [&gander, &chase, from, facing] {
    gander.set_position(from);
    gander.set_rotation(from_euler({0, facing, 0}));
    chase.check = false;
    chase.speed = game::attack::run_speed;
    gander.get<Animation>().play();
  });

  auto distance = [&chase, &gander, bike = ObjectRef(bike)]() -> std::optional<float> {
    if (!chase.enabled() || chase.check) return std::nullopt;
    return glm::length(flat(bike->position() - gander.position()));
  };
  auto& icon = gander.get<controllers::MapIcon>();
  gander.add<ui::EachFrame>(
      [distance, &icon, &honk = gander.get<AudioSource>(), size = icon.size, next_honk = 0.0]() mutable {
        const std::optional<float> closing = distance();
        const double now = game_clock().now();
        if (!closing || *closing > alarm_within) {
          icon.size = size;
          return;
        }
        icon.size = size * (1.4f + 0.4f * float(std::sin(now * pulse_rate * 2 * glm::pi<double>())));
        if (now >= next_honk) {
          honk.play();
          next_honk = now + honk_every;
        }
      });
  return {distance, "The gander is coming! Keep pedalling!", urgent_within, alarm_within};
}

/// What the hint line says on the way up to each gadget.
std::vector<Warning> warnings_on(const Ride& ride, const TrailLine& line) {
  std::vector<Warning> warnings;
  auto warn = [&](const std::vector<Spot>& spots, const char* hint) {
    for (const Spot& spot : spots) warnings.push_back({along(line, spot), hint});
  };
  warn(ride.boosts, "Ride straight over the yellow pad!");
  warn(ride.slows, "The blue pad slows the world down");
  warn(ride.ramps, "Hit the ramp square!");
  warn(ride.posts, "Weave past the red post!");
  warn(ride.straw, "Steer round the burning straw!");
  warn(ride.jacks, "Jack ahead: pass on the clear side!");
  warn(ride.rakes, "Hay rake ahead: keep to the far side!");
  warn(ride.drums, "Steer round the spinning drum!");
  warn(ride.resets, "Miss the teal post, or back you go!");
  warn(ride.carts, "Steer round the burning cart!");
  warn(ride.mines, "Mine ahead: ride round it!");
  for (const Stretch& gap : ride.gaps)
    warnings.push_back({span_of(line, gap).from - 2, "Hit the pad straight to fly the gap!"});
  if (ride.bridge) warnings.push_back({span_of(line, *ride.bridge).from, "The bridge is falling: keep going!"});
  return warnings;
}

}  // namespace

void build_ride(Stage& stage, const Ride& ride) {
  const TrailLine line(ride.bends, corner_radius);
  Object& course = stage.level.add_child("Trail");

  std::vector<Span> open;
  for (const Stretch& gap : ride.gaps) open.push_back(span_of(line, gap));
  if (ride.bridge) open.push_back(span_of(line, *ride.bridge));
  add_decks(course, line, open);
  if (ride.bridge) add_falling_bridge(course, line, span_of(line, *ride.bridge));
  for (const Stretch& stretch : ride.gaps) {
    const Span gap = span_of(line, stretch);
    add_pad(course, line.pose_at(gap.from - 2), "force");
    add_landing(course, line.pose_at(gap.to + 3));
    if (ride.reset_to) add_catch_net(course, line, gap);
  }
  for (const Spot& boost : ride.boosts) add_pad(course, pose_of(line, boost, 0), "force");
  for (const Spot& slow : ride.slows) add_pad(course, pose_of(line, slow, 0), "slow");
  for (const Spot& ramp : ride.ramps) add_ramp(course, line, along(line, ramp));
  for (const Spot& post : ride.posts) add_bumper(course, pose_of(line, post));
  if (!ride.straw.empty()) define_combat_effects();
  for (const Spot& fire : ride.straw) add_straw_fire(course, pose_of(line, fire));
  for (const Spot& jack : ride.jacks) add_jack(course, pose_of(line, jack));
  for (const Spot& rake : ride.rakes) add_sweeper(course, pose_of(line, rake, trail_width / 2 + 0.35f));
  for (const Spot& drum : ride.drums) add_spin_pad(course, pose_of(line, drum));
  for (const Spot& post : ride.resets) add_reset_post(course, pose_of(line, post));
  for (const Spot& fire : ride.carts) add_burning_cart(course, pose_of(line, fire));
  for (const Spot& mine : ride.mines) add_mine(course, pose_of(line, mine));

  Object& bike = add_rider(stage, line.pose_at(3));
  bike.add<game::force>();
  const bool knocks = !ride.posts.empty() || !ride.jacks.empty() || !ride.rakes.empty() || !ride.mines.empty();
  game::damager* damage = knocks ? &add_damage_bar(stage, bike) : nullptr;
  if (!ride.gaps.empty()) add_flight(stage, course, bike);
  if (!ride.straw.empty() || !ride.carts.empty()) {
    Object* flames = damage ? &*damage->fire : nullptr;
    if (!flames) {
      flames = &add_fire(bike, {0, 0.9f, 0}, 1.2f);
      flames->set_active(false);
    }
    add_burning(stage, bike, *flames);
  }
  if (!ride.drums.empty()) bike.add<game::newhadel>();
  if (ride.reset_to) add_resets(course, bike, pose_of(line, *ride.reset_to, 0));
  std::optional<Alarm> gander;
  if (ride.gander) gander = add_gander(stage, course, bike, *ride.gander, line);
  bike.get<controllers::CarRecovery>().choose_place = back_on_the_trail(ride, line, open);

  const float finish = line.length() - finish_short;
  const std::vector<Vec3> way = way_of(ride, line, finish);
  add_finish_arch(course, line.pose_at(finish));
  Object& flag = add_finish_flag(stage, bike, line.pose_at(finish), way, ride.cue);
  add_warnings(flag, bike, line, warnings_on(ride, line), std::move(gander));
  add_coins(stage, way, ride.coin_rows, {.gap = 3});
  set_the_scene(stage, {.weather = ride.weather, .title = ride.title, .text = ride.text});
}

std::vector<FamilyLevel> levels_of(std::span<const Ride> rides, void (*build)(Stage& stage, int level)) {
  std::vector<FamilyLevel> levels;
  for (const Ride& ride : rides) {
    const Bend& start = ride.bends.front();
    levels.push_back(
        {{ride.level, ride.title, {Vec3{start.point.x, start.height, start.point.y}, east}, ride.countdown}, build});
  }
  return levels;
}

}  // namespace content::stunt_trail
