#include <algorithm>
#include <cmath>
#include <functional>

#include "content/art/combat_effects.h"
#include "content/art/mesh_kit.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/stunt/stunt_course.h"
#include "content/campaigns/stunt/stunt_levels.h"
#include "content/campaigns/supplies.h"
#include "content/hud/icons.h"
#include "content/hud/widgets.h"
#include "content/worlds/farm/farm_plan.h"
#include "controllers/car/car_recovery.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/opponents/fire_zone.h"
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

/// A spot on the deck, `along` metres into a stretch and `across` metres right of its centre line.
struct Spot {
  int stretch;
  float along, across = 0;
};

struct Trail {
  int level;
  std::string_view title, text;
  std::vector<Vec2> corners;  ///< The deck's centre line, from the start.
  float height;               ///< Of the deck's top, metres.
  std::vector<Pad> pads{};
  std::vector<Spot> jumps{};    ///< Ramps that launch the bike.
  std::vector<Spot> bumpers{};  ///< Posts that knock it sideways and dent it.
  std::vector<int> gaps{};      ///< Stretches with no boards, flown over weightless from a boost pad.
  std::vector<Spot> fires{};    ///< Burning straw on one half of the deck: riding into it loses the level.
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
    {.level = 2,
     .title = "Hop It",
     .text = "Hit the ramps to jump your bike over the sheep pasture, and weave past the red posts: every knock "
             "dents the bike, and four of them wreck it.",
     .corners = {{-185, -105}, {-25, -105}, {-25, -50}, {-150, -50}},
     .height = 5,
     .jumps = {{0, 55}, {2, 45}},
     .bumpers = {{0, 105, 1.3f}, {2, 85, -1.3f}},
     .coin_rows = 8},
    {.level = 3,
     .title = "Fly the Gap",
     .text = "The trail over the orchards has a gap in it. Ride onto the yellow pad at the edge: it throws you "
             "across weightless, spinning, to the boards on the far side. Then past the posts to the flag.",
     .corners = {{-190, 60}, {-110, 60}, {-88, 60}, {-30, 60}, {-30, 140}, {-120, 140}},
     .height = 6,
     .jumps = {{4, 40}},
     .bumpers = {{3, 45, -1.3f}, {4, 70, 1.3f}},
     .gaps = {1},
     .coin_rows = 9},
    {.level = 4,
     .title = "Straw Fire",
     .text = "Sparks from the mill have set straw alight on the trail over the barley. Weave past the fires and the "
             "red posts to the flag: ride into the flames and your bike goes up with them.",
     .corners = {{40, -10}, {190, -10}, {190, 22}, {120, 22}},
     .height = 5,
     .pads = {{0, 20, "force"}},
     .bumpers = {{0, 100, 1.3f}, {2, 30, 1.3f}},
     .fires = {{0, 70, -1.4f}, {0, 130, 1.4f}, {1, 18, -1.4f}, {2, 50, -1.4f}},
     .coin_rows = 9},
    {.level = 5,
     .title = "Hill Farm Run",
     .text = "The long trail past Hill Farm has it all: a slow-motion pad, a gap to fly, fires, posts and a ramp. "
             "Keep your bike in one piece all the way to the flag.",
     .corners = {{-190, 175}, {-90, 175}, {-68, 175}, {40, 175}, {40, 125}, {-60, 125}},
     .height = 6,
     .pads = {{0, 30, "slow"}},
     .jumps = {{4, 35}},
     .bumpers = {{3, 22, 1.3f}, {4, 75, -1.3f}},
     .gaps = {1},
     .fires = {{0, 60, 1.4f}, {2, 60, -1.4f}, {4, 88, 1.4f}},
     .coin_rows = 10},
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

/// Where a spot lies, and which way its stretch runs.
Pose pose_of(const Trail& trail, const Spot& spot) {
  const Vec2 from = trail.corners[size_t(spot.stretch)], to = trail.corners[size_t(spot.stretch) + 1];
  const Vec2 ahead = glm::normalize(to - from), right{ahead.y, -ahead.x};
  return {at(trail, from + ahead * spot.along + right * spot.across), glm::degrees(std::atan2(ahead.x, ahead.y))};
}

/// A short ramp across the deck, with the volume at its lip that launches the bike.
void add_jump(Object& parent, const Trail& trail, const Spot& spot) {
  constexpr float length = 3.5f, rise = 0.45f;
  const Pose pose = pose_of(trail, spot);
  Object& ramp = parent.add_child("Ramp", pose.position + y_axis * (rise / 2 - 0.1f),
                                  {-glm::degrees(std::atan2(rise, length)), pose.heading, 0});
  MeshKit kit;
  kit.box({0, 0, 0}, {deck_width - 0.4f, 0.2f, length}, palette::orange);
  for (float z : {-1.f, 0.f, 1.f}) kit.box({0, 0.11f, z}, {deck_width - 0.8f, 0.03f, 0.3f}, palette::white);
  ramp.add<MeshRenderer>(kit.finish());
  ramp.add<BoxCollider>(Vec3{deck_width - 0.4f, 0.2f, length});
  Object& lip = parent.add_child("Jump", pose.position + pose.forward() * (length / 2), {0, pose.heading, 0});
  lip.set_tag("jump");
  add_trigger<BoxCollider>(lip, Vec3{deck_width, 2, 0.6f}, Vec3{0, 1, 0});

  // The launch sets the bike tumbling: tall netting either side of the landing keeps it on the boards.
  constexpr float net_length = 28, net_height = 2.8f;
  Object& nets = parent.add_child("Nets", pose.position + pose.forward() * (net_length / 2 - 2), {0, pose.heading, 0});
  MeshKit net;
  for (const float x : {-deck_width / 2 - 0.1f, deck_width / 2 + 0.1f}) {
    for (float z = -net_length / 2; z <= net_length / 2; z += 4)
      net.box({x, net_height / 2, z}, {0.12f, net_height, 0.12f}, palette::white);
    for (float y = 0.6f; y < net_height; y += 0.55f) net.box({x, y, 0}, {0.05f, 0.05f, net_length}, palette::orange);
    nets.add_child("Net", {x, net_height / 2, 0}).add<BoxCollider>(Vec3{0.2f, net_height, net_length});
  }
  nets.add<MeshRenderer>(net.finish());
}

/// A padded red post that stands on one half of the deck.
void add_bumper(Object& parent, const Trail& trail, const Spot& spot) {
  const Pose pose = pose_of(trail, spot);
  Object& post = parent.add_child("Bumper", pose.position, {0, pose.heading, 0});
  post.set_tag("force");
  MeshKit kit;
  kit.box({0, 0.6f, 0}, {2.2f, 1.2f, 0.5f}, palette::red, 0.08f);
  for (float x : {-0.6f, 0.6f}) kit.box({x, 0.6f, 0}, {0.35f, 1.22f, 0.52f}, palette::white);
  post.add<MeshRenderer>(kit.finish());
  post.add<BoxCollider>(Vec3{2.2f, 1.2f, 0.5f}, Vec3{0, 0.6f, 0});
}

/// The way swings to the free half of the deck past each post and each fire.
Vec3 clear_of_bumpers(const Trail& trail, Vec3 point) {
  std::vector<Spot> blocking = trail.bumpers;
  blocking.insert(blocking.end(), trail.fires.begin(), trail.fires.end());
  for (const Spot& bumper : blocking) {
    const Pose pose = pose_of(trail, bumper);
    const Vec3 offset = point - pose.position;
    const Vec3 right{pose.forward().z, 0, -pose.forward().x};
    const float along = glm::dot(offset, pose.forward());
    // Only on the post's own stretch: another may run alongside at a distance.
    const bool beside = std::abs(glm::dot(offset, right)) < deck_width;
    if (beside && std::abs(along) < 9) point -= right * (bumper.across * (1 - std::abs(along) / 9) * 1.2f);
  }
  return point;
}

/// The pad that boosts the bike over a gap, at the end of the stretch before it.
Pad pad_before_gap(const Trail& trail, int gap) {
  const Vec2 from = trail.corners[size_t(gap)];
  return {gap - 1, glm::length(from - trail.corners[size_t(gap) - 1]) - 2, "force"};
}

void add_pad(Object& parent, const Trail& trail, const Pad& pad) {
  const Pose pose = pose_of(trail, {pad.stretch, pad.along});
  Object& spot = parent.add_child(std::string(pad.tag) + "Pad", pose.position, {0, pose.heading, 0});
  MeshKit kit;
  const Color colour = pad.tag == "force" ? palette::yellow : palette::blue;
  kit.box({0, 0.03f, 0}, {deck_width - 0.6f, 0.06f, 3}, Paint{colour, 0.3f, 0.4f});
  for (float z : {-0.8f, 0.f, 0.8f}) kit.box({0, 0.07f, z}, {1.2f, 0.03f, 0.25f}, palette::white);
  spot.add<MeshRenderer>(kit.finish());
  spot.set_tag(std::string(pad.tag));
  add_trigger<BoxCollider>(spot, Vec3{deck_width, 2, 3}, Vec3{0, 1, 0});
}

/// A railed buffer across the deck at an end of the trail, `beyond` the corner that ends it.
void add_buffer(Object& parent, const Trail& trail, Vec2 end, Vec2 beyond) {
  const Vec2 out = glm::normalize(beyond);
  Object& buffer = parent.add_child("Buffer", at(trail, end + out * (deck_width / 2 - 0.2f)),
                                    {0, glm::degrees(std::atan2(out.x, out.y)), 0});
  MeshKit kit;
  kit.box({0, rail_height / 2, 0}, {deck_width, rail_height, 0.3f}, palette::red, 0.05f);
  for (const float x : {-1.5f, 0.f, 1.5f})
    kit.box({x, rail_height / 2, -0.01f}, {0.5f, rail_height + 0.02f, 0.3f}, palette::white);
  buffer.add<MeshRenderer>(kit.finish());
  buffer.add<BoxCollider>(Vec3{deck_width + 1, rail_height * 2, 0.3f}, Vec3{0, rail_height, 0});
}

/// At a corner, the rails round its outer sides: across the way straight on, and along the side that the trail turns
/// away from.
void add_corner(Object& parent, const Trail& trail, Vec2 before, Vec2 corner, Vec2 after) {
  const Vec2 in = glm::normalize(corner - before), out = glm::normalize(after - corner);
  for (const Vec2 side : {in, -out}) {
    Object& rail = parent.add_child("CornerRail", at(trail, corner + side * (deck_width / 2)),
                                    {0, glm::degrees(std::atan2(side.x, side.y)), 0});
    MeshKit kit;
    kit.box({0, rail_height, 0}, {deck_width, 0.12f, 0.15f}, palette::white);
    for (const float x : {-deck_width / 2, 0.f, deck_width / 2})
      kit.box({x, rail_height / 2, 0}, {0.12f, rail_height, 0.12f}, palette::white);
    rail.add<MeshRenderer>(kit.finish());
    rail.add<BoxCollider>(Vec3{deck_width, rail_height, 0.2f}, Vec3{0, rail_height / 2, 0});
  }
}

/// The boost pad at the edge of a gap, which is also where the flight begins, and the volume on the far boards where
/// it ends.
void add_gap(Object& parent, const Trail& trail, int stretch) {
  const Vec2 to = trail.corners[size_t(stretch) + 1], from = trail.corners[size_t(stretch)];
  add_pad(parent, trail, pad_before_gap(trail, stretch));
  const Vec2 ahead = glm::normalize(to - from);
  Object& landing =
      parent.add_child("Landing", at(trail, to + ahead * 3.f), {0, glm::degrees(std::atan2(ahead.x, ahead.y)), 0});
  landing.set_tag("force1");
  add_trigger<BoxCollider>(landing, Vec3{deck_width, 4, 2}, Vec3{0, 1, 0});
}

/// A heap of burning straw on the deck, and the volume that sets the bike alight.
void add_straw_fire(Object& parent, const Trail& trail, const Spot& spot) {
  const Pose pose = pose_of(trail, spot);
  Object& heap = parent.add_child("StrawFire", pose.position, {0, pose.heading, 0});
  MeshKit kit;
  kit.box({0, 0.2f, 0}, {1.8f, 0.4f, 2.2f}, palette::yellow, 0.1f);
  kit.box({0.2f, 0.5f, 0.3f}, {1.1f, 0.3f, 1.2f}, palette::orange, 0.1f);
  heap.add<MeshRenderer>(kit.finish());
  add_fire(heap, {0, 0.6f, 0}, 1.4f).set_active(true);
  heap.set_tag("fire");
  add_trigger<BoxCollider>(heap, Vec3{1.8f, 2, 2.2f}, Vec3{0, 1, 0});
}

/// An arch over the deck at the finish line, with a chequered banner.
void add_finish_arch(Object& parent, const Trail& trail, Vec2 line, Vec2 ahead) {
  constexpr float height = 3.4f, banner = 0.7f, square = banner / 2;
  Object& arch = parent.add_child("FinishArch", at(trail, line), {0, glm::degrees(std::atan2(ahead.x, ahead.y)), 0});
  MeshKit kit;
  const float half = deck_width / 2 + 0.25f;
  for (const float x : {-half, half}) kit.box({x, height / 2, 0}, {0.25f, height, 0.25f}, palette::red, 0.04f);
  int column = 0;
  for (float x = -half + square / 2; x < half; x += square, ++column) {
    for (int row = 0; row < 2; ++row) {
      const Color colour = (column + row) % 2 ? palette::charcoal : palette::white;
      kit.box({x, height - square / 2 - float(row) * square, 0}, {square, square, 0.1f}, colour);
    }
  }
  arch.add<MeshRenderer>(kit.finish());
}

/// Where Continue puts the rider back: at the last point of the way, at or before where the bike last rode freely,
/// that lies on the boards and clear of the posts, the fires and the ramps, facing along the way.
std::function<Pose(const Pose&)> back_on_the_trail(const Trail& trail, const std::vector<Vec3>& way,
                                                   const std::vector<bool>& on_boards) {
  constexpr float clearance = 6;  ///< Metres from a hazard.
  std::vector<Vec3> hazards;
  for (const auto* spots : {&trail.bumpers, &trail.fires, &trail.jumps}) {
    for (const Spot& spot : *spots) hazards.push_back(pose_of(trail, spot).position);
  }
  std::vector<Pose> places(way.size() - 1);
  std::vector<bool> clear(way.size() - 1);
  for (size_t i = 0; i + 1 < way.size(); ++i) {
    places[i] = {way[i], heading_of(way[i + 1] - way[i])};
    clear[i] = on_boards[i] && std::none_of(hazards.begin(), hazards.end(),
                                            [&](Vec3 hazard) { return flat_distance(hazard, way[i]) < clearance; });
  }
  return [places, clear](const Pose& last_safe) {
    const auto nearest = size_t(std::min_element(places.begin(), places.end(),
                                                 [&](const Pose& a, const Pose& b) {
                                                   return flat_distance(a.position, last_safe.position) <
                                                          flat_distance(b.position, last_safe.position);
                                                 }) -
                                places.begin());
    for (size_t i = nearest + 1; i-- > 0;) {
      if (clear[i]) return places[i];
    }
    return places.front();
  };
}

/// What the hint line says on the way up to each gadget.
std::vector<Warning> warnings_on(const Trail& trail) {
  std::vector<Warning> warnings;
  for (const int gap : trail.gaps) {
    warnings.push_back(
        {pose_of(trail, {gap - 1, pad_before_gap(trail, gap).along}).position, "Hit the pad straight to fly the gap!"});
  }
  for (const Pad& pad : trail.pads) {
    warnings.push_back({pose_of(trail, {pad.stretch, pad.along}).position, pad.tag == "slow"
                                                                               ? "The blue pad slows the world down"
                                                                               : "Ride straight over the yellow pad!"});
  }
  for (const Spot& jump : trail.jumps) warnings.push_back({pose_of(trail, jump).position, "Hit the ramp square!"});
  for (const Spot& post : trail.bumpers)
    warnings.push_back({pose_of(trail, post).position, "Weave past the red post!"});
  for (const Spot& fire : trail.fires)
    warnings.push_back({pose_of(trail, fire).position, "Steer round the burning straw!"});
  return warnings;
}

void build_trail(Stage& stage, int level) {
  const Trail& trail = *game::row_for_level(trails, level);
  Object& course = stage.level.add_child("Trail");
  const auto& corners = trail.corners;
  auto is_gap = [&](size_t stretch) {
    return std::find(trail.gaps.begin(), trail.gaps.end(), int(stretch)) != trail.gaps.end();
  };
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    if (!is_gap(i)) add_stretch(course, trail, corners[i], corners[i + 1]);
  }
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    const bool turns =
        glm::dot(glm::normalize(corners[i] - corners[i - 1]), glm::normalize(corners[i + 1] - corners[i])) < 0.99f;
    if (turns) add_corner(course, trail, corners[i - 1], corners[i], corners[i + 1]);
  }
  for (const int gap : trail.gaps) add_gap(course, trail, gap);
  if (!trail.fires.empty()) define_combat_effects();
  for (const Spot& fire : trail.fires) add_straw_fire(course, trail, fire);
  add_buffer(course, trail, corners.front(), corners[0] - corners[1]);
  add_buffer(course, trail, corners.back(), corners.back() - corners[corners.size() - 2]);
  for (const Pad& pad : trail.pads) add_pad(course, trail, pad);
  for (const Spot& jump : trail.jumps) add_jump(course, trail, jump);
  for (const Spot& bumper : trail.bumpers) add_bumper(course, trail, bumper);

  const Vec2 first = trail.corners[0], second = trail.corners[1];
  const float heading = glm::degrees(std::atan2((second - first).x, (second - first).y));
  Object& bike = add_rider(stage, {at(trail, first + glm::normalize(second - first) * 3.f), heading});
  bike.add<game::force>();
  if (!trail.gaps.empty()) add_flight(stage, course, bike);
  if (!trail.fires.empty()) {
    Object& flames = add_fire(bike, {0, 0.9f, 0}, 1.2f);
    flames.set_active(false);
    add_burning(stage, bike, flames);
  }
  if (!trail.bumpers.empty()) add_damage_bar(stage, bike);

  // The way runs along the deck's centre line, a couple of metres between points.
  std::vector<Vec3> way;
  std::vector<bool> on_boards;
  for (size_t i = 0; i + 1 < trail.corners.size(); ++i) {
    const Vec2 from = trail.corners[i], to = trail.corners[i + 1];
    const int steps = int(glm::length(to - from) / 2);
    for (int step = 0; step < steps; ++step) {
      way.push_back(clear_of_bumpers(trail, at(trail, glm::mix(from, to, float(step) / float(steps)))));
      on_boards.push_back(!is_gap(i));
    }
  }
  const Vec2 last = trail.corners.back(), before = trail.corners[trail.corners.size() - 2];
  const Vec2 finish = last - glm::normalize(last - before) * 4.f;
  way.push_back(at(trail, finish));
  bike.get<controllers::CarRecovery>().choose_place = back_on_the_trail(trail, way, on_boards);
  add_finish_arch(course, trail, finish, glm::normalize(last - before));
  Object& flag = add_finish_flag(stage, bike, {at(trail, finish), heading_of(at(trail, last) - at(trail, before))}, way,
                                 &game::GameController::camer11);
  add_warnings(flag, bike, warnings_on(trail));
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
