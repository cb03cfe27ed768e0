#pragma once

#include "content/art/model.h"
#include "content/art/palette.h"
#include "engine/base/random.h"

/// A building's origin is the middle of the foot of its front wall, and it reaches back along -Z.
namespace content {

enum class Roof {
  flat,
  gable,        ///< Its ridge runs along the front.
  front_gable,  ///< Its gable end faces the front.
  hipped,
};

/// Walls combine into a set. Left and right are the building's own.
enum Wall : unsigned { front_wall = 1, back_wall = 2, left_wall = 4, right_wall = 8 };

struct BuildingStyle {
  float width = 10, depth = 10;
  int floors = 2;
  Color wall = palette::cream;
  Roof roof = Roof::gable;
  Color roofing = palette::slate;
  float ground_floor = 3.2f, upper_floor = 3;  ///< Their heights.
  Vec2 window{1.3f, 1.5f};
  float window_spacing = 3;
  Color shutters = colors::clear;
  unsigned blind_walls = 0;  ///< Without windows, for those that stand against a neighbour.
  unsigned bare_walls = 0;   ///< Their ground floor is left for a shop front or gates.

  float height() const { return ground_floor + upper_floor * float(floors - 1); }
};

struct Trade {
  std::u32string_view name;
  Color color;
};

/// Solid walls with their windows, some of which are lit at night, and a roof.
Model building(const BuildingStyle& style, Random& random);
/// A roof over walls of that width and depth, with its eaves at height 0.
Model roof(Roof kind, Vec2 size, Color roofing, Color wall);
/// With its frame, step and hood; for a wall at z = 0.
Model door(Vec2 size, Color color);
/// The ground floor of a shop, 4.4 m high; for a wall at z = 0.
Model shop_front(float width, const Trade& trade, Random& random);

/// A town house with a shop below, which has a front on each of a set of walls. Party walls have no windows.
Model shop(Vec2 size, const Trade& trade, unsigned walls, Random& random, unsigned party_walls = 0);
/// A house and its fenced garden, which is `plot` in size and begins at the origin.
Model home(Vec2 plot, Random& random);
/// With balconies.
Model block_of_flats(int floors, Color accent, Random& random);
/// A shed with roller gates and a saw-tooth roof.
Model workshop(Vec2 size, const Trade& trade, Color wall, Random& random);

}  // namespace content
