#include "content/art/buildings.h"
#include "content/art/street_furniture.h"
#include "content/worlds/harbour/harbour_sites.h"

namespace content::harbour {
namespace {

using namespace palette;

constexpr float wall_height = 7, wall_thickness = 0.6f;
constexpr Color hall_wall = blend(brick, peach, 0.35f), inner_wall = blend(cream, white, 0.4f);
constexpr Color tiles = blend(cream, white, 0.5f), border_tiles = blend(brick, peach, 0.5f);

/// What each run of shelves sells, from the fruit by the west wall to the cheese by the east.
enum class Trade { fruit, bread, fish, cheese };

/// One bay of goods, `width` long along Z, standing on a board whose top middle is `at`. Each trade has its own look
/// on the lower boards, and its packets, tins or bottles on the top one.
void stock_bay(MeshKit& kit, Trade trade, Vec3 at, float width, bool top, int variety) {
  constexpr Color fruit[] = {red, orange, rgb(0x9ccf4a), yellow};
  constexpr Color crust[] = {rgb(0xd9954a), rgb(0xc77f3a), rgb(0xe8b86a)};
  constexpr Color labels[] = {red, blue, green, yellow};
  const float half = width / 2 - 0.12f;
  if (top) {
    // Three of a kind in a row: jam jars, packets, tins or bottles of milk.
    for (const float dz : {-half * 0.6f, 0.f, half * 0.6f}) {
      const Vec3 foot = at + Vec3{0, 0, dz};
      const Color label = labels[size_t(variety) % std::size(labels)];
      switch (trade) {
        case Trade::fruit:
          kit.lathe(foot, {{0.11f, 0}, {0.11f, 0.2f}, {0, 0.2f}}, rgb(0xb8324a), 5);
          kit.box(foot + Vec3{0, 0.22f, 0}, {0.2f, 0.04f, 0.2f}, white);
          break;
        case Trade::bread:
          kit.box(foot + Vec3{0, 0.16f, 0}, {0.12f, 0.32f, 0.34f}, label);
          break;
        case Trade::fish:
          kit.lathe(foot, {{0.1f, 0}, {0.1f, 0.16f}, {0, 0.16f}}, label, 5);
          break;
        case Trade::cheese:
          kit.lathe(foot, {{0.08f, 0}, {0.08f, 0.22f}, {0.03f, 0.3f}, {0, 0.3f}}, white, 5);
          break;
      }
    }
    return;
  }
  switch (trade) {
    case Trade::fruit:
      // A crate, tipped towards the aisle, heaped with fruit.
      kit.box(at + Vec3{0, 0.08f, 0}, {0.46f, 0.16f, width - 0.12f}, wood);
      kit.ball(at + Vec3{0, 0.17f, 0}, {0.2f, 0.1f, half}, fruit[size_t(variety) % std::size(fruit)], 6);
      break;
    case Trade::bread:
      for (const float dz : {-half * 0.66f, 0.f, half * 0.66f})
        kit.ball(at + Vec3{0, 0.09f, dz}, {0.19f, 0.09f, 0.13f}, crust[size_t(variety) % std::size(crust)], 5);
      break;
    case Trade::fish:
      // A bed of ice with two fish laid on it.
      kit.box(at + Vec3{0, 0.05f, 0}, {0.46f, 0.1f, width - 0.12f}, rgb(0xe4f4fb));
      for (const float dz : {-half / 2, half / 2}) {
        kit.ball(at + Vec3{0, 0.12f, dz}, {0.07f, 0.04f, half / 2 - 0.1f}, glossy(rgb(0x9fb6c8)), 5);
        kit.box(at + Vec3{0, 0.12f, dz + half / 2}, {0.14f, 0.02f, 0.1f}, rgb(0x7f96a8));
      }
      break;
    case Trade::cheese:
      for (const float dz : {-half / 2, half / 2})
        kit.lathe(at + Vec3{0, 0, dz}, {{0.19f, 0}, {0.19f, 0.14f}, {0, 0.14f}},
                  variety % 2 == 0 ? rgb(0xf5c542) : rgb(0xe9a23b), 7);
      break;
  }
}

/// A run of shelves down the hall, stocked on both faces, with a price on the front of each bay and the trade's
/// colour along its top. Carts pass on both sides.
Model shelf_unit(float length, Trade trade, Color colour) {
  constexpr float bay = 2;
  Model shelf;
  shelf.solid_block(Vec3{0}, {1.2f, 1.8f, length}, blend(white, colour, 0.25f));
  int variety = 0;
  for (const float side : {-1.f, 1.f}) {
    for (const float y : {0.1f, 0.7f, 1.3f}) {
      shelf.body.box({side * 0.7f, y + 0.03f, 0}, {0.5f, 0.06f, length}, white.shaded(0.85f));
      shelf.trim.box({side * 0.96f, y, 0}, {0.03f, 0.08f, length}, colour);
      for (float z = -length / 2 + bay / 2; z < length / 2; z += bay) {
        stock_bay(shelf.trim, trade, {side * 0.72f, y + 0.06f, z}, bay, y > 1, variety++);
        // A price tag on the board's edge, every other bay.
        if (variety % 2 == 0) shelf.trim.box({side * 0.98f, y, z}, {0.01f, 0.14f, 0.3f}, yellow);
      }
    }
  }
  for (const float z : {-length / 4, length / 4}) shelf.body.box({0, 2.35f, z}, {0.1f, 1.1f, 0.1f}, charcoal);
  shelf.body.box({0, 2.9f, 0}, {0.25f, 0.5f, length / 2 + 1}, colour);
  shelf.distant.block(Vec3{0}, {1.8f, 1.5f, length - 0.4f}, colour);
  return shelf;
}

/// A stack of wooden crates, two down and one on top.
Model crate_stack() {
  Model crates;
  for (const float x : {-0.5f, 0.5f}) crates.solid_block({x, 0, 0}, {0.9f, 0.6f, 0.9f}, wood.shaded(0.9f + 0.1f * x));
  crates.body.box({0.1f, 0.9f, 0.05f}, {0.9f, 0.6f, 0.9f}, wood.shaded(1.05f));
  for (const float y : {0.3f, 0.9f}) crates.trim.box({0, y, -0.46f}, {1.9f, 0.06f, 0.02f}, wood.shaded(0.7f));
  return crates;
}

/// A stall against a side wall: a counter of crates heaped with produce, under a striped canopy. It runs along Z and
/// its customers stand on the side of +X.
Model market_stall(int variety) {
  constexpr Color produce[] = {red, orange, green, yellow, purple, pink};
  Model stall;
  stall.solid_block(Vec3{0}, {1.3f, 0.9f, 3.4f}, wood);
  for (int crate = 0; crate < 3; ++crate) {
    const float z = -1.1f + 1.1f * float(crate);
    const Color colour = produce[size_t(variety + crate) % std::size(produce)];
    stall.body.box({0.1f, 1.0f, z}, {1.0f, 0.2f, 1}, wood.shaded(0.8f));
    // A heap of produce, with a few on top.
    stall.close.ball({0.1f, 1.1f, z}, {0.42f, 0.14f, 0.42f}, colour, 6);
    for (const Vec2 top : {Vec2{-0.1f, -0.15f}, Vec2{0.25f, 0}, Vec2{0, 0.2f}})
      stall.close.ball({top.x, 1.24f, z + top.y}, Vec3{0.13f}, colour.shaded(1.08f), 6);
    stall.distant.box({0.1f, 1.15f, z}, {0.9f, 0.2f, 0.9f}, colour);
  }
  for (const float z : {-1.6f, 1.6f}) stall.body.box({-0.55f, 1.5f, z}, {0.08f, 3, 0.08f}, charcoal);
  for (int stripe = 0; stripe < 6; ++stripe)
    stall.body.box({0.05f, 3.05f, -1.45f + 0.58f * float(stripe)}, {1.9f, 0.12f, 0.58f},
                   stripe % 2 == 0 ? (variety % 2 == 0 ? red : green) : white);
  return stall;
}

}  // namespace

void build_market_hall(SceneryBuilder& builder) {
  const Rect hall = market_hall_floor;
  const float front = hall.max().y, back = hall.y, left = hall.x, right = hall.max().x;
  // The floor, in small tiles of two close pale tones, with a terracotta border.
  builder.pave(hall, 0.03f, tiles);
  {
    constexpr float tile = 1.2f;
    const glm::ivec2 count = glm::round(Vec2{hall.width, hall.height} / tile);
    const Vec2 step = Vec2{hall.width, hall.height} / Vec2{count};
    for (int row = 0; row < count.y; ++row) {
      for (int column = row % 2; column < count.x; column += 2) {
        const Vec2 centre = hall.min() + (Vec2{column, row} + 0.5f) * step;
        const Vec3 at{centre.x, 0.036f, centre.y};
        builder.chunk_at(at).trim.tile(at, step, blend(tiles, sand, 0.3f));
      }
    }
  }
  for (const Rect band : {Rect{left, back, hall.width, 1}, Rect{left, front - 1, hall.width, 1},
                          Rect{left, back, 1, hall.height}, Rect{right - 1, back, 1, hall.height}})
    builder.pave(band, 0.045f, border_tiles);
  Model walls;
  const auto wall = [&](Vec2 from, Vec2 to, Color paint) {
    const Vec2 middle = (from + to) / 2.f, size = glm::abs(to - from) + Vec2{wall_thickness};
    walls.solid_block({middle.x, 0, middle.y}, {size.x, wall_height, size.y}, paint);
    // Too thin to be taken for an occluder of itself, but nothing inside is seen from without, nor the other way.
    walls.occluders.push_back({{middle.x, wall_height, middle.y}, size});
  };
  const float door = market_hall_door_width / 2;
  wall({left, back}, {right, back}, hall_wall);
  wall({left, back}, {left, front}, hall_wall);
  wall({right, back}, {right, front}, hall_wall);
  wall({left, front}, {-door, front}, hall_wall);
  wall({door, front}, {right, front}, hall_wall);
  walls.body.box({0, wall_height - 0.6f, front}, {2 * door + 0.2f, 1.2f, wall_thickness}, hall_wall);
  // Inside, the walls are painted cream over a band of green tiles.
  {
    const float in = wall_thickness / 2 + 0.01f;
    for (const float side : {-1.f, 1.f}) {
      const float x = side * (hall.width / 2 - in);
      walls.trim.box({x, wall_height / 2, hall.centre().y}, {0.02f, wall_height - 0.2f, hall.height - 1}, inner_wall);
      walls.trim.box({x - side * 0.01f, 0.8f, hall.centre().y}, {0.02f, 1.6f, hall.height - 1}, mint);
    }
    walls.trim.box({0, wall_height / 2, back + in}, {hall.width - 1, wall_height - 0.2f, 0.02f}, inner_wall);
    walls.trim.box({0, 0.8f, back + in + 0.01f}, {hall.width - 1, 1.6f, 0.02f}, mint);
    for (const float side : {-1.f, 1.f}) {
      const float x = side * (door + (hall.width / 2 - door) / 2);
      walls.trim.box({x, wall_height / 2, front - in}, {hall.width / 2 - door - 0.6f, wall_height - 0.2f, 0.02f},
                     inner_wall);
      walls.trim.box({x, 0.8f, front - in - 0.01f}, {hall.width / 2 - door - 0.6f, 1.6f, 0.02f}, mint);
    }
  }
  // Tall windows in the side walls, and a glazed roof lantern along the ridge over steel trusses.
  for (float z = back + 6; z < front - 4; z += 8) {
    for (const float side : {-1.f, 1.f}) {
      // Each window shows on both faces of its wall; inside, in front of the paint.
      for (const float face : {1.f, -1.f}) {
        const float x = side * (hall.width / 2 + face * (wall_thickness / 2 + (face > 0 ? 0.02f : 0.05f)));
        const auto frame = walls.trim.at({x, 3.6f, z}, {0, side * face * 90, 0});
        walls.trim.plate(Vec3{0}, {3, 4}, glass);
      }
    }
  }
  for (const float x : {-door - 8, -door - 18, door + 8, door + 18}) {
    walls.trim.plate({x, 3.6f, front + wall_thickness / 2 + 0.02f}, {3, 4}, glass);
    walls.trim.plate({x, 5.8f, front + wall_thickness / 2 + 0.03f}, {3.4f, 0.3f}, white);
  }
  for (float z = back + 4; z < front; z += 10) {
    walls.close.box({0, wall_height - 1.6f, z}, {hall.width, 0.35f, 0.35f}, steel);
    walls.close.box({0, wall_height - 1.3f, z}, {0.3f, 0.6f, 0.3f}, steel);
  }
  // The roof, in two slopes, with deep eaves.
  constexpr float rise = 5, eaves = 1.2f;
  const Color roofing = slate.shaded(1.1f);
  {
    const float half = hall.width / 2 + eaves;
    const auto ridge = walls.body.at({0, 0, hall.centre().y}, {0, 90, 0});
    walls.body.extrude({{-half, wall_height - 0.2f},
                        {0, wall_height + rise},
                        {half, wall_height - 0.2f},
                        {half, wall_height - 0.5f},
                        {-half, wall_height - 0.5f}},
                       hall.height + 2 * eaves, roofing);
  }
  // A pale ceiling under the roof, which keeps the hall bright inside.
  walls.body.box({0, wall_height - 0.9f, hall.centre().y}, {hall.width, 0.1f, hall.height}, cream);
  // Rows of lit panels in the ceiling, over the aisles.
  for (float z = back + 5; z < front - 3; z += 6)
    for (const float x : {-34.f, -21.f, -7.f, 7.f, 21.f, 34.f})
      walls.trim.box({x, wall_height - 0.97f, z}, {3, 0.04f, 1.2f}, glowing(white));
  walls.body.box({0, wall_height + rise + 0.3f, hall.centre().y}, {2.2f, 0.8f, hall.height + 2}, glowing(lamplight));
  walls.signboard(U"MARKET HALL", {0, wall_height + 1.6f, front + eaves + 0.02f}, {14, 2}, navy, cream);
  walls.add(roof(Roof::flat, {2 * door + 3, 2}, red, hall_wall), {0, wall_height - 1.8f, front + 1});
  add_awning(walls.body, {0, 4.6f, front + wall_thickness / 2}, 2 * door + 4, 2.2f, red);
  for (float z = back + 10; z < front - 6; z += 16) walls.lamps.push_back({{0, wall_height - 1, z}, 18, 0, lamplight});
  builder.place(walls, Pose{{hall.centre().x, 0, 0}});

  constexpr Color goods[] = {red, orange, blue, yellow};
  for (size_t shelf = 0; shelf < std::size(market_shelves); ++shelf)
    builder.place(shelf_unit(40, Trade(shelf), goods[shelf]), market_shelves[shelf]);
  // A sign over the front end of each run of shelves names its trade on both faces: one for the door, and one,
  // turned about, for the aisles.
  constexpr std::u32string_view trades[] = {U"FRUIT", U"BREAD", U"FISH", U"CHEESE"};
  for (const float turn : {0.f, 180.f}) {
    Model signs;
    const float flip = turn == 0 ? 1.f : -1.f;
    for (size_t shelf = 0; shelf < std::size(market_shelves); ++shelf) {
      const Vec3 end = (market_shelves[shelf].position + Vec3{0, 0, 20.4f}) * Vec3{flip, 1, flip};
      for (const float side : {-1.6f, 1.6f})
        signs.body.box(end + Vec3{side, wall_height - 1.75f, 0}, {0.05f, 1.5f, 0.05f}, charcoal);
      signs.signboard(trades[shelf], end + Vec3{0, 4.5f, flip * -0.03f}, {4, 1}, goods[shelf], cream);
    }
    builder.place(signs, Pose{{0, 0, 0}, turn});
  }
  // Stalls of fresh produce along both side walls.
  int variety = 0;
  for (float z = back + 8; z < front - 14; z += 11) {
    builder.place(market_stall(variety++), Pose{{left + 1.6f, 0, z}, 0});
    builder.place(market_stall(variety++), Pose{{right - 1.6f, 0, z}, 180});
    // Crates waiting to be unpacked between the stalls.
    builder.place(crate_stack(), Pose{{left + 1.2f, 0, z + 5.5f}, 90});
    builder.place(crate_stack(), Pose{{right - 1.2f, 0, z + 5.5f}, 270});
  }
  // The checkout: a counter with a belt, the register, and a sign hung over it for those who come to pay.
  Model till;
  till.solid_block(Vec3{0}, {1.2f, 1.05f, 3}, navy);
  till.body.box({0, 1.07f, -0.3f}, {0.9f, 0.04f, 2.2f}, charcoal);
  till.body.box({0, 1.2f, 0.9f}, {0.5f, 0.3f, 0.4f}, white.shaded(0.9f));
  till.body.box({0, 1.5f, 0.9f}, {0.06f, 0.3f, 0.06f}, charcoal);
  till.body.box({0.02f, 1.7f, 0.9f}, {0.04f, 0.22f, 0.34f}, glowing(green));
  for (const float z : {-1.2f, 1.2f}) till.body.box({0, 4.2f, z}, {0.04f, 2.6f, 0.04f}, charcoal);
  Model sign;
  sign.signboard(U"PAY HERE", {0, 2.9f, 0.03f}, {3, 0.8f}, green, cream);
  for (const float heading : {90.f, 270.f}) till.add(sign, Vec3{0}, heading);
  builder.place(till, market_till.moved({-2.5f, 0, 0}));
  builder.pave({hall.x, front, hall.width, 5.5f}, 0.03f, blend(pavement, peach, 0.3f), 2);
  builder.claim(grown(hall, wall_thickness));
}

}  // namespace content::harbour
