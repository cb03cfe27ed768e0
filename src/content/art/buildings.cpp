/*
 * Puts up houses, shops, flats and workshops from a BuildingStyle and a stream of random numbers.
 * building() makes the walls, hangs windows on the sides that sides_of lists and sets a roof on
 * top; shop, home and block_of_flats choose a style, call it and add their own parts. Pieces made
 * for a wall at z = 0 are put onto a side by its middle and heading. One Random is passed down
 * through these calls, so adding, dropping or reordering a draw changes whatever is drawn after
 * it.
 */
#include "content/art/buildings.h"

#include "content/art/plants.h"
#include "content/art/street_furniture.h"

namespace content {
namespace {

using namespace palette;

constexpr Color pale_yellow = blend(cream, yellow, 0.35f), rose = blend(cream, pink, 0.35f);
constexpr Color wall_colors[] = {cream, peach, mint, powder, brick, pale_yellow, rose, white};
constexpr Color roof_colors[] = {slate, brick.shaded(0.9f), blend(brick, red, 0.4f), blend(slate, teal, 0.3f),
                                 soil.shaded(0.85f)};
constexpr Color door_colors[] = {red, teal, blue, navy, dark_leaf, orange};
constexpr float shop_floor = 4.4f;

struct Side {
  Wall wall;
  Vec3 middle;
  float heading, length, window_spread;
};

// middle is the foot of the wall's centre line, and heading turns a piece built facing +Z to face
// outward there. window_spread widens the window spacing: for 10 by 10 and a spacing of 3, the
// front gets int(10 / 3) = 3 columns and the back int(10 / 3.6) = 2.
std::array<Side, 4> sides_of(const BuildingStyle& style) {
  const float width = style.width, depth = style.depth;
  return {{{front_wall, Vec3{0}, 0, width, 1},
           {back_wall, {0, 0, -depth}, 180, width, 1.2f},
           {left_wall, {-width / 2, 0, -depth / 2}, -90, depth, 1.3f},
           {right_wall, {width / 2, 0, -depth / 2}, 90, depth, 1.3f}}};
}

// The plates are stacked by their z, from the shutters at 0.02 through frame, glass and navy strip
// to the bar at 0.08; at equal depths they would flicker through one another. About a third of the
// windows stay dark.
void add_window(Model& wall, Vec2 centre, const BuildingStyle& style, Random& random) {
  const Vec2 size = style.window;
  const float glow = random.one_in(3) ? 0 : random.between(0.55f, 1);
  wall.body.plate({centre, 0.06f}, size, {glass.shaded(random.between(0.85f, 1.04f)), 0.9f, glow});
  wall.trim.plate({centre, 0.04f}, size + 0.3f, white);
  wall.trim.plate({centre, 0.08f}, {0.08f, size.y}, white);
  wall.trim.plate({centre.x, centre.y + size.y / 2 - 0.08f, 0.07f}, {size.x, 0.16f}, navy);
  const Vec3 sill{centre.x, centre.y - size.y / 2 - 0.08f, 0.11f};
  wall.trim.tile(sill, {size.x + 0.5f, 0.22f}, white);
  wall.trim.plate(sill + Vec3{0, -0.07f, 0.11f}, {size.x + 0.5f, 0.14f}, white.shaded(0.88f));
  if (style.shutters.a > 0) wall.trim.plate({centre, 0.02f}, {size.x + 1.2f, size.y + 0.1f}, style.shutters);
}

Model windows_of_wall(float length, const BuildingStyle& style, int first_floor, float spacing, Random& random) {
  Model wall;
  // A wall shorter than the spacing still gets one column.
  const int columns = std::max(1, int(length / spacing));
  for (int floor = first_floor; floor < style.floors; ++floor) {
    // Upper windows sit at the middle of their storey: with the default heights, floor 1 gives 3.2
    // + 3 * 0.5 = 4.7.
    const float y =
        floor == 0 ? style.ground_floor * 0.55f : style.ground_floor + style.upper_floor * (float(floor) - 0.5f);
    for (int column = 0; column < columns; ++column) {
      add_window(wall, {length * ((float(column) + 0.5f) / float(columns) - 0.5f), y}, style, random);
    }
  }
  return wall;
}

/// Centred on the origin, with its ridge along X.
Model gable_roof(Vec2 size, Color roofing, Color wall) {
  constexpr float pitch = 0.68f, overhang = 0.55f, thickness = 0.28f;
  // The eaves carry the slope on past the wall, so low is negative. For size.y = 8, rise is 2.72,
  // eave 4.55 and low -0.37.
  const float half = size.y / 2, rise = half * pitch, eave = half + overhang, low = -overhang * pitch;
  Model model;
  model.body.mirrored([&] {
    model.body.face({{size.x / 2, 0, -half}, {size.x / 2, rise, 0}, {size.x / 2, 0, half}}, wall);
  });
  model.body.extrude(
      {{-eave, low}, {0, rise}, {eave, low}, {eave, low + thickness}, {0, rise + thickness}, {-eave, low + thickness}},
      size.x + 0.7f, roofing);
  for (const float heading : {0.f, 180.f}) {
    // Puts the origin just above the ridge and tilts it by the pitch, so that z runs down the
    // slope.
    const auto slope = model.trim.at(y_axis * (rise + thickness + 0.03f), {glm::degrees(std::atan(pitch)), heading, 0});
    // The slope is sqrt(1 + 0.68 * 0.68) = 1.21 times as long as eave, and 1.17 stops the lines
    // short of its edge. Change it along with pitch.
    for (float down = 0.9f; down < eave * 1.17f; down += 0.9f) {
      model.trim.tile(z_axis * down, {size.x + 0.7f, 0.1f}, roofing.shaded(0.86f));
    }
    // Nested in slope, this undoes the tilt but keeps the origin above the ridge. The board's
    // height therefore has to come down from there, and ends up at low + thickness / 2, the middle
    // of the roof's edge.
    const auto upright = model.trim.at(Vec3{0}, {-glm::degrees(std::atan(pitch)), 0, 0});
    model.trim.plate({0, low - rise - thickness / 2 - 0.03f, eave + 0.02f}, {size.x + 0.7f, thickness}, white);
  }
  return model;
}

Model hipped_roof(Vec2 size, Color roofing) {
  const Vec2 eave = size / 2.f + 0.6f;
  const float run = std::min(eave.x, eave.y);
  // One end of the ridge. run is the shorter half, so x or z of top is 0 and the ridge follows the
  // longer side: 10 by 8 gives eave {5.6, 4.6}, run 4.6 and top {1, 2.73, 0}. A square plan gives
  // a single point.
  const Vec3 top{eave.x - run, 0.2f + run * 0.55f, eave.y - run};
  Model model;
  model.body.box(y_axis * 0.1f, {2 * eave.x, 0.2f, 2 * eave.y}, white);
  for (const float heading : {0.f, 180.f}) {
    const auto frame = model.body.at(Vec3{0}, y_axis * heading);
    model.body.face({{eave.x, 0.2f, eave.y}, top, {-top.x, top.y, top.z}, {-eave.x, 0.2f, eave.y}}, roofing);
    model.body.face({{eave.x, 0.2f, -eave.y}, {top.x, top.y, -top.z}, top, {eave.x, 0.2f, eave.y}}, roofing);
  }
  return model;
}

Model flat_roof(Vec2 size, Color roofing, Color wall) {
  Model model;
  model.body.box(y_axis * 0.25f, {size.x + 0.6f, 0.5f, size.y + 0.6f}, blend(wall, white, 0.65f));
  model.body.tile(y_axis * 0.54f, size - 0.5f, blend(roofing, rock, 0.65f));
  model.body.block({size.x * 0.2f, 0.5f, -size.y * 0.15f}, {2.4f, 1.5f, 2.2f}, wall.shaded(0.92f));
  model.close.block({-size.x * 0.22f, 0.5f, size.y * 0.1f}, {1.5f, 0.8f, 1.1f}, steel);
  return model;
}

// Both callers put foot at eaves height, so the stack starts inside the roof and its 3.6 has to
// clear the ridge. Over a home 8 deep, a gable tops out at 2.72 + 0.28 = 3.
void add_chimney(Model& model, Vec3 foot) {
  model.body.block(foot, {0.9f, 3.6f, 0.9f}, brick.shaded(0.9f));
  model.close.block(foot + y_axis * 3.6f, {1.1f, 0.2f, 1.1f}, cream);
}

void add_garden(Model& model, Vec2 plot, float gate_x, Random& random) {
  constexpr float gate_width = 1.8f;
  const bool hedged = random.one_in(3);
  for (const float side : {-1.f, 1.f}) {
    const float from = gate_x + side * gate_width / 2, to = side * (plot.x / 2 - 0.2f), length = std::abs(to - from);
    model.add(hedged ? hedge(length) : picket_fence(length, white), {(from + to) / 2, 0, -0.8f});
  }
  model.add(hedge(plot.y - 1.5f, 1.3f), {plot.x / 2 - 0.3f, 0, -plot.y / 2 - 0.7f}, 90);
  model.solid_block({0, 0, 0.2f - plot.y}, {plot.x, 1.4f, 0.12f}, wood);
  model.body.tile({0, 0.02f, -plot.y / 2}, plot, blend(grass, hedged ? sand : leaf, random.between(0, 0.25f)));
  model.body.tile({gate_x, 0.05f, -3.5f}, {1.4f, 7}, sand);

  constexpr TreeKind trees[] = {TreeKind::round, TreeKind::blossom, TreeKind::autumn, TreeKind::poplar};
  // The side of the garden away from the gate, where there is more room. The flower bed, the front
  // tree or bush and the back yard go there; the other bush and tree take the gate's side.
  const float away = gate_x > 0 ? -1 : 1;
  model.add(flower_bed(3, random), {away * 2.6f, 0, -4.6f});
  const Model& in_front = random.one_in(3) ? bush() : tree(random.pick(trees));
  const float turn = random.between(0, 360);
  model.add(in_front, {away * (plot.x / 2 - 2.2f), 0, -2.8f}, turn, random.between(0.7f, 0.95f));
  model.add(bush(), {-away * (plot.x / 2 - 2), 0, -3}, random.between(0, 360));
  model.add(tree(random.pick(trees)), {-away * (plot.x / 2 - 3), 0, 3 - plot.y}, turn);

  const Vec3 back_yard{away * 3, 0, 4 - plot.y};
  // Pool, shed or table, about a third each: the second draw halves the two thirds that the first
  // leaves.
  if (random.one_in(3)) {
    model.body.block(back_yard, {5, 0.25f, 3.6f}, white);
    model.body.tile(back_yard + y_axis * 0.29f, {4.3f, 2.9f}, glossy(water));
  } else if (random.one_in(2)) {
    model.solid_block(back_yard, {3, 2.1f, 2.4f}, wood);
    model.add(hipped_roof({2.4f, 1.8f}, dark_leaf), back_yard + y_axis * 2.1f);
  } else {
    model.add(parasol_table(random.pick(door_colors)), back_yard);
  }
}

}  // namespace

Model roof(Roof kind, Vec2 size, Color roofing, Color wall) {
  const bool turned = kind == Roof::front_gable;
  Model model;
  // The helpers centre their roofs on the origin, so this moves them back by half the depth to
  // suit a building. A front gable is the ordinary gable with width and depth swapped, then turned
  // by 90 degrees: {10, 8} is built as {8, 10}.
  model.add(kind == Roof::flat     ? flat_roof(size, roofing, wall)
            : kind == Roof::hipped ? hipped_roof(size, roofing)
                                   : gable_roof(turned ? Vec2{size.y, size.x} : size, roofing, wall),
            -z_axis * size.y / 2.f, turned ? 90 : 0);
  return model;
}

Model building(const BuildingStyle& style, Random& random) {
  const float width = style.width, depth = style.depth, spacing = style.window_spacing;
  const Vec3 middle = -z_axis * depth / 2.f;
  Model model;
  model.solid_block(middle, {width, style.height(), depth}, style.wall);
  model.body.darken_near_ground(0, style.height(), 0.12f);
  model.trim.block(middle, {width + 0.08f, 0.55f, depth + 0.08f}, blend(style.wall, rock, 0.6f).shaded(0.8f));
  if (style.floors > 1) {
    model.trim.block(middle + y_axis * (style.ground_floor - 0.1f), {width + 0.2f, 0.2f, depth + 0.2f}, white);
  }
  for (const Side& side : sides_of(style)) {
    if (style.blind_walls & side.wall) continue;
    // The mask gives 0 or the wall's own bit. bool brings that bit down to 1, which
    // windows_of_wall takes as its first floor; as an int, right_wall would start the windows on
    // floor 8.
    const bool bare = style.bare_walls & side.wall;
    model.add(windows_of_wall(side.length, style, bare, spacing * side.window_spread, random), side.middle,
              side.heading);
  }
  model.add(roof(style.roof, {width, depth}, style.roofing, style.wall), y_axis * style.height());
  return model;
}

Model door(Vec2 size, Color color) {
  Model model;
  model.close.block(z_axis * 0.12f, {size.x + 0.5f, size.y + 0.3f, 0.24f}, white);
  model.body.plate({0, size.y / 2, 0.27f}, size, color);
  model.trim.plate({0, size.y * 0.72f, 0.29f}, size * Vec2{0.6f, 0.28f}, {glass, 0.9f, 1});
  model.trim.block(z_axis * 0.5f, {size.x + 0.8f, 0.2f, 1}, pavement);
  return model;
}

Model shop_front(float width, const Trade& trade, Random& random) {
  const Color joinery = blend(trade.color, navy, 0.45f);
  // Leaves 2.4 in the middle for the door and 0.7 at each end: a front 10 wide has panes of 3.1,
  // from 1.2 to 4.3. The width must be above 3.8.
  const float pane_width = (width - 3.8f) / 2;
  Model model;
  model.body.plate({0, 1.65f, 0.06f}, {width - 0.6f, 3.3f}, joinery);
  for (const float side : {-1.f, 1.f}) {
    const float x = side * (1.2f + pane_width / 2);
    model.body.plate({x, 1.75f, 0.1f}, {pane_width, 2}, {glass, 1, 1});
    model.trim.plate({x, 1.75f, 0.08f}, {pane_width + 0.2f, 2.2f}, white);
    for (float along = 0.45f; along < pane_width - 0.3f; along += 0.75f) {
      const float height = random.between(0.3f, 0.9f);
      model.trim.plate({side * (1.2f + along), 0.8f + height / 2, 0.12f}, {0.5f, height}, random.pick(wall_colors));
    }
  }
  model.add(door({1.3f, 2.4f}, trade.color));
  add_awning(model.close, {0, 3.3f, 0.06f}, width - 0.9f, 1.45f, trade.color);
  const float half = width / 2 - 0.45f;
  // The awning's slope again, as a single quad in a paler colour. It goes into distant, while the
  // awning itself goes into close.
  model.distant.face({{-half, 3.3f, 0.06f}, {-half, 2.5f, 1.5f}, {half, 2.5f, 1.5f}, {half, 3.3f, 0.06f}},
                     blend(trade.color, white, 0.45f));
  model.signboard(trade.name, {0, 3.85f, 0.05f}, {width - 0.9f, 1}, joinery, white);
  model.lamps.push_back({{0, 1.8f, 2}, 6.5f, 0, lamplight.shaded(0.7f)});
  return model;
}

Model shop(Vec2 size, const Trade& trade, unsigned walls, Random& random, unsigned party_walls) {
  // Repeats are weights: 3 in 8 for two floors, 4 in 8 for three and 1 in 8 for four.
  constexpr int floors[] = {2, 2, 2, 3, 3, 3, 3, 4};
  constexpr Roof roofs[] = {Roof::flat, Roof::gable, Roof::gable, Roof::front_gable, Roof::hipped};
  // A braced list is evaluated from left to right, so the draws follow the order of the fields.
  const BuildingStyle style{.width = size.x,
                            .depth = size.y,
                            .floors = random.pick(floors),
                            .wall = random.pick(wall_colors),
                            .roof = random.pick(roofs),
                            .roofing = random.pick(roof_colors),
                            .ground_floor = shop_floor,
                            .window = {1.25f, 1.7f},
                            .shutters = random.one_in(3) ? blend(trade.color, slate, 0.5f) : colors::clear,
                            .blind_walls = party_walls,
                            .bare_walls = walls};
  Model model = building(style, random);
  for (const Side& side : sides_of(style)) {
    if (walls & side.wall) model.add(shop_front(side.length, trade, random), side.middle, side.heading);
  }
  if (style.roof != Roof::flat) add_chimney(model, {size.x * 0.3f, style.height(), -size.y * 0.7f});
  return model;
}

Model home(Vec2 plot, Random& random) {
  constexpr float front_garden = 6.5f;
  constexpr Roof roofs[] = {Roof::gable, Roof::gable, Roof::front_gable, Roof::hipped};
  const Color accent = random.pick(door_colors);
  // A width of 9 to 10 gives three window columns at the default spacing of 3, which puts one at x
  // = 0, behind the porch.
  const BuildingStyle style{.width = random.between(9, 10),
                            .depth = 8,
                            .floors = random.one_in(4) ? 1 : 2,
                            .wall = random.pick(wall_colors),
                            .roof = random.pick(roofs),
                            .roofing = random.pick(roof_colors),
                            .upper_floor = 2.8f,
                            .window = {1.2f, 1.35f},
                            .shutters = random.one_in(2) ? blend(accent, slate, 0.4f) : colors::clear};
  Model house = building(style, random);
  add_chimney(house, {2.6f, style.height(), -5.2f});

  // The porch stands in front of the middle window.
  house.solid_block(z_axis * 0.6f, {2.7f, 2.7f, 1.2f}, style.wall);
  house.add(roof(Roof::front_gable, {2.4f, 1.2f}, style.roofing, white), {0, 2.7f, 1.2f});
  house.add(door({1.1f, 2.1f}, accent), z_axis * 1.1f);
  house.lamps.push_back({{1, 2.2f, 1.4f}, 5, 0.5f, lamplight});

  // Moves the house away from the annexe's side. With a width of 10 and side = 1 the pair spans -5
  // to 8, its middle at 1.5, so a shift of -1.4 all but centres it. The shift applies without an
  // annexe too, and add_garden gets it as gate_x, so the path meets the door.
  const float side = random.one_in(2) ? -1 : 1, shift = -side * 1.4f;
  if (!random.one_in(3)) {
    const Vec3 annexe{side * (style.width / 2 + 1.5f), 0, -1.5f};
    house.solid_block(annexe - z_axis * 2.8f, {3, 2.7f, 5.6f}, style.wall.shaded(0.94f));
    house.body.box(annexe + Vec3{0, 2.8f, -2.8f}, {3.4f, 0.22f, 6}, style.roofing);
    house.trim.plate(annexe + Vec3{0, 1.1f, 0.04f}, {2.4f, 2.2f}, blend(accent, white, 0.6f));
  }
  Model model;
  model.add(house, {shift, 0, -front_garden});
  add_garden(model, plot, shift, random);
  return model;
}

Model block_of_flats(int floors, Color accent, Random& random) {
  const BuildingStyle style{.width = 18,
                            .depth = 14,
                            .floors = floors,
                            .wall = blend(cream, accent, 0.15f),
                            .roof = Roof::flat,
                            .window = {1.8f, 1.6f},
                            .window_spacing = 3.5f};
  Model model = building(style, random);
  for (int floor = 1; floor < floors; ++floor) {
    const float y = style.ground_floor + style.upper_floor * float(floor - 1);
    model.body.mirrored([&] {
      // Each balcony spans 2.4 to 8.4 from the centre line, which takes in the front window
      // columns at 3.6 and 7.2 and leaves the middle one free above the door. Being 1.2 deep and
      // centred 0.6 out, it touches the wall.
      for (const float z : {0.6f, -style.depth - 0.6f}) model.body.box({5.4f, y + 0.4f, z}, {6, 1.05f, 1.2f}, accent);
    });
  }
  model.add(door({2.2f, 2.6f}, accent));
  return model;
}

Model workshop(Vec2 size, const Trade& trade, Color wall, Random& random) {
  constexpr float height = 7, tooth_rise = 2.2f, gate_spacing = 7;
  Model model;
  model.solid_block(-z_axis * size.y / 2.f, {size.x, height, size.y}, wall);
  model.body.darken_near_ground(0, height, 0.15f);
  // Takes a whole number of teeth, then stretches them to fill the width: 20 gives 3 teeth of
  // 6.67. A size.x under 6 gives no teeth, and one under 7 no gates.
  const int teeth = int(size.x / 6);
  const float tooth = size.x / float(teeth);
  for (int i = 0; i < teeth; ++i) {
    // The quarter turn points the profile's first coordinate along +X and its extrusion along the
    // depth, so the glazed upright side of each tooth faces +X.
    const auto frame = model.body.at({size.x / 2 - tooth * float(i + 1), height, -size.y / 2}, y_axis * 90.f);
    model.body.extrude({{0, 0}, {tooth, 0}, {tooth, tooth_rise}}, size.y, wall);
    model.body.extrude({{0, 0}, {tooth + 0.3f, tooth_rise + 0.1f}, {0, 0.3f}}, size.y + 0.6f,
                       blend(steel, trade.color, 0.15f).shaded(0.85f));
    model.body.plate({0, tooth_rise * 0.55f, tooth + 0.05f}, {size.y - 1.5f, tooth_rise * 0.5f}, {glass, 1, 0.7f});
  }
  // Built once for a wall at z = 0, then added as the front and, turned round, as the back.
  Model face;
  const int gates = int(size.x / gate_spacing);
  for (int i = 0; i < gates; ++i) {
    const float x = gate_spacing * (float(i) - float(gates - 1) / 2);
    face.body.plate({x, 2.35f, 0.05f}, {5.4f, 4.7f}, trade.color);
    face.body.plate({x, 2.2f, 0.09f}, {4.8f, 4.4f}, steel);
    face.trim.plate({x, 3.1f, 0.13f}, {4, 0.6f}, {glass, 1, 1});
    for (float y = 0.5f; y < 4.4f; y += 0.55f) face.trim.plate({x, y, 0.11f}, {4.8f, 0.06f}, slate);
  }
  face.signboard(trade.name, {0, 5.85f, 0}, {std::min(size.x - 3, 14.f), 1.5f}, blend(trade.color, navy, 0.4f), white);
  face.lamps.push_back({{0, 4.9f, 1}, 11, 0.9f, white});
  model.add(face);
  model.add(face, -z_axis * size.y, 180);
  // Serves just to feed windows_of_wall: one floor as high as the shed puts the windows at 7 *
  // 0.55 = 3.85.
  const BuildingStyle lights{.floors = 1, .ground_floor = 7, .window = {2.4f, 2}};
  for (const float side : {-1.f, 1.f}) {
    model.add(windows_of_wall(size.y, lights, 0, 4, random), {side * size.x / 2, 0, -size.y / 2}, side * 90);
  }
  return model;
}

}  // namespace content
