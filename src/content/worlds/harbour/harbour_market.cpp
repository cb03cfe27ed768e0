#include "content/art/buildings.h"
#include "content/art/street_furniture.h"
#include "content/worlds/harbour/harbour_sites.h"

namespace content::harbour {
namespace {

using namespace palette;

constexpr float wall_height = 7, wall_thickness = 0.6f;
constexpr Color hall_wall = blend(brick, peach, 0.35f), tiles = blend(white, mint, 0.25f);

/// Shelves down the hall, stocked with goods in the colours of their trade. Carts pass on both sides.
Model shelf_unit(float length, Color goods) {
  Model shelf;
  shelf.solid_block(Vec3{0}, {1.2f, 1.8f, length}, white.shaded(0.9f));
  for (const float side : {-1.f, 1.f}) {
    for (const float y : {0.1f, 0.7f, 1.3f}) {
      shelf.close.box({side * 0.7f, y + 0.04f, 0}, {0.5f, 0.06f, length}, white.shaded(0.8f));
      for (float z = -length / 2 + 0.8f; z < length / 2 - 0.5f; z += 1.2f)
        shelf.close.box({side * 0.7f, y + 0.27f, z}, {0.42f, 0.4f, 1},
                        goods.shaded(0.8f + 0.1f * std::fmod(z * 7, 3.f)));
    }
  }
  shelf.body.box({0, 2.35f, 0}, {0.1f, 1.1f, 0.1f}, charcoal);
  shelf.body.box({0, 2.9f, 0}, {0.2f, 0.7f, 3}, goods);
  shelf.distant.block(Vec3{0}, {1.8f, 1.5f, length - 0.4f}, goods);
  return shelf;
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
    for (const float x : {-0.2f, 0.15f, 0.45f})
      for (const float dz : {-0.3f, 0.f, 0.3f}) stall.close.ball({x, 1.17f, z + dz}, Vec3{0.13f}, colour, 6);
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
  // The floor, chequered, and a painted ring round the shelves.
  builder.pave(hall, 0.03f, tiles, 4);
  Model walls;
  const auto wall = [&](Vec2 from, Vec2 to, Color paint) {
    const Vec2 middle = (from + to) / 2.f, size = glm::abs(to - from) + Vec2{wall_thickness};
    walls.solid_block({middle.x, 0, middle.y}, {size.x, wall_height, size.y}, paint);
  };
  const float door = market_hall_door_width / 2;
  wall({left, back}, {right, back}, hall_wall);
  wall({left, back}, {left, front}, hall_wall);
  wall({right, back}, {right, front}, hall_wall);
  wall({left, front}, {-door, front}, hall_wall);
  wall({door, front}, {right, front}, hall_wall);
  walls.body.box({0, wall_height - 0.6f, front}, {2 * door + 0.2f, 1.2f, wall_thickness}, hall_wall);
  // Tall windows in the side walls, and a glazed roof lantern along the ridge over steel trusses.
  for (float z = back + 6; z < front - 4; z += 8) {
    for (const float side : {-1.f, 1.f}) {
      // Each window shows on both faces of its wall.
      for (const float face : {1.f, -1.f}) {
        const float x = side * (hall.width / 2 + face * (wall_thickness / 2 + 0.02f));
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
  walls.body.box({0, wall_height + rise + 0.3f, hall.centre().y}, {2.2f, 0.8f, hall.height + 2}, glowing(lamplight));
  walls.signboard(U"MARKET HALL", {0, wall_height + 1.6f, front + eaves + 0.02f}, {14, 2}, navy, cream);
  walls.add(roof(Roof::flat, {2 * door + 3, 2}, red, hall_wall), {0, wall_height - 1.8f, front + 1});
  add_awning(walls.body, {0, 4.6f, front + wall_thickness / 2}, 2 * door + 4, 2.2f, red);
  for (float z = back + 10; z < front - 6; z += 16) walls.lamps.push_back({{0, wall_height - 1, z}, 18, 0, lamplight});
  builder.place(walls, Pose{{hall.centre().x, 0, 0}});

  constexpr Color goods[] = {red, orange, blue, yellow};
  int i = 0;
  for (const Place& shelf : market_shelves) builder.place(shelf_unit(40, goods[i++]), shelf);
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
  }
  Model till;
  till.solid_block(Vec3{0}, {1.2f, 1.05f, 3}, navy);
  till.body.box({0, 1.2f, 0.6f}, {0.5f, 0.35f, 0.4f}, charcoal);
  builder.place(till, market_till.moved({-2.5f, 0, 0}));
  builder.pave({hall.x, front, hall.width, 5.5f}, 0.03f, blend(pavement, peach, 0.3f), 2);
  builder.claim(grown(hall, wall_thickness));
}

}  // namespace content::harbour
