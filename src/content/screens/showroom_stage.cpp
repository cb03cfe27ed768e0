/*
 * Builds the motor show behind the car menu: a plaza, a turntable with one model for each entry of
 * `line_up`, and four cameras, all under one root that is left inactive. Places are given by
 * heading round the centre: `around` turns a heading into a point, and `looking` turns a point
 * into camera angles. Heading 0 is the front, where the cameras gather, and 180 the back, where
 * the wall stands. The order of `line_up` numbers the cars, both in the returned slots and in
 * `showroom_car`.
 */
#include "content/screens/showroom_stage.h"

#include <algorithm>

#include "content/art/model.h"
#include "content/art/plants.h"
#include "content/art/street_furniture.h"
#include "content/screens/vehicle_screens.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/font.h"

namespace content {
namespace {

/// Far from any world, so that nothing else is in sight.
constexpr Vec3 site{4000, 0, 4000};
constexpr float table_radius = 3.6f, plaza_radius = 15;
constexpr float plinth_height = 0.28f, table_height = 0.14f;
constexpr float turn_seconds = 24;  ///< For a whole turn of the table.
/// Above whatever view the scene has of its own.
constexpr int view_depth = 20;

// A car's number is its index here. The name plate prints `carunlocking::cars` as the total, so
// that constant and this list must agree in length.
const VehicleChoice line_up[] = {
    {.kind = VehicleKind::hatchback, .paint = palette::red}, {.kind = VehicleKind::saloon, .paint = palette::blue},
    {.kind = VehicleKind::taxi, .paint = palette::yellow},   {.kind = VehicleKind::van, .paint = palette::white},
    {.kind = VehicleKind::pickup, .paint = palette::orange}, {.kind = VehicleKind::jeep, .paint = palette::green},
    {.kind = VehicleKind::minibus, .paint = palette::teal},  {.kind = VehicleKind::vintage, .paint = palette::pink},
    {.kind = VehicleKind::sports, .paint = palette::purple},
};

/// Degrees that turn a view at `from` towards `to`.
Vec3 looking(Vec3 from, Vec3 to) {
  // Pitch comes from the drop over the level distance and is positive looking down; yaw is 0 along
  // +z. A way of (0, -10, 10) gives a pitch of 45 and a yaw of 0.
  const Vec3 way = to - from;
  return {glm::degrees(std::atan2(-way.y, glm::length(Vec2{way.x, way.z}))), glm::degrees(std::atan2(way.x, way.z)), 0};
}

/// A view from that heading around the table, at that distance and height.
Vec3 around(float heading, float distance, float height) {
  // Heading 0 lies at -z, 90 at -x and 180 at +z. Something placed here and turned by the same
  // heading has its +z side towards the centre, which the wall panels and signs rely on.
  const float angle = glm::radians(heading);
  return {-std::sin(angle) * distance, height, -std::cos(angle) * distance};
}

Model plaza() {
  Model model;
  MeshKit& ground = model.body;
  ground.lathe({0, -0.05f, 0}, {{0, 0}, {plaza_radius + 40, 0}, {plaza_radius + 40, 0.05f}, {0, 0.05f}}, palette::grass,
               32);
  // The tops are stepped, with grass at 0, pavement at 0.08 and the ring at 0.1 or a little more,
  // so that no two of them share a plane and flicker.
  ground.lathe({0, 0, 0}, {{0, 0}, {plaza_radius, 0}, {plaza_radius, 0.08f}, {0, 0.08f}}, palette::pavement, 40);
  // A ring of darker slabs, and the stepped plinth with the table on it.
  ground.lathe({0, 0.02f, 0}, {{6.2f, 0}, {7, 0}, {7, 0.08f}, {6.2f, 0.09f}}, palette::steel, 40);
  ground.lathe({0, 0, 0},
               {{0, 0},
                {table_radius + 0.9f, 0},
                {table_radius + 0.9f, 0.16f},
                {table_radius + 0.45f, 0.2f},
                {table_radius + 0.4f, plinth_height},
                {0, plinth_height}},
               glossy(palette::navy), 40, MeshKit::Surface::smooth);

  // A curved wall behind, white with a band of colour, and hedges and trees beyond.
  constexpr int panels = 15;
  // A step of 11.2 degrees at this radius is about 2.25 units, so panels 2.55 wide overlap and
  // leave no gaps.
  constexpr float wall_radius = 11.5f, panel_width = 2.55f;
  for (int panel = 0; panel < panels; ++panel) {
    const float heading = 180 + (float(panel) - (panels - 1) / 2.f) * 11.2f;
    const Vec3 foot = around(heading, wall_radius, 0);
    // `at` is not read again but must stay: while it lives, the boxes below are placed in the
    // panel's own frame.
    const auto at = ground.at(foot, {0, heading, 0});
    ground.box({0, 1.6f, 0}, {panel_width, 3.2f, 0.35f}, palette::white, 0.05f);
    ground.box({0, 2.3f, 0.2f}, {panel_width + 0.02f, 0.4f, 0.1f}, glossy(panel % 2 ? palette::teal : palette::blue));
    ground.box({0, 3.3f, 0}, {panel_width + 0.1f, 0.2f, 0.55f}, palette::slate, 0.04f);
  }
  for (const float heading : {151.f, 209.f}) {
    const Vec3 back = around(heading, wall_radius - 0.45f, 0), turned{0, heading, 0};
    const auto board = ground.at(back, turned);
    const auto letters = model.letters.at(back, turned);
    model.signboard(U"MOTOR SHOW", {0, 2.3f, 0}, {4.6f, 1.1f}, palette::navy, palette::white);
  }
  for (int side = -1; side <= 1; side += 2) {
    for (int step = 0; step < 4; ++step) {
      const float heading = 180 + float(side) * (50 + float(step) * 13);
      model.add(planter(), around(heading, 9.4f, 0.08f), heading);
      model.add(street_lamp(), around(heading + float(side) * 7, 10.3f, 0.08f), heading + 180);
    }
  }
  // Twelve trees from 97.5 to 262.5 degrees, just off the pavement. Multiplying the heading by 7
  // gives each one a different turn.
  for (int step = 0; step < 12; ++step) {
    const float heading = 180 + (float(step) - 5.5f) * 15;
    model.add(tree(step % 3 == 0 ? TreeKind::poplar : TreeKind::round), around(heading, 16, 0), heading * 7,
              0.9f + 0.05f * float(step % 4));
  }
  return model;
}

void show(Object& parent, Model& model) {
  Object& object = parent.add_child("Plaza");
  object.add<MeshRenderer>(model.body.finish());
  object.add<MeshRenderer>(model.close.finish());
  object.add<MeshRenderer>(model.trim.finish()).casts_shadow = false;
  const Material lettering{.texture = font::atlas(), .shading = Shading::lettering};
  object.add<MeshRenderer>(model.letters.finish(), lettering).casts_shadow = false;
}

Object& add_turntable(Object& parent) {
  Object& table = parent.add_child("Turntable", {0, plinth_height, 0});
  MeshKit kit;
  kit.lathe({0, 0, 0},
            {{0, 0}, {table_radius, 0}, {table_radius, 0.1f}, {table_radius - 0.1f, table_height}, {0, table_height}},
            glossy(palette::steel), 48, MeshKit::Surface::smooth);
  for (int stripe = 0; stripe < 12; ++stripe) {
    const auto at = kit.at(Vec3{0}, {0, float(stripe) * 30, 0});
    kit.box({0, table_height + 0.002f, table_radius - 0.35f}, {0.3f, 0.01f, 0.45f}, palette::white);
  }
  table.add<MeshRenderer>(kit.finish());
  spin(table);
  return table;
}

}  // namespace

void spin(Object& table) {
  // A full turn ends at the heading where it began, so the loop restarts without a jump. The start
  // is read from the table now, which lets a drag hand over at any angle.
  tween::rotate_to(table, {.y = table.local_euler().y + 360, .time = turn_seconds, .loop = Loop::loop});
}

// Numbers out of range give the nearest end: -1 the hatchback, 9 the sports car.
const VehicleChoice& showroom_car(int carsno) { return line_up[std::clamp(carsno, 0, int(std::size(line_up)) - 1)]; }

ShowroomStage add_showroom_stage() {
  Object& root = spawn("ShowroomStage", site);
  Model model = plaza();
  show(root, model);

  Object& table = add_turntable(root);
  Slots cars;
  for (const VehicleChoice& choice : line_up) {
    Object& car = make_vehicle_model(table, choice);
    car.child("Body/Driver").set_active(false);
    // The cars all share the middle of the table, so they start hidden and no more than one should
    // be active.
    car.set_local_position({0, table_height, 0});
    car.set_active(false);
    cars.append(car);
  }

  // The moving view comes round the front of each of the first four cars; the others have views of their own.
  constexpr Vec3 aim{0, 1.1f, 0};
  const Vec3 positions[] = {around(-30, 9.4f, 2.5f), around(28, 9.6f, 2.2f), around(-8, 9.8f, 3.4f),
                            around(36, 10, 2.7f)};
  const Vec3 still[] = {around(-45, 9.8f, 2), around(18, 9.8f, 3), around(-22, 9.4f, 1.9f)};
  Slots views;
  const auto add_view = [&](Vec3 position) {
    Object& view = root.add_child("ShowroomCamera", position, looking(position, aim));
    Camera& camera = view.add<Camera>();
    camera.depth = view_depth;
    camera.field_of_view = 38;
    camera.near_plane = 0.3f;
    camera.far_plane = 120;
    view.set_active(false);
    views.append(view);
  };
  // Must come first: the menu takes view 0 as the moving one and gives it the orbit.
  add_view(positions[0]);
  for (const Vec3 position : still) add_view(position);

  ShowroomStage stage{root, table, cars, views, {}, {}};
  for (size_t pose = 0; pose < stage.positions.size(); ++pose) {
    stage.positions[pose] = positions[pose];
    stage.angles[pose] = looking(positions[pose], aim);
  }
  root.set_active(false);
  return stage;
}

}  // namespace content
