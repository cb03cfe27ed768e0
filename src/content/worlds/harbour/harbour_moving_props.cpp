#include "content/art/amusements.h"
#include "content/art/work_yards.h"
#include "content/worlds/harbour/harbour_sites.h"
#include "content/worlds/moving_props.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/opponents/ship_battles.h"
#include "game/scenery/effects.h"
#include "game/scenery/movers.h"
#include "game/scenery/spinners.h"

namespace content::harbour {
namespace {

using namespace palette;

constexpr float prop_distance = 140, landmark_distance = 0;

/// A mesh under an anchor, so that its component can move it about its own origin.
Object& add_prop(Object& root, std::string name, const Pose& pivot, MeshPtr mesh, float draw_distance = prop_distance) {
  return add_moving_prop(root, std::move(name), pivot, std::move(mesh), draw_distance);
}

MeshPtr spreader() {
  MeshKit kit;
  kit.box({0, -0.4f, 0}, {2.8f, 0.5f, 12.4f}, yellow);
  for (const float z : {-4.f, 4.f}) kit.rod({0, -0.2f, z}, {0, 8, 0}, 0.05f, charcoal, 4);
  kit.box({0, -1.9f, 0}, {2.5f, 2.6f, 12.2f}, red);
  return kit.finish();
}

MeshPtr gull() {
  MeshKit kit;
  kit.ball(Vec3{0}, {0.16f, 0.14f, 0.42f}, white, 6);
  kit.ball({0, 0.1f, 0.34f}, Vec3{0.11f}, white, 6);
  kit.rod({0, 0.08f, 0.46f}, {0, 0.06f, 0.56f}, 0.03f, yellow, 4);
  for (const float side : {-1.f, 1.f}) {
    kit.face({{0, 0.05f, 0.12f}, {side * 0.55f, 0.18f, 0.02f}, {side * 0.95f, 0.1f, -0.12f}, {0, 0.05f, -0.12f}},
             white.shaded(0.95f));
    kit.face({{0, 0.05f, -0.12f}, {side * 0.95f, 0.1f, -0.12f}, {side * 0.55f, 0.18f, 0.02f}, {0, 0.05f, 0.12f}},
             rock.shaded(1.2f));
    kit.face({{side * 0.95f, 0.1f, -0.12f}, {side * 1.1f, 0.08f, -0.2f}, {side * 0.8f, 0.09f, -0.18f}}, charcoal);
  }
  return kit.finish();
}

void add_cranes(Object& root) {
  // The gantries' spreaders go up and down over the berth, as if loading a ship.
  int i = 0;
  for (const Pose& gantry : site::gantries) {
    Object& box = add_prop(root, "Spreader", gantry.moved({0, site::gantry_boom_height - 9, 24}), spreader());
    box.add<game::container>();
    if (i++) box.parent()->translate(y_axis * 1.5f);
    add_beacon(root, gantry.position + Vec3{0, site::gantry_boom_height + 0.4f, 31}, red, 1.6f);
  }
  // A harbour crane on the fish quay turns its jib.
  Object& jib =
      add_prop(root, "Jib", site::fish_crane.moved(y_axis * crane_jib_height), crane_jib(yellow), landmark_distance);
  jib.add<game::LoopRotateQib>().speed = 5;
}

void add_boats(Object& root) {
  const std::pair<Pose, Color> boats[] = {
      {{{-92, sea_level, 40}, 10}, red},    {{{-112, sea_level, 30}, 170}, blue}, {{{12, sea_level, 70}, 0}, orange},
      {{{-14, sea_level, 55}, 180}, teal},  {{{42, sea_level, 30}, 20}, yellow},  {{{-60, sea_level, 140}, 80}, red},
      {{{60, sea_level, 120}, 250}, white}, {{{-180, sea_level, 80}, 300}, pink}, {{{150, sea_level, 200}, 120}, blue}};
  for (const auto& [pose, color] : boats) {
    Object& boat = at_local(add_prop(root, "Boat", pose, sailing_boat(color), 260), y_axis * -0.35f);
    boat.add<game::moneybox>();
    // Moored, its hull is solid to the boats that come by, bob as it may, and a shell is lost on it.
    boat.parent()->add<BoxCollider>(sailing_boat_hull, sailing_boat_hull_centre);
    boat.parent()->set_tag(std::string(game::shipping_tag));
  }
}

void add_gulls(Object& root, Random& random) {
  const MeshPtr bird = gull();
  const Vec2 haunts[] = {{0, 40}, {-100, 30}, {100, 30}, {205, 130}, {-140, 175}};
  for (const Vec2 haunt : haunts) {
    for (int i = 0; i < 3; ++i) {
      const float height = random.between(9, 18), radius = random.between(6, 16);
      Object& pivot = root.add_child("Gull anchor", {haunt.x, height, haunt.y}, y_axis * random.between(0, 360));
      pivot.add<game::LoopRotateQib>().speed = random.between(18, 30) * (i % 2 ? -1.f : 1.f);
      Object& gull = pivot.add_child("Gull", x_axis * radius, {0, i % 2 ? 180.f : 0.f, i % 2 ? 12.f : -12.f});
      // The bob and wobble set the whole turn of what they move, so they move the bird within its heading and bank.
      Object& bird_body = gull.add_child("Body");
      bird_body.add<MeshRenderer>(bird).draw_distance = 90;
      bird_body.add<game::moneybox>();
    }
  }
}

}  // namespace

void add_moving_props(Object& root) {
  Object& props = root.add_child("Moving props");
  Random random{11};
  add_cranes(props);
  add_boats(props);
  add_gulls(props, random);
  add_beacon(props, site::lighthouse.position + lighthouse_lamp - y_axis * 0.5f, lamplight, 7);
}

}  // namespace content::harbour
