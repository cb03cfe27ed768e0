#include "content/campaigns/stunt/raised_trail.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/art/combat_effects.h"
#include "content/art/farmyard.h"
#include "content/art/mesh_kit.h"
#include "content/hud/icons.h"
#include "content/hud/widgets.h"
#include "content/sounds/sounds.h"
#include "content/worlds/farm/farm_plan.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/opponents/bridge.h"
#include "game/opponents/stunt_props.h"
#include "game/scenery/shuttles.h"
#include "game/scenery/spinners.h"

namespace content::stunt_trail {
namespace {

constexpr float deck_thickness = 0.3f, rail_height = 0.9f;
constexpr float joint = 0.5f;      ///< Metres that each piece of deck runs on under the next, to close the bends.
constexpr float post_spacing = 7;  ///< Metres between the posts under the deck.
/// Metres between the lines between boards, and between the rails' posts: the trail is seen whole from up here, so
/// its trim is kept sparse.
constexpr float board_line_spacing = 2.5f, rail_post_spacing = 5;
constexpr int steps_in_a_bend = 6;  ///< Pieces of straight deck that round a corner.
/// Of the falling bridge, along the trail: one falls each 0.35 s, so the fall runs along at some 20 km/h.
constexpr float plank_length = 2;

float heading_of(Vec3 run) { return glm::degrees(std::atan2(run.x, run.z)); }

float ground_under(Vec3 point) { return farm::ground_height({point.x, point.z}); }

/// A post may not stand on a lane: where the trail crosses one it spans it.
bool on_a_lane(Vec3 point) {
  const auto nearest = farm::plan().roads.nearest({point.x, 0, point.z});
  return nearest.distance < farm::plan().roads.roads()[size_t(nearest.road)].width / 2 + 1.5f;
}

/// A box collider on a child at a pose, pitched to follow the deck.
Object& add_solid(Object& parent, std::string name, Vec3 centre, Vec3 euler, Vec3 size, Vec3 offset = Vec3{0}) {
  Object& solid = parent.add_child(std::move(name), centre, euler);
  solid.add<BoxCollider>(size, offset);
  return solid;
}

/// Something that a tween moves and that still knocks the bike: a body that follows its object.
void make_moving_solid(Object& object) { object.add<Rigidbody>().set_kinematic(true); }

/// One straight piece of deck, from `from` to `to`: its slab of boards, and the trim of board lines, a striped kerb
/// and rails on both sides. `runs_on` lengthens it under the next piece at each end that meets one.
void add_piece(Object& parent, MeshKit& slab, MeshKit& kit, Vec3 from, Vec3 to, bool runs_on_back, bool runs_on_ahead) {
  const Vec3 run = to - from;
  const float length = glm::length(run);
  const float back = runs_on_back ? joint : 0, ahead = runs_on_ahead ? joint : 0;
  const float boards = length + back + ahead;
  const Vec3 euler{-glm::degrees(std::asin(run.y / length)), heading_of(run), 0};
  const Vec3 centre = (from + to) / 2.f + glm::normalize(run) * ((ahead - back) / 2);
  {
    const auto slab_frame = slab.at(centre, euler);
    slab.box({0, -deck_thickness / 2, 0}, {trail_width, deck_thickness, boards}, palette::wood);
    const auto frame = kit.at(centre, euler);
    for (float z = -boards / 2 + 0.5f; z < boards / 2; z += board_line_spacing)
      kit.tile({0, 0.01f, z}, {trail_width - 0.8f, 0.06f}, palette::wood.shaded(0.78f));
    // The kerb's stripes: red on white, along both edges.
    for (const float x : {-trail_width / 2 + 0.2f, trail_width / 2 - 0.2f}) {
      kit.tile({x, 0.012f, 0}, {0.4f, boards}, palette::white);
      for (float z = -boards / 2 + 0.6f; z < boards / 2 - 0.5f; z += 2)
        kit.tile({x, 0.015f, z}, {0.4f, 1}, palette::red);
    }
    for (const float x : {-trail_width / 2, trail_width / 2}) {
      kit.box({x, rail_height, 0}, {0.14f, 0.12f, length}, palette::white);
      if (length > 4) kit.box({x, rail_height / 2, 0}, {0.06f, 0.06f, length}, palette::white.shaded(0.85f));
      for (float z = -length / 2; z <= length / 2 + 0.01f; z += rail_post_spacing)
        kit.block({x, 0, z}, {0.12f, rail_height, 0.12f}, palette::white);
    }
  }
  add_solid(parent, "Deck", centre, euler, {trail_width, deck_thickness, boards}, {0, -deck_thickness / 2, 0});
  for (const float x : {-trail_width / 2, trail_width / 2})
    add_solid(parent, "Rail", centre, euler, {0.2f, rail_height, length}, {x, rail_height / 2, 0});
}

/// A pair of posts down to the ground under the deck's edges at a point of its line, braced when they are tall.
void add_posts(MeshKit& kit, const Pose& at) {
  const Vec3 middle = at.position, across = right_of(at.forward()) * (trail_width / 2 - 0.4f);
  const float top = middle.y - deck_thickness, foot = ground_under(middle) - 0.3f;
  if (top - foot < 0.5f || on_a_lane(middle)) return;
  for (const float side : {-1.f, 1.f}) {
    const Vec3 post = middle + across * side;
    kit.block({post.x, foot, post.z}, {0.32f, top - foot, 0.32f}, palette::wood.shaded(0.85f));
  }
  if (top - foot > 3)
    kit.rod(middle - across + y_axis * (foot - middle.y + 1), middle + across - y_axis * 0.5f, 0.08f,
            palette::wood.shaded(0.7f), 4);
}

/// A red and white buffer across the deck at an end of the trail.
void add_buffer(Object& parent, MeshKit& kit, const Pose& end) {
  const Vec3 euler{0, end.heading, 0};
  {
    const auto frame = kit.at(end.position, euler);
    kit.box({0, rail_height / 2, 0}, {trail_width + 0.2f, rail_height, 0.35f}, palette::red, 0.05f);
    for (const float x : {-1.6f, 0.f, 1.6f})
      kit.box({x, rail_height / 2, 0}, {0.5f, rail_height + 0.02f, 0.37f}, palette::white);
  }
  add_solid(parent, "Buffer", end.position, euler, {trail_width + 1, rail_height * 2, 0.35f}, {0, rail_height, 0});
}

/// Flames `flames_at` metres over something on the deck, and the volume round it that sets the bike alight.
void set_alight(Object& thing, float flames_at, float size, Vec3 volume) {
  add_fire(thing, {0, flames_at, 0}, size).set_active(true);
  thing.set_tag("fire");
  add_trigger<BoxCollider>(thing, volume, Vec3{0, volume.y / 2, 0});
}

}  // namespace

TrailLine::TrailLine(const std::vector<Bend>& bends, float radius) {
  auto at = [](Vec2 point, float height) { return Vec3{point.x, height, point.y}; };
  points_.push_back(at(bends.front().point, bends.front().height));
  leg_starts_.push_back(0);
  reaches_.push_back(0);
  for (size_t i = 1; i + 1 < bends.size(); ++i) {
    const Bend& corner = bends[i];
    const Vec2 in = corner.point - bends[i - 1].point, out = bends[i + 1].point - corner.point;
    // The bend starts and ends where a circle of the radius touches both legs, but never past a leg's middle.
    const float turn = std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.f, 1.f));
    const float reach = std::min({radius * std::tan(turn / 2), glm::length(in) / 2, glm::length(out) / 2});
    const Vec2 start = corner.point - glm::normalize(in) * reach, end = corner.point + glm::normalize(out) * reach;
    // The bend keeps the climb of the legs on either side, so that two bends close together meet at one height.
    const float rise_from = glm::mix(corner.height, bends[i - 1].height, reach / glm::length(in));
    const float rise_to = glm::mix(corner.height, bends[i + 1].height, reach / glm::length(out));
    for (int step = 0; step <= steps_in_a_bend; ++step) {
      const float u = float(step) / steps_in_a_bend;
      const Vec2 point = (1 - u) * (1 - u) * start + 2 * u * (1 - u) * corner.point + u * u * end;
      points_.push_back(at(point, glm::mix(rise_from, rise_to, u)));
    }
    leg_starts_.push_back(points_.size() - 1);
    reaches_.push_back(reach);
  }
  points_.push_back(at(bends.back().point, bends.back().height));
  lengths_.push_back(0);
  for (size_t i = 1; i < points_.size(); ++i)
    lengths_.push_back(lengths_.back() + glm::distance(points_[i - 1], points_[i]));
}

float TrailLine::along_leg(int leg, float metres) const {
  return lengths_[leg_starts_[size_t(leg)]] + metres - reaches_[size_t(leg)];
}

Pose TrailLine::pose_at(float along, float across) const {
  along = std::clamp(along, 0.f, length());
  const size_t next = size_t(std::upper_bound(lengths_.begin() + 1, lengths_.end() - 1, along) - lengths_.begin());
  const Vec3 from = points_[next - 1], to = points_[next];
  const float piece = lengths_[next] - lengths_[next - 1];
  const Vec3 point = glm::mix(from, to, piece > 0 ? (along - lengths_[next - 1]) / piece : 0.f);
  const float heading = heading_of(to - from);
  return {point + right_of(direction_of(heading)) * across, heading};
}

float TrailLine::climb_at(float along) const {
  const Pose here = pose_at(along - 0.5f), ahead = pose_at(along + 0.5f);
  const Vec3 run = ahead.position - here.position;
  return glm::degrees(std::atan2(run.y, glm::length(Vec2{run.x, run.z})));
}

float TrailLine::along_nearest(Vec3 point) const {
  float best = 0, nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vec3 run = points_[i + 1] - points_[i];
    const float piece = lengths_[i + 1] - lengths_[i];
    if (piece <= 0) continue;
    const float u = std::clamp(glm::dot(point - points_[i], run) / (piece * piece), 0.f, 1.f);
    const float distance = glm::distance(point, points_[i] + run * u);
    if (distance < nearest) {
      nearest = distance;
      best = lengths_[i] + u * piece;
    }
  }
  return best;
}

void add_decks(Object& parent, const TrailLine& line, const std::vector<Span>& open) {
  Object& decks = parent.add_child("Decks");
  // The slabs and posts cast the trail's shadow on the fields; the trim's would cost more than it shows.
  MeshKit slabs, kit;
  auto is_open = [&](float along) {
    return std::any_of(open.begin(), open.end(), [along](const Span& span) { return span.holds(along); });
  };
  // Each piece between two points of the line is cut where an open span starts or ends.
  for (size_t i = 0; i + 1 < line.points().size(); ++i) {
    std::vector<float> cuts{line.along_of(i), line.along_of(i + 1)};
    for (const Span& span : open) {
      for (const float edge : {span.from, span.to})
        if (edge > cuts.front() && edge < line.along_of(i + 1)) cuts.push_back(edge);
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t c = 0; c + 1 < cuts.size(); ++c) {
      const float from = cuts[c], to = cuts[c + 1];
      if (to - from < 0.05f || is_open((from + to) / 2)) continue;
      const bool first = from <= 0, last = to >= line.length();
      add_piece(decks, slabs, kit, line.pose_at(from).position, line.pose_at(to).position,
                !first && !is_open(from - 0.1f), !last && !is_open(to + 0.1f));
    }
  }
  for (float along = post_spacing / 2; along < line.length(); along += post_spacing) {
    if (!is_open(along)) add_posts(slabs, line.pose_at(along));
  }
  const Pose start = line.pose_at(0), end = line.pose_at(line.length());
  add_buffer(decks, kit, {start.position - start.forward() * (joint + 0.2f), start.heading});
  add_buffer(decks, kit, {end.position + end.forward() * (joint + 0.2f), end.heading});
  decks.add<MeshRenderer>(slabs.finish());
  decks.add_child("Trim").add<MeshRenderer>(kit.finish()).casts_shadow = false;
}

void add_jack(Object& parent, const Pose& pose) {
  // The shuttle pumps the jack between local heights -1.4 and -0.5: its anchor stands so that the head sinks just
  // under the boards and rises 0.8 m out of them.
  constexpr float head_top_above_anchor = 0, anchor_above_deck = 1.3f;
  constexpr Vec3 head{2, 0.4f, 1.1f};
  Object& anchor = parent.add_child("JackAnchor", pose.position + y_axis * anchor_above_deck, {0, pose.heading, 0});
  Object& jack = anchor.add_child("Jack", {0, -1.4f, 0});
  MeshKit kit;
  kit.box({0, head_top_above_anchor - head.y / 2, 0}, head, palette::yellow, 0.06f);
  for (const float x : {-0.7f, 0.f, 0.7f})
    kit.box({x, -head.y / 2, 0}, {0.25f, head.y + 0.02f, head.z + 0.02f}, palette::charcoal);
  kit.rod({0, -head.y, 0}, {0, -1.6f, 0}, 0.22f, glossy(palette::steel), 8);
  jack.add<MeshRenderer>(kit.finish());
  jack.add<BoxCollider>(Vec3{head.x, 1.2f, head.z}, Vec3{0, -0.6f, 0});
  jack.set_tag("down");
  make_moving_solid(jack);
  jack.add<game::jack>();

  // The cylinder it rises from, hung under the deck.
  Object& cylinder = parent.add_child("JackCylinder", pose.position, {0, pose.heading, 0});
  MeshKit base;
  base.rod({0, -deck_thickness, 0}, {0, -1.9f, 0}, 0.45f, palette::red, 8);
  base.tile({0, 0.02f, 0}, {head.x + 0.4f, head.z + 0.4f}, palette::charcoal);
  cylinder.add<MeshRenderer>(base.finish());
}

void add_sweeper(Object& parent, const Pose& pose) {
  constexpr float hub_height = 1.25f, arm_length = 2.5f;
  Object& post = parent.add_child("Sweeper", pose.position, {0, pose.heading, 0});
  MeshKit kit;
  kit.box({0, hub_height / 2 + 0.1f, 0}, {0.45f, hub_height + 0.2f, 0.45f}, palette::red, 0.05f);
  kit.box({0, 0.05f, 0}, {1, 0.1f, 1}, palette::charcoal);
  post.add<MeshRenderer>(kit.finish());
  post.add<BoxCollider>(Vec3{0.45f, hub_height, 0.45f}, Vec3{0, hub_height / 2, 0});

  // The rake: a beam with tines hanging from it, turning about the post's top.
  Object& rake = post.add_child("Rake", {0, hub_height, 0});
  MeshKit arm;
  arm.rod({0, 0, 0}, {0, 0.25f, 0}, 0.3f, palette::yellow, 8);
  arm.box({0, 0, arm_length / 2}, {0.22f, 0.22f, arm_length}, palette::wood);
  for (float z = 0.5f; z <= arm_length; z += 0.4f) arm.box({0, -0.3f, z}, {0.06f, 0.5f, 0.06f}, palette::steel);
  arm.box({0, 0, arm_length}, {0.4f, 0.4f, 0.4f}, palette::red, 0.05f);
  rake.add<MeshRenderer>(arm.finish());
  rake.add<BoxCollider>(Vec3{0.4f, 0.85f, arm_length}, Vec3{0, -0.3f, arm_length / 2 + 0.2f});
  rake.set_tag("Head");
  make_moving_solid(rake);
  rake.add<game::LoopRotateQib>().speed = 110;
}

void add_pad(Object& parent, const Pose& pose, std::string_view tag) {
  Object& pad = parent.add_child(std::string(tag) + "Pad", pose.position, {0, pose.heading, 0});
  MeshKit kit;
  const Color colour = tag == "force" ? palette::yellow : palette::blue;
  kit.box({0, 0.03f, 0}, {trail_width - 0.6f, 0.06f, 3}, Paint{colour, 0.3f, 0.5f});
  // Chevrons that point the way.
  for (const float z : {-0.9f, 0.1f, 1.1f}) {
    const auto chevron = kit.at({0, 0.07f, z});
    for (const float side : {-1.f, 1.f}) kit.box({side * 0.45f, 0, -0.25f}, {1.1f, 0.02f, 0.22f}, palette::white);
  }
  pad.add<MeshRenderer>(kit.finish());
  pad.set_tag(std::string(tag));
  add_trigger<BoxCollider>(pad, Vec3{trail_width, 2, 3}, Vec3{0, 1, 0});
}

void add_spin_pad(Object& parent, const Pose& pose) {
  constexpr float radius = 1.1f, height = 0.6f;
  Object& drum = parent.add_child("SpinDrum", pose.position, {0, pose.heading, 0});
  MeshKit base;
  base.lathe({0, 0, 0}, {{radius + 0.3f, 0}, {radius + 0.3f, 0.08f}, {0, 0.08f}}, palette::charcoal, 12);
  drum.add<MeshRenderer>(base.finish());
  drum.add<BoxCollider>(Vec3{radius * 1.8f, height, radius * 1.8f}, Vec3{0, height / 2, 0});
  drum.set_tag("jump");
  // The top turns to show what it does to a bike that clips it.
  Object& top = drum.add_child("Top");
  MeshKit kit;
  kit.lathe({0, 0.08f, 0},
            {{radius, 0}, {radius, height - 0.2f}, {radius - 0.15f, height - 0.08f}, {0, height - 0.08f}},
            Paint{palette::purple, 0.4f, 0.3f}, 12);
  for (int n = 0; n < 3; ++n) {
    const auto spoke = kit.at({0, height - 0.07f, 0}, {0, float(n) * 120, 0});
    kit.box({0, 0, radius / 2}, {0.25f, 0.03f, radius - 0.1f}, palette::yellow);
  }
  top.add<MeshRenderer>(kit.finish());
  top.add<game::LoopRotateQib>().speed = 360;
}

void add_reset_post(Object& parent, const Pose& pose) {
  constexpr float height = 1.6f;
  Object& post = parent.add_child("ResetPost", pose.position, {0, pose.heading, 0});
  MeshKit kit;
  for (int band = 0; band < 4; ++band)
    kit.lathe({0, float(band) * height / 4, 0}, {{0.4f, 0}, {0.4f, height / 4}},
              band % 2 ? palette::white : palette::teal, 8);
  kit.lathe({0, height, 0}, {{0.4f, 0}, {0.25f, 0.25f}, {0, 0.3f}}, palette::teal, 8);
  kit.box({0, height + 0.45f, 0}, {0.7f, 0.35f, 0.05f}, glowing(palette::teal));
  post.add<MeshRenderer>(kit.finish());
  post.add<BoxCollider>(Vec3{0.8f, height, 0.8f}, Vec3{0, height / 2, 0});
  post.set_tag("drmp");
}

void add_burning_cart(Object& parent, const Pose& pose) {
  Object& cart = parent.add_child("BurningCart", pose.position, {0, pose.heading, 0});
  MeshKit kit;
  kit.box({0, 0.45f, 0}, {1.6f, 0.3f, 2.2f}, palette::wood.shaded(0.6f), 0.04f);
  for (const float x : {-0.85f, 0.85f})
    kit.rod({x, 0.35f, 0}, {x + (x > 0 ? 0.1f : -0.1f), 0.35f, 0}, 0.35f, palette::charcoal, 8);
  kit.box({0, 0.85f, 0}, {1.4f, 0.5f, 1.9f}, palette::yellow.shaded(0.8f), 0.12f);
  kit.box({0.1f, 1.15f, 0.2f}, {0.9f, 0.3f, 1.1f}, palette::charcoal, 0.1f);
  cart.add<MeshRenderer>(kit.finish());
  set_alight(cart, 1.2f, 1.5f, {1.8f, 2.2f, 2.4f});
}

void add_mine(Object& parent, const Pose& pose) {
  constexpr float radius = 0.55f, height = 0.22f;
  Object& mine = parent.add_child("Mine", pose.position, {0, pose.heading, 0});
  MeshKit kit;
  kit.lathe({0, 0, 0}, {{radius, 0}, {radius, 0.08f}, {radius - 0.12f, height}, {0, height}}, rgb(0x4a5236), 12);
  for (int n = 0; n < 4; ++n) {
    const auto prong = kit.at({0, height, 0}, {0, float(n) * 90 + 45, 0});
    kit.rod({0, 0, 0.15f}, {0, 0.12f, 0.25f}, 0.03f, glossy(palette::steel), 4);
  }
  kit.lathe({0, height, 0}, {{0.09f, 0}, {0.07f, 0.07f}, {0, 0.09f}}, glowing(palette::red), 8);
  mine.add_child("Shell").add<MeshRenderer>(kit.finish());
  mine.set_tag("up");
  add_trigger<BoxCollider>(mine, Vec3{radius * 2 + 0.3f, 1.2f, radius * 2 + 0.3f}, Vec3{0, 0.6f, 0});
  auto& lamp = mine.add_child("Lamp", {0, height + 0.15f, 0}).add<Light>(Light::Kind::lamp, palette::red);
  lamp.range = 2.5f;
  lamp.halo = 0.45f;

  // The mark and the blast stay when the mine goes.
  Object& mark = parent.add_child("MineMark", pose.position + y_axis * 1.6f);
  mark.add<Canvas>(ui::hud_layer - 1).world_size = 0.5f;
  ui::add_sprite(mark, "Mark", Vec2{0}, Vec2{1.1f},
                 {.fill = palette::red, .corner = 1, .rim = colors::white, .icon = icons::fire});
  Object& blast_at = parent.add_child("MineBlast", pose.position + y_axis * 0.3f);
  blast_at.add<ParticleSystem>(blast(0.7f));
  ParticleSettings cloud = smoke(0.5f, 0);
  cloud.burst = 14;
  cloud.duration = 0.1f;
  blast_at.add_child("Smoke").add<ParticleSystem>(cloud);
  add_sound_on_start(blast_at, sounds::explosion(), 200);
  blast_at.set_active(false);

  auto& bomb = mine.add<game::MineBomb>();
  bomb.ui = mark;
  bomb._light = lamp;
  bomb.Explosion = blast_at;
}

void add_catch_net(Object& parent, const TrailLine& line, const Span& gap) {
  const Pose from = line.pose_at(gap.from - 2), to = line.pose_at(gap.to + 2);
  const Vec3 centre = (from.position + to.position) / 2.f - y_axis * 3.5f;
  const float length = glm::distance(from.position, to.position);
  Object& net = parent.add_child("CatchNet", centre, {0, from.heading, 0});
  MeshKit kit;
  constexpr float width = trail_width + 4;
  for (float x = -width / 2; x <= width / 2 + 0.01f; x += 0.9f)
    kit.box({x, 0, 0}, {0.05f, 0.05f, length}, palette::orange);
  for (float z = -length / 2; z <= length / 2 + 0.01f; z += 0.9f)
    kit.box({0, 0, z}, {width, 0.05f, 0.05f}, palette::orange);
  for (const float x : {-width / 2, width / 2}) {
    for (const float z : {-length / 2, length / 2}) {
      const float foot = ground_under(Vec3{net.to_world({x, 0, z})}) - centre.y;
      kit.box({x, foot / 2, z}, {0.25f, -foot + 1, 0.25f}, palette::white);
    }
  }
  net.add<MeshRenderer>(kit.finish());
  net.add<BoxCollider>(Vec3{width, 0.3f, length});
  net.set_tag("drmp");
}

void add_falling_bridge(Object& parent, const TrailLine& line, const Span& span) {
  const Pose start = line.pose_at(span.from);
  Object& bridge = parent.add_child("FallingBridge", start.position, {0, start.heading, 0});
  // The bridge's own volume, over its first plank: riding onto the bridge starts the fall.
  add_trigger<BoxCollider>(bridge, Vec3{trail_width, 2.5f, 1.5f}, Vec3{0, 1.25f, 0.5f});
  const int planks = int((span.to - span.from) / plank_length);
  const float pitch = (span.to - span.from) / float(planks);
  MeshPtr plank_mesh = [] {
    MeshKit kit;
    kit.box({0, -deck_thickness / 2, 0}, {trail_width - 0.1f, deck_thickness, plank_length - 0.08f},
            palette::wood.shaded(0.9f));
    kit.box({0, 0.01f, 0}, {trail_width - 0.6f, 0.02f, 0.1f}, palette::charcoal);
    for (const float x : {-trail_width / 2 + 0.1f, trail_width / 2 - 0.1f})
      kit.box({x, rail_height / 2, 0}, {0.1f, rail_height, 0.1f}, palette::white);
    return kit.finish();
  }();
  for (int n = 0; n < planks; ++n) {
    const Pose at = line.pose_at(span.from + (float(n) + 0.5f) * pitch);
    Object& plank = bridge.add_child("Plank", bridge.to_local(at.position), {-line.climb_at(span.from), 0, 0});
    plank.add<MeshRenderer>(plank_mesh);
    plank.add<BoxCollider>(Vec3{trail_width, deck_thickness, plank_length - 0.08f}, Vec3{0, -deck_thickness / 2, 0});
    plank.add<Rigidbody>().set_kinematic(true);
  }
  auto& falls = bridge.add<game::Bridg>();

  // A warning board before the bridge, on its own post beside the deck.
  const Pose sign = line.pose_at(span.from - 8, trail_width / 2 + 0.6f);
  Object& board = parent.add_child("BridgeWarning", sign.position, {0, sign.heading + 180, 0});
  MeshKit kit;
  kit.box({0, 1.3f, 0}, {0.15f, 2.6f, 0.15f}, palette::wood);
  // The sign faces +Z, towards the rider coming up to it.
  kit.face({{0, 3.3f, 0.1f}, {-0.9f, 1.9f, 0.1f}, {0.9f, 1.9f, 0.1f}}, palette::red);
  kit.face({{0, 3.0f, 0.12f}, {-0.6f, 2.05f, 0.12f}, {0.6f, 2.05f, 0.12f}}, palette::yellow);
  kit.box({0, 2.35f, 0.13f}, {0.12f, 0.4f, 0.02f}, palette::charcoal);
  kit.box({0, 2.12f, 0.13f}, {0.12f, 0.1f, 0.02f}, palette::charcoal);
  board.add<MeshRenderer>(kit.finish());
  falls.waring = board;
}

void add_ramp(Object& parent, const TrailLine& line, float along) {
  constexpr float length = 3.5f, rise = 0.45f;
  const Pose pose = line.pose_at(along);
  const float climb = line.climb_at(along);
  Object& ramp = parent.add_child("Ramp", pose.position + y_axis * (rise / 2 - 0.1f),
                                  {-glm::degrees(std::atan2(rise, length)) - climb, pose.heading, 0});
  MeshKit kit;
  kit.box({0, 0, 0}, {trail_width - 0.4f, 0.2f, length}, palette::orange);
  for (const float z : {-1.f, 0.f, 1.f}) kit.box({0, 0.11f, z}, {trail_width - 0.8f, 0.03f, 0.3f}, palette::white);
  ramp.add<MeshRenderer>(kit.finish());
  ramp.add<BoxCollider>(Vec3{trail_width - 0.4f, 0.2f, length});
  const Pose lip_at = line.pose_at(along + length / 2);
  Object& lip = parent.add_child("Jump", lip_at.position, {0, lip_at.heading, 0});
  lip.set_tag("jump");
  add_trigger<BoxCollider>(lip, Vec3{trail_width, 2, 0.6f}, Vec3{0, 1, 0});

  // The launch sets the bike tumbling: tall netting either side of the landing keeps it on the boards.
  constexpr float net_length = 28, net_height = 2.8f;
  const Pose middle = line.pose_at(along + net_length / 2 - 2);
  Object& nets =
      parent.add_child("Nets", middle.position, {-line.climb_at(along + net_length / 2 - 2), middle.heading, 0});
  MeshKit net;
  for (const float x : {-trail_width / 2 - 0.1f, trail_width / 2 + 0.1f}) {
    for (float z = -net_length / 2; z <= net_length / 2; z += 4)
      net.box({x, net_height / 2, z}, {0.12f, net_height, 0.12f}, palette::white);
    for (float y = 0.6f; y < net_height; y += 0.55f) net.box({x, y, 0}, {0.05f, 0.05f, net_length}, palette::orange);
    nets.add_child("Net", {x, net_height / 2, 0}).add<BoxCollider>(Vec3{0.2f, net_height, net_length});
  }
  nets.add<MeshRenderer>(net.finish());
}

void add_bumper(Object& parent, const Pose& pose) {
  Object& post = parent.add_child("Bumper", pose.position, {0, pose.heading, 0});
  post.set_tag("force");
  MeshKit kit;
  kit.box({0, 0.6f, 0}, {2.2f, 1.2f, 0.5f}, palette::red, 0.08f);
  for (const float x : {-0.6f, 0.6f}) kit.box({x, 0.6f, 0}, {0.35f, 1.22f, 0.52f}, palette::white);
  post.add<MeshRenderer>(kit.finish());
  post.add<BoxCollider>(Vec3{2.2f, 1.2f, 0.5f}, Vec3{0, 0.6f, 0});
}

void add_straw_fire(Object& parent, const Pose& pose) {
  Object& heap = parent.add_child("StrawFire", pose.position, {0, pose.heading, 0});
  MeshKit kit;
  kit.box({0, 0.2f, 0}, {1.8f, 0.4f, 2.2f}, palette::yellow, 0.1f);
  kit.box({0.2f, 0.5f, 0.3f}, {1.1f, 0.3f, 1.2f}, palette::orange, 0.1f);
  heap.add<MeshRenderer>(kit.finish());
  set_alight(heap, 0.6f, 1.4f, {1.8f, 2, 2.2f});
}

void add_finish_arch(Object& parent, const Pose& pose) {
  constexpr float height = 3.4f, banner = 0.7f, square = banner / 2;
  Object& arch = parent.add_child("FinishArch", pose.position, {0, pose.heading, 0});
  MeshKit kit;
  const float half = trail_width / 2 + 0.25f;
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

void add_landing(Object& parent, const Pose& pose) {
  Object& landing = parent.add_child("Landing", pose.position, {0, pose.heading, 0});
  landing.set_tag("force1");
  // Wider and deeper than the deck: a bike that flies in a little askew still lands.
  add_trigger<BoxCollider>(landing, Vec3{trail_width + 3, 6, 4}, Vec3{0, 1, 0});
}

}  // namespace content::stunt_trail
