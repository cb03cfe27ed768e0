#include <cmath>

#include "content/art/mesh_kit.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/stunt/stunt_course.h"
#include "content/campaigns/stunt/stunt_levels.h"
#include "content/campaigns/supplies.h"
#include "content/hud/icons.h"
#include "content/hud/widgets.h"
#include "content/worlds/farm/farm_plan.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenery/route_guide.h"
#include "game/vehicles/stunt_pads.h"

/// The first trails: boost and slow-motion pads, jumps, the airborne spin and the damage bar.
namespace content::stunt_trail {
namespace {

/// A pad on the deck, `along` metres into a stretch of the trail.
struct Pad {
  int stretch;
  float along;
  std::string_view tag;  ///< "force" boosts, "slow" slows the game.
};

struct Trail {
  int level;
  std::string_view title, text;
  std::vector<Vec2> corners;  ///< The deck's centre line, from the start.
  float height;               ///< Of the deck's top, metres.
  std::vector<Pad> pads;
  int coin_rows;
  Weather weather = Weather::clear_day;
};

const Trail trails[] = {
    {.level = 1,
     .title = "First Ride",
     .text = "Ride the trail over the cow pasture to the flag. The yellow pad gives you a boost, the blue one slows "
             "the world down. Stay on the boards: the fields below are a long way down!",
     .corners = {{60, -100}, {185, -100}, {185, -45}, {60, -45}},
     .height = 5,
     .pads = {{0, 40, "force"}, {2, 50, "slow"}},
     .coin_rows = 8},
};

constexpr float deck_width = 5, deck_thickness = 0.3f, rail_height = 0.9f;

Vec3 at(const Trail& trail, Vec2 point) { return {point.x, trail.height, point.y}; }

/// A stretch of boards on posts, railed on both sides, from one corner to the next (and a little past it, so the
/// stretches overlap at the corners).
void add_stretch(Object& parent, const Trail& trail, Vec2 from, Vec2 to) {
  const Vec2 run = to - from;
  const float length = glm::length(run) + deck_width;
  // The rails stop short of the corners, so that the square where two stretches meet is open for the turn.
  const float railed = glm::length(run) - deck_width;
  const float heading = glm::degrees(std::atan2(run.x, run.y));
  Object& stretch = parent.add_child("Stretch", at(trail, (from + to) / 2.f), {0, heading, 0});
  MeshKit kit;
  kit.box({0, -deck_thickness / 2, 0}, {deck_width, deck_thickness, length}, palette::wood);
  for (float z = -length / 2 + 0.4f; z < length / 2; z += 0.8f)
    kit.box({0, 0.01f, z}, {deck_width - 0.2f, 0.02f, 0.08f}, palette::charcoal);
  for (const float x : {-deck_width / 2, deck_width / 2}) {
    kit.box({x, rail_height, 0}, {0.15f, 0.12f, railed}, palette::white);
    for (float z = -railed / 2; z <= railed / 2; z += 4) {
      kit.box({x, rail_height / 2, z}, {0.12f, rail_height, 0.12f}, palette::white);
      const float ground = farm::ground_height(Vec2{stretch.to_world({x, 0, z}).x, stretch.to_world({x, 0, z}).z});
      const float post = trail.height - ground;
      kit.box({x * 0.8f, -post / 2, z}, {0.3f, post, 0.3f}, palette::wood);
    }
  }
  stretch.add<MeshRenderer>(kit.finish());
  stretch.add<BoxCollider>(Vec3{deck_width, deck_thickness, length}, Vec3{0, -deck_thickness / 2, 0});
  for (const float x : {-deck_width / 2, deck_width / 2})
    stretch.add_child("Rail", {x, rail_height / 2, 0}).add<BoxCollider>(Vec3{0.2f, rail_height, railed});
}

void add_pad(Object& parent, const Trail& trail, const Pad& pad) {
  const Vec2 from = trail.corners[size_t(pad.stretch)], to = trail.corners[size_t(pad.stretch) + 1];
  const Vec2 point = from + glm::normalize(to - from) * pad.along;
  const float heading = glm::degrees(std::atan2((to - from).x, (to - from).y));
  Object& spot = parent.add_child(std::string(pad.tag) + "Pad", at(trail, point), {0, heading, 0});
  MeshKit kit;
  const Color colour = pad.tag == "force" ? palette::yellow : palette::blue;
  kit.box({0, 0.03f, 0}, {deck_width - 0.6f, 0.06f, 3}, Paint{colour, 0.3f, 0.4f});
  for (float z : {-0.8f, 0.f, 0.8f}) kit.box({0, 0.07f, z}, {1.2f, 0.03f, 0.25f}, palette::white);
  spot.add<MeshRenderer>(kit.finish());
  spot.set_tag(std::string(pad.tag));
  add_trigger<BoxCollider>(spot, Vec3{deck_width, 2, 3}, Vec3{0, 1, 0});
}

void build_trail(Stage& stage, int level) {
  const Trail& trail = *game::row_for_level(trails, level);
  Object& course = stage.level.add_child("Trail");
  for (size_t i = 0; i + 1 < trail.corners.size(); ++i)
    add_stretch(course, trail, trail.corners[i], trail.corners[i + 1]);
  for (const Pad& pad : trail.pads) add_pad(course, trail, pad);

  const Vec2 first = trail.corners[0], second = trail.corners[1];
  const float heading = glm::degrees(std::atan2((second - first).x, (second - first).y));
  Object& bike = add_rider(stage, {at(trail, first + glm::normalize(second - first) * 3.f), heading});
  bike.add<game::force>();

  // The way runs along the deck's centre line, a couple of metres between points.
  std::vector<Vec3> way;
  for (size_t i = 0; i + 1 < trail.corners.size(); ++i) {
    const Vec2 from = trail.corners[i], to = trail.corners[i + 1];
    const int steps = int(glm::length(to - from) / 2);
    for (int step = 0; step < steps; ++step) way.push_back(at(trail, glm::mix(from, to, float(step) / float(steps))));
  }
  const Vec2 last = trail.corners.back(), before = trail.corners[trail.corners.size() - 2];
  const Vec2 finish = last - glm::normalize(last - before) * 4.f;
  way.push_back(at(trail, finish));
  Object& flag =
      add_bay(stage.level, {at(trail, finish), glm::degrees(std::atan2((last - before).x, (last - before).y))},
              vehicle_size(VehicleKind::quad_bike), "", {icons::flag, palette::green, "Ride to the flag"});
  flag.get<game::Goal>().way = way;
  flag.set_active(true);
  flag.add<ui::EachFrame>([flag = ObjectRef(flag), bike = ObjectRef(bike), win = stage.win_on_arrival()] {
    if (glm::distance(bike->position(), flag->position()) > 3.5f) return;
    flag->set_active(false);
    win();
  });
  add_coins(stage, way, trail.coin_rows, {.gap = 3});
  set_the_scene(stage, {.weather = trail.weather, .title = trail.title, .text = trail.text});
}

}  // namespace

std::vector<FamilyLevel> pad_levels() {
  std::vector<FamilyLevel> levels;
  for (const Trail& trail : trails)
    levels.push_back({{trail.level, trail.title, {at(trail, trail.corners[0]), east}}, build_trail});
  return levels;
}

}  // namespace content::stunt_trail
