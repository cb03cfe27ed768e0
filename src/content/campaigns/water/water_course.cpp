#include "content/art/amusements.h"
#include "content/art/sea_marks.h"
#include "content/campaigns/story.h"
#include "content/campaigns/water/water_levels.h"
#include "content/hud/widgets.h"
#include "content/worlds/harbour/harbour_plan.h"
#include "controllers/boat/boat.h"
#include "controllers/boat/floating.h"
#include "controllers/paths/path_follower.h"
#include "controllers/roads/lane.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/clock.h"
#include "game/opponents/ship_battles.h"
#include "game/scenery/props.h"

namespace content::water_taxi {
namespace {

using controllers::Floating;
using harbour::sea_level;

/// The corners of the course are rounded to this radius, which the boat turns inside easily.
constexpr float corner_radius = 14;
/// The open water that boats keep to; beyond it a boat is put back where it last sailed freely.
constexpr Rect bay{-250, 8, 500, 330};
constexpr float buoy_draw_distance = 260;

Object& add_floating(Object& parent, std::string name, Vec3 position, float heading, MeshPtr mesh, float tilt = 1) {
  Object& mark = parent.add_child(std::move(name), position, {0, heading, 0});
  Object& model = mark.add_child("Float");
  model.add<MeshRenderer>(std::move(mesh)).draw_distance = buoy_draw_distance;
  model.add<Floating>().tilt = tilt;
  return mark;
}

/// Passing craft are solid: a boat bumps them, and a shell is lost on them as on the sea. Their bodies are
/// kinematic, carried along their paths.
void make_solid_craft(Object& craft, Vec3 size, Vec3 centre) {
  craft.set_tag(std::string(game::shipping_tag));
  craft.add<BoxCollider>(size, centre);
  craft.add<Rigidbody>().set_kinematic(true);
}

void add_buoy(Object& parent, Vec3 position, bool to_port) {
  static const MeshPtr red = sea_marks::buoy(palette::red), green = sea_marks::buoy(palette::green);
  Object& buoy = add_floating(parent, to_port ? "PortBuoy" : "StarboardBuoy", position, 0, to_port ? red : green, 0.6f);
  buoy.add<BoxCollider>(Vec3{1.2f, 3, 1.2f}, y_axis * 0.5f);
}

/// Where the boat last sailed freely, and the way back there when it has left the bay or run up on land.
void keep_in_the_bay(Object& boat) {
  boat.add<ui::EachFrame>([&boat, safe = Pose{boat.position(), boat.heading()}, aground = 0.f]() mutable {
    const Vec3 at = boat.position();
    const auto& hull = boat.get<controllers::Boat>();
    const bool is_out = !bay.contains({at.x, at.z}) || at.y < sea_level - 4 || boat.up().y < 0.3f;
    aground = hull.is_afloat() || boat.get<Rigidbody>().is_kinematic() ? 0 : aground + game_clock().delta();
    if (is_out || aground > 3) {
      boat.set_position(safe.position);
      boat.set_local_euler({0, safe.heading, 0});
      boat.get<Rigidbody>().set_velocity(Vec3{0});
      boat.get<Rigidbody>().set_angular_velocity(Vec3{0});
      aground = 0;
    } else if (hull.is_afloat() && hull.speed() > 3) {
      safe = {Vec3{at.x, sea_level, at.z}, boat.heading()};
    }
  });
}

}  // namespace

Object& add_player_boat(Stage& stage, BoatKind kind, const Pose& start) {
  Object& boat = make_boat(stage.level, kind, start, sea_level);
  boat.add<game::addpoint>();
  keep_in_the_bay(boat);
  Stage::add_follow_camera(stage.vehicle_views, boat, driving_depth);
  return boat;
}

Vec3 on_water(Vec2 point) { return {point.x, sea_level, point.y}; }

std::vector<Vec3> way_over(const std::vector<Vec2>& turns, float corner_radius) {
  std::vector<controllers::LaneCorner> corners;
  for (const Vec2 turn : turns) corners.push_back({on_water(turn), 0});
  return controllers::lane_along(corners, corner_radius, false);
}

std::vector<Vec3> add_course(Stage& stage, const Course& course) {
  const std::vector<Vec3> way = way_over(course.turns, corner_radius);

  Object& marks = stage.level.add_child("Course");
  // A gate at each turn and along the legs between, its red buoy to port and its green one to starboard. Each stands
  // square across the rounded way where it passes, which cuts inside the turns.
  for (size_t i = 1; i < course.turns.size(); ++i) {
    const Vec2 from = course.turns[i - 1], to = course.turns[i];
    const int gates = std::max(1, int(std::ceil(glm::distance(from, to) / course.gates_apart)));
    for (int gate = 1; gate <= gates; ++gate) {
      if (i + 1 == course.turns.size() && gate == gates) break;  // The berth needs no gate.
      const Vec3 spot = on_water(glm::mix(from, to, float(gate) / float(gates)));
      const auto nearest = std::min_element(way.begin() + 1, way.end() - 1, [spot](Vec3 a, Vec3 b) {
        return flat_distance(a, spot) < flat_distance(b, spot);
      });
      const Vec3 along = normalize_or(flat(*(nearest + 1) - *(nearest - 1)), z_axis);
      const Vec3 across = right_of(along) * (course.gate_width / 2);
      add_buoy(marks, *nearest - across, true);
      add_buoy(marks, *nearest + across, false);
    }
  }
  Random random{uint64_t(course.turns.size() * 7919 + size_t(course.gate_width))};
  for (const Vec2 spot : course.rocks) {
    const float radius = random.between(2.2f, 3.6f);
    Object& rock = marks.add_child("Rock", on_water(spot), {0, random.between(0, 360), 0});
    rock.add<MeshRenderer>(sea_marks::rock(radius, random)).draw_distance = buoy_draw_distance;
    rock.add<SphereCollider>(radius * 0.9f, y_axis * -0.3f);
  }
  return way;
}

void add_harbour_traffic(Stage& stage) {
  Object& traffic = stage.level.add_child("Shipping");
  // The ferry crosses the outer bay and back, beyond the islands.
  {
    Object& ferry = traffic.add_child("Ferry");
    const std::vector<Vec3> crossing = controllers::lane_round(
        {on_water({-230, 262}), on_water({230, 262}), on_water({230, 300}), on_water({-230, 300})}, 0, 30);
    ferry.add<controllers::PathFollower>(crossing,
                                         controllers::PathSettings{.speed = 6, .looped = true, .heading_span = 20});
    Object& hull = ferry.add_child("Hull");
    hull.add<MeshRenderer>(ferry_mesh()).draw_distance = 0;
    hull.add<Floating>().tilt = 0.2f;
    make_solid_craft(ferry, {6.4f, 6, 18.2f}, {0, 1.4f, 0});
  }
  // Sail boats tack to and fro off the beach and past the headland.
  const std::pair<std::vector<Vec2>, Color> tacks[] = {
      {{{-230, 60}, {-190, 120}, {-230, 150}}, palette::yellow},
      {{{200, 190}, {150, 240}, {220, 250}}, palette::red},
      {{{40, 250}, {-40, 240}, {0, 275}}, palette::blue},
  };
  for (const auto& [course, sail] : tacks) {
    std::vector<Vec3> points;
    for (const Vec2 point : course) points.push_back(on_water(point));
    Object& boat = traffic.add_child("SailBoat");
    boat.add<controllers::PathFollower>(controllers::lane_round(points, 0, 15),
                                        controllers::PathSettings{.speed = 3, .looped = true, .heading_span = 6});
    Object& hull = boat.add_child("Hull", y_axis * -0.35f);
    hull.add<MeshRenderer>(sailing_boat(sail)).draw_distance = 300;
    hull.add<Floating>().tilt = 0.7f;
    make_solid_craft(boat, sailing_boat_hull, sailing_boat_hull_centre);
  }
}

void set_the_scene(Stage& stage, Weather weather, std::string_view title, std::string_view text) {
  add_harbour_traffic(stage);
  stage.set_weather(weather);
  add_opening(stage, title, text);
}

}  // namespace content::water_taxi
