#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "controllers/roads/road_graph.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"

namespace content {
using namespace engine;
using controllers::Pose;
using controllers::RoadGraph;

inline constexpr float north = 0, east = 90, south = 180, west = 270;

/// A spot that levels can name: where a vehicle or a walker stands there, and which way it faces.
struct Place : Pose {
  std::string_view name{};
};

/// The place `offset` metres to the right of a point on a road that runs north, east, south or west.
constexpr Place beside(std::string_view name, Vec2 road_point, float heading, float offset) {
  const Vec3 forward{float(heading == east) - float(heading == west), 0,
                     float(heading == north) - float(heading == south)};
  return {{Vec3{road_point.x, 0, road_point.y} + right_of(forward) * offset, heading}, name};
}

/// Points of the map, (x, z), at height 0.
std::vector<Vec3> on_ground(std::initializer_list<Vec2> points);

/// What a world is, without its looks. Rectangles and two-part points are (x, z).
struct WorldPlan {
  /// A piece of ground as the minimap shows it.
  struct Area {
    enum class Kind { built_up, green, paved, water };

    Kind kind;
    Rect ground;
  };
  /// Corners on the centre lines of the roads round a piece of land.
  using Loop = std::vector<Vec3>;

  Rect extent;  ///< Nobody gets beyond it.
  RoadGraph roads;
  std::vector<Area> areas;  ///< Later ones lie on top.
  std::vector<Place> stops;
  std::vector<Place> pumps;          ///< Where a vehicle stands to refuel; the pump is on its right.
  std::vector<Loop> traffic_loops;   ///< No two share or cross a lane, so traffic never has to give way to traffic.
  std::vector<Loop> pavement_loops;  ///< Clockwise round single blocks.
  Place free_drive_start;
};

struct World {
  std::string_view name;
  const WorldPlan& (*plan)();
  /// The slow work behind `build`, cut into steps. Its results are kept for the life of the process, and `build` does
  /// whichever steps have not been done.
  std::vector<SceneRecipe::Step> (*preparations)();
  /// Adds the ground, roads, buildings, props, their colliders, the sun and the sky under `root`.
  void (*build)(Object& root);
};

/// By GameManager::environment.
const World& world_of(int environment);
/// Whether an environment has a world of its own yet.
bool has_world(int environment);

}  // namespace content
