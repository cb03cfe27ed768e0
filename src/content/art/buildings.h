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
  /// Leaves the front of the ground floor bare, for a shop front or gates.
  bool bare_front = false;
  bool bare_back = false;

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

/// A town house with a shop below, on both sides if `double_fronted`.
Model shop(Vec2 size, const Trade& trade, bool double_fronted, Random& random);
/// A house and its fenced garden, which is `plot` in size and begins at the origin.
Model home(Vec2 plot, Random& random);
/// With balconies.
Model block_of_flats(int floors, Color accent, Random& random);
/// A shed with roller gates and a saw-tooth roof.
Model workshop(Vec2 size, const Trade& trade, Color wall, Random& random);

}  // namespace content
