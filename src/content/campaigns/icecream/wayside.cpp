/*
 * Builds the small obstacles, animals, arrows and people that a level sets beside or across its
 * road. Each public function hangs new objects under the given parent at the given pose and lifts
 * them by pavement_level, so poses are given at road height. Shapes are drawn in code with a
 * MeshKit, and what moves is left to components such as PathFollower, game::move or Animation,
 * which need no further calls from here.
 */
#include "content/campaigns/icecream/wayside.h"

#include "content/art/people.h"
#include "content/art/vehicles/ice_cream_cart.h"
#include "content/worlds/road_meshes.h"
#include "content/worlds/scene_parts.h"
#include "controllers/paths/path_follower.h"
#include "controllers/roads/lane.h"
#include "engine/animation/animation.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using namespace palette;

void build_barrier(MeshKit& kit) {
  // Six stripes of 0.26 m, centred from -0.65 to 0.65, make a board 1.56 m wide that starts with
  // red. The feet at 0.7 m end flush with it at 0.78 m.
  for (int stripe = 0; stripe < 6; ++stripe)
    kit.box({-0.65f + 0.26f * float(stripe), 0.85f, 0}, {0.26f, 0.26f, 0.06f}, stripe % 2 ? white : red);
  kit.mirrored([&] {
    kit.block({0.7f, 0, 0.05f}, {0.08f, 1.05f, 0.08f}, steel);
    kit.block({0.7f, 0, 0.05f}, {0.16f, 0.08f, 0.6f}, charcoal);
    kit.ball({0.7f, 1.12f, 0.05f}, Vec3{0.09f}, glowing(orange), 6);
    kit.lathe({0.32f, 0, -0.35f}, {{0.2f, 0}, {0.2f, 0.04f}, {0.14f, 0.05f}, {0.03f, 0.55f}, {0, 0.55f}}, orange);
    kit.lathe({0.32f, 0, -0.35f}, {{0.105f, 0.24f}, {0.08f, 0.36f}}, white);
  });
}

void build_barrow(MeshKit& kit) {
  // The barrow is drawn along z, from its handles at -0.85 to the front of its wheel at 0.79. The
  // quarter turn lays that length across the road, as the wide, shallow collider in add_roadworks
  // expects.
  const auto across = kit.at(Vec3{0}, {0, 90, 0});
  kit.extrude({{-0.3f, 0.35f}, {-0.5f, 0.72f}, {0.62f, 0.72f}, {0.3f, 0.35f}}, 0.7f, glossy(green), 0.04f);
  kit.ball({0, 0.72f, 0.05f}, {0.3f, 0.18f, 0.46f}, soil, 7);
  kit.rod({-0.05f, 0.19f, 0.6f}, {0.05f, 0.19f, 0.6f}, 0.19f, charcoal, 10);
  kit.mirrored([&] {
    kit.rod({0.08f, 0.19f, 0.6f}, {0.3f, 0.62f, -0.85f}, 0.025f, wood);
    kit.rod({0.24f, 0.45f, -0.3f}, {0.26f, 0, -0.35f}, 0.02f, steel);
  });
  for (const float z : {-0.2f, 0.05f, 0.3f}) kit.ball({z * 0.3f, 0.95f, z}, Vec3{0.1f}, z > 0.1f ? yellow : pink, 6);
}

void build_flower_pots(MeshKit& kit) {
  for (const float x : {-0.55f, 0.f, 0.55f}) {
    // x * x sets the outer pots forward: at x = 0.55 the pot stands at z = 0.15, the middle one at
    // -0.15.
    kit.lathe({x, 0, x * x - 0.15f}, {{0.18f, 0}, {0.25f, 0.42f}, {0.28f, 0.42f}, {0.28f, 0.5f}, {0, 0.5f}}, brick);
    kit.ball({x, 0.7f, x * x - 0.15f}, Vec3{0.3f}, leaf, 6, MeshKit::Surface::faceted);
    kit.ball({x, 0.95f, x * x - 0.25f}, Vec3{0.12f}, x < 0 ? purple : x > 0 ? red : yellow, 6);
  }
}

MeshPtr duck(Color feathers) {
  MeshKit kit;
  kit.ball({0, 0.2f, 0}, {0.15f, 0.13f, 0.22f}, feathers, 7);
  kit.ball({0, 0.38f, 0.15f}, Vec3{0.09f}, feathers, 6);
  kit.box({0, 0.36f, 0.26f}, {0.08f, 0.03f, 0.1f}, orange);
  kit.mirrored([&] { kit.block({0.06f, 0, 0.02f}, {0.06f, 0.1f, 0.08f}, orange); });
  return kit.finish();
}

}  // namespace

void add_roadworks(Object& parent, const Pose& pose, int number) {
  constexpr void (*kinds[])(MeshKit&) = {build_barrier, build_barrow, build_flower_pots};
  MeshKit kit;
  // The remainder keeps any number within the table: 0 gives the barrier, 4 the barrow, 5 the
  // pots. A new kind has to fit the one collider below, which is shared by them all.
  kinds[size_t(number) % std::size(kinds)](kit);
  Object& works = add_child_at(parent, "Roadworks", pose.moved(y_axis * pavement_level));
  works.add<MeshRenderer>(kit.finish());
  // Raised by half its height, so that the box stands on the ground and does not sink into it.
  works.add<BoxCollider>(Vec3{1.6f, 1.1f, 0.7f}, y_axis * 0.55f).friction = 0;
}

void add_ducks(Object& parent, const Pose& path) {
  const auto corner = [&](float x, float z) { return path.point({x, pavement_level, z}); };
  // A rectangle 7 m long across the path and 2 m deep, so the ducks cross on one long side and
  // come back on the other.
  const std::vector<Vec3> round =
      controllers::lane_round({corner(-3.5f, -1), corner(-3.5f, 1), corner(3.5f, 1), corner(3.5f, -1)}, 0, 1);
  const MeshPtr mother = duck(white), duckling = duck(yellow);
  for (int i = 0; i < 4; ++i) {
    Object& bird = parent.add_child("Duck");
    bird.set_local_scale(i == 0 ? 1.15f : 0.65f);
    bird.add<MeshRenderer>(i == 0 ? mother : duckling);
    // All four follow the same round, each starting 0.55 m behind the one before: the mother at 0,
    // the last duckling at -1.65 m.
    bird.add<controllers::PathFollower>(
        round, controllers::PathSettings{
                   .speed = 0.6f, .looped = true, .start_distance = -0.55f * float(i), .heading_span = 0.2f});
  }
}

void add_sliding_arrow(Object& parent, const Pose& pose, const game::move::Slide& slide) {
  constexpr float stroke = 1.2f;
  MeshKit kit;
  kit.face({{-0.6f, 0, 0}, {0, 0, 0.8f}, {0.6f, 0, 0}}, yellow);
  kit.tile({0, 0, -0.4f}, {0.5f, 0.8f}, yellow);
  // The extra 0.06 m keeps the flat arrow from lying in the same plane as the ground.
  Object& anchor = add_anchor_for(parent, {z_axis * slide.to_z, 0}, pose.moved(y_axis * (pavement_level + 0.06f)));
  // The arrow takes its name from the slide and starts one stroke short of to_z: with to_z at 3 it
  // starts at 1.8.
  anchor.add_child(std::string(slide.arrow), z_axis * (slide.to_z - stroke))
      .add<MeshRenderer>(kit.finish(), Material{.shading = Shading::unlit})
      .casts_shadow = false;
  anchor.add<game::move>();
}

Object& add_waiting_children(Object& parent, const Pose& pose, int first_look) {
  constexpr float seconds = 4, hop = 0.45f;
  Object& group = add_child_at(parent, "Ice cream Cycle With Baby", pose);
  Clip joy{.name = "Joy", .seconds = seconds};
  for (int i = 0; i < 3; ++i) {
    const Vec3 place{0.85f * float(i - 1), pavement_level, i == 1 ? 0.5f : 0};
    // Three looks for each group, so that neighbouring values of first_look share none: 2 gives
    // looks 6, 7 and 8.
    Object& child = make_person(group, PersonLook::child(first_look * 3 + i));
    child.set_name(formatted("Child {}", i));
    child.set_local_position(place);
    // About 180 degrees, to face whoever arrives along the pose's heading, with the outer two
    // turned 14 degrees inwards.
    child.set_local_euler({0, 180.f + 14 * float(i - 1), 0});
    child.get<Animation>().play("Wave");
    // Staggered starts keep the three from waving in step.
    child.get<Animation>().seek(0.2f * float(i));

    // In the hand that waves, and so upside down to the arm.
    Object& cone = make_ice_cream(child.child("Body/Right arm"), i);
    cone.set_local_position({0, -0.5f, 0});
    cone.set_local_euler({0, 0, -140});
    // Out of sight until the Joy clip scales it up.
    cone.set_local_scale(0);
    const float served = 0.2f + 0.3f * float(i);
    // The clip finds its targets by path from the group, so the names given here and those inside
    // the person and the ice cream must stay as they are. The cones appear at 0.2, 0.5 and 0.8 s,
    // each growing within a quarter of a second.
    joy.tracks.push_back({child.name() + "/Body/Right arm/Ice cream",
                          Clip::Property::scale,
                          {{served, Vec3{0}}, {served + 0.25f, Vec3{1.7f}}},
                          true});

    Clip::Track hops{child.name(), Clip::Property::position, {}, true};
    // Only hops that end before the clip does are added. The first child starts at 0.2 s and gets
    // eight, the last of them at 3.35 s; the others get seven.
    for (float time = served; time + hop < seconds; time += hop)
      hops.keys.insert(hops.keys.end(), {{time, place}, {time + hop / 2, place + y_axis * 0.3f}});
    // Brings the child back to its place at the very end. The last hop has no landing key of its
    // own, so the child comes down from its peak to this one.
    hops.keys.push_back({seconds, place});
    joy.tracks.push_back(std::move(hops));
  }
  group.add<Animation>(std::vector{share(std::move(joy))});
  return group;
}

}  // namespace content
