#include <algorithm>
#include <cmath>
#include <optional>

#include "content/art/gander.h"
#include "content/campaigns/stunt/raised_trail.h"
#include "content/campaigns/stunt/stunt_course.h"
#include "content/campaigns/stunt/stunt_levels.h"
#include "content/campaigns/supplies.h"
#include "content/hud/widgets.h"
#include "content/worlds/scene_parts.h"
#include "controllers/car/car_recovery.h"
#include "controllers/minimap/minimap.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/opponents/creature.h"
#include "game/opponents/fire_zone.h"
#include "game/opponents/stunt_props.h"
#include "game/vehicles/stunt_pads.h"

/// The hazard trails: jacks and rakes against the damage bar, spinning drums, reset posts, the falling bridge and the
/// gander that gives chase.
namespace content::stunt_trail {
namespace {

/// Something on the deck, `metres` from the first corner of leg `leg` (the stretch from corner `leg` to the next) and
/// on the half that `side` names (+1 right, -1 left).
struct Spot {
  int leg;
  float metres, side = 1;
};

/// A stretch of one leg, in metres from its first corner.
struct Stretch {
  int leg;
  float from, to;
};

struct Ride {
  int level;
  std::string_view title, text;
  std::vector<Bend> bends;
  std::vector<Spot> jacks{}, rakes{}, drums{}, resets{}, fires{}, mines{};
  std::vector<Spot> slows{};        ///< Slow-motion pads across the deck.
  std::vector<Stretch> gaps{};      ///< Flown weightless from a boost pad at their start.
  std::optional<Stretch> bridge{};  ///< Falls away once the rider rides onto it.
  /// Where a reset post or a catch net sends the bike back to.
  std::optional<Spot> reset_to{};
  std::optional<Vec2> gander_from{};  ///< Where the gander that chases the rider takes off.
  int coin_rows;
  Weather weather = Weather::clear_day;
};

// Corner heights climb and drop the trail; the legs with a gap run along the main headings, where a boost pad pushes.
const Ride rides[] = {
    {.level = 6,
     .title = "Jack Alley",
     .text = "The trail over the wheat field is full of farm machinery. Jacks pump up out of the boards and hay rakes "
             "sweep across them: keep to the clear half and time your run. Four knocks wreck your bike.",
     .bends =
         {{{30, -108}, 5}, {{120, -108}, 6}, {{120, -84}, 7.5f}, {{32, -84}, 7.5f}, {{32, -60}, 6}, {{120, -60}, 5}},
     .jacks = {{0, 25, 1}, {0, 48, -1}, {0, 66, 1}, {2, 20, -1}, {2, 40, 1}, {4, 62, -1}},
     .rakes = {{2, 60, 1}, {4, 22, -1}, {4, 42, 1}},
     .coin_rows = 10},
    {.level = 7,
     .title = "Spin Cycle",
     .text = "Purple drums spin on the trail over the sunflowers: clip one and your bike spins like a top. Fly the gap "
             "from the yellow pad, mind the jacks, and ride on to the flag.",
     .bends = {{{-88, -8}, 6}, {{-88, 88}, 7}, {{-64, 88}, 7}, {{-64, -8}, 6}, {{-42, -8}, 6}, {{-42, 88}, 7}},
     .jacks = {{0, 50, -1}, {2, 12, 1}, {4, 80, -1}},
     .drums = {{0, 30, 1}, {0, 70, -1}, {2, 28, -1}, {4, 25, 1}, {4, 60, -1}},
     .gaps = {{2, 42, 64}},
     .coin_rows = 11},
    {.level = 8,
     .title = "Back to the Post",
     .text = "Teal reset posts stand on the high trail over the river: touch one and you go back to the start of the "
             "crossing. A net under the gap catches a short jump the same way. Burning carts block the boards too.",
     .bends = {{{-189, -108}, 5},
               {{-112, -108}, 6},
               {{-112, -88}, 7},
               {{-178, -88}, 7},
               {{-178, 44}, 8},
               {{-158, 44}, 7},
               {{-158, -8}, 6}},
     .jacks = {{0, 35, 1}},
     .rakes = {{0, 55, -1}},
     .resets = {{3, 20, 1}, {3, 32, -1}},
     .fires = {{2, 40, -1}, {3, 112, -1}, {5, 30, 1}},
     .slows = {{2, 20}},
     .gaps = {{3, 40, 62}},
     .reset_to = Spot{3, 8},
     .coin_rows = 11},
    {.level = 9,
     .title = "The Falling Bridge",
     .text = "The old plank bridge over the river will not hold you for long: once you are on it, the planks fall "
             "behind you. Mind the mine on the way to it, keep going, and weave past the rakes and the drums on the "
             "far bank.",
     .bends = {{{-32, -108}, 5},
               {{10, -108}, 6},
               {{10, -66}, 6},
               {{-30, -66}, 7},
               {{-30, -18}, 7},
               {{-88, -18}, 6},
               {{-88, 38}, 6},
               {{-45, 38}, 5}},
     .jacks = {{0, 20, -1}, {1, 22, 1}},
     .rakes = {{4, 20, 1}, {5, 22, -1}},
     .drums = {{4, 40, -1}, {5, 42, 1}},
     .mines = {{2, 32, 1}},
     .slows = {{2, 20}},
     .bridge = Stretch{3, 10, 38},
     .coin_rows = 12},
    {.level = 10,
     .title = "Gander Run",
     .text = "The farm's great gander wants you off its orchard, and it comes from behind! Keep moving, past "
             "every hazard, to the flag.",
     .bends = {{{-90, 60}, 5},
               {{-15, 60}, 6},
               {{-15, 92}, 7},
               {{-60, 92}, 7},
               {{-60, 160}, 8},
               {{10, 160}, 7},
               {{10, 112}, 5}},
     .jacks = {{0, 25, 1}},
     .rakes = {{0, 45, -1}, {3, 54, 1}},
     .drums = {{0, 62, 1}, {2, 22, 1}},
     .resets = {{3, 24, 1}, {3, 38, -1}},
     .fires = {{1, 16, -1}},
     .gaps = {{4, 22, 42}},
     .bridge = Stretch{5, 12, 38},
     .reset_to = Spot{3, 12},
     .gander_from = Vec2{-110, 45},
     .coin_rows = 10},
};

constexpr float corner_radius = 10;
constexpr float half_lane = 1.3f;  ///< Metres from the centre line to the middle of a half of the deck.
constexpr float swerve_reach = 8;  ///< Metres before and after a hazard over which the way moves clear of it.
constexpr float way_spacing = 2;   ///< Metres between the way's points.
/// Seconds before the gander takes off: it comes close as the mission text goes, so that the hint line shows it.
constexpr float gander_delay = 10;

float along(const TrailLine& line, const Spot& spot) { return line.along_leg(spot.leg, spot.metres); }
Span span_of(const TrailLine& line, const Stretch& stretch) {
  return {line.along_leg(stretch.leg, stretch.from), line.along_leg(stretch.leg, stretch.to)};
}
/// On the deck at a spot, on its half.
Pose pose_of(const TrailLine& line, const Spot& spot, float across = half_lane) {
  return line.pose_at(along(line, spot), spot.side * across);
}

/// The way keeps to the free half of the deck past each hazard that stands on one half.
std::vector<Vec3> way_of(const Ride& ride, const TrailLine& line, float finish) {
  std::vector<Spot> hazards;
  for (const auto* list : {&ride.jacks, &ride.rakes, &ride.drums, &ride.resets, &ride.fires, &ride.mines})
    hazards.insert(hazards.end(), list->begin(), list->end());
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
/// hazards, the gaps and the bridge, facing along the trail.
std::function<Pose(const Pose&)> back_on_the_trail(const Ride& ride, const TrailLine& line,
                                                   const std::vector<Span>& open) {
  constexpr float step = 1, set_back = 6, clearance = 6;
  std::vector<float> blocked;
  for (const auto* list :
       {&ride.jacks, &ride.rakes, &ride.drums, &ride.resets, &ride.fires, &ride.mines, &ride.slows}) {
    for (const Spot& spot : *list) blocked.push_back(along(line, spot));
  }
  return [line, open, blocked](const Pose& last_safe) {
    const Vec2 at{last_safe.position.x, last_safe.position.z};
    auto flat_distance = [&at](Vec3 point) { return glm::distance(Vec2{point.x, point.z}, at); };
    float nearest = 0;
    for (float along = 0; along < line.length(); along += step) {
      if (flat_distance(line.pose_at(along).position) < flat_distance(line.pose_at(nearest).position)) nearest = along;
    }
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

/// The gander waits in its field a moment, then flies straight at the rider; catching them throws them off and loses
/// the level. Continue sends it back to its field to come again. While it closes in, the hint line says so, its
/// minimap icon pulses and it honks, since it mostly comes from behind, where the rider cannot see it.
Alarm add_gander(Stage& stage, Object& course, Object& bike, Vec2 field, const TrailLine& line) {
  constexpr float alarm_within = 45;   ///< Metres.
  constexpr float urgent_within = 22;  ///< Metres: it outranks the hazards' hints.
  constexpr float honk_every = 2.5f;   ///< Seconds.
  constexpr float pulse_rate = 3;      ///< Pulses a second.
  const Vec3 from{field.x, line.pose_at(0).position.y, field.y};
  const Vec3 towards = bike.position() - from;
  const float facing = glm::degrees(std::atan2(towards.x, towards.z));
  Object& gander = make_gander(course, {from, facing});
  auto& chase = gander.add<game::attack>();
  chase.Target = bike;
  chase.set_enabled(false);
  gander.add<OnStart>([&chase] { chase.set_enabled(true); }, gander_delay);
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

/// What the hint line says before each hazard.
std::vector<Warning> warnings_on(const Ride& ride, const TrailLine& line) {
  std::vector<Warning> warnings;
  auto warn = [&](const std::vector<Spot>& spots, const char* hint) {
    for (const Spot& spot : spots) warnings.push_back({pose_of(line, spot, 0).position, hint});
  };
  warn(ride.jacks, "Jack ahead: pass on the clear side!");
  warn(ride.rakes, "Hay rake ahead: keep to the far side!");
  warn(ride.drums, "Steer round the spinning drum!");
  warn(ride.resets, "Miss the teal post, or back you go!");
  warn(ride.fires, "Steer round the burning cart!");
  warn(ride.mines, "Mine ahead: ride round it!");
  warn(ride.slows, "The blue pad slows the world down");
  for (const Stretch& gap : ride.gaps)
    warnings.push_back({line.pose_at(span_of(line, gap).from - 2).position, "Hit the pad straight to fly the gap!"});
  if (ride.bridge)
    warnings.push_back({line.pose_at(span_of(line, *ride.bridge).from).position, "The bridge is falling: keep going!"});
  return warnings;
}

void build_ride(Stage& stage, int level) {
  const Ride& ride = *game::row_for_level(rides, level);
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
  for (const Spot& slow : ride.slows) add_pad(course, pose_of(line, slow, 0), "slow");
  for (const Spot& jack : ride.jacks) add_jack(course, pose_of(line, jack));
  for (const Spot& rake : ride.rakes) add_sweeper(course, pose_of(line, rake, trail_width / 2 + 0.35f));
  for (const Spot& drum : ride.drums) add_spin_pad(course, pose_of(line, drum));
  for (const Spot& post : ride.resets) add_reset_post(course, pose_of(line, post));
  for (const Spot& fire : ride.fires) add_burning_cart(course, pose_of(line, fire));
  for (const Spot& mine : ride.mines) add_mine(course, pose_of(line, mine));

  Object& bike = add_rider(stage, line.pose_at(3));
  bike.add<game::force>();
  game::damager& damage = add_damage_bar(stage, bike);
  if (!ride.gaps.empty()) add_flight(stage, course, bike);
  if (!ride.fires.empty()) add_burning(stage, bike, *damage.fire);
  if (!ride.drums.empty()) bike.add<game::newhadel>();
  if (ride.reset_to) add_resets(course, bike, pose_of(line, *ride.reset_to, 0));
  std::optional<Alarm> gander;
  if (ride.gander_from) gander = add_gander(stage, course, bike, *ride.gander_from, line);
  bike.get<controllers::CarRecovery>().choose_place = back_on_the_trail(ride, line, open);

  const float finish = line.length() - 4;
  const std::vector<Vec3> way = way_of(ride, line, finish);
  Object& flag = add_finish_flag(stage, bike, line.pose_at(finish), way);
  add_warnings(flag, bike, warnings_on(ride, line), std::move(gander));
  add_coins(stage, way, ride.coin_rows, {.gap = 3});
  set_the_scene(stage, {.weather = ride.weather, .title = ride.title, .text = ride.text});
}

}  // namespace

std::vector<FamilyLevel> hazard_levels() {
  std::vector<FamilyLevel> levels;
  for (const Ride& ride : rides) {
    const Vec2 start = ride.bends.front().point;
    levels.push_back({{ride.level, ride.title, {Vec3{start.x, ride.bends.front().height, start.y}, east}}, build_ride});
  }
  return levels;
}

}  // namespace content::stunt_trail
