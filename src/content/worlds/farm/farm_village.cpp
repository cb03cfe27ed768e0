/*
 * Lays out the village scenery: the market square, the fuel forecourts, fruit stalls, shops,
 * homes, trees and street decoration, then signposts beside the lanes. Helpers place models at
 * poses derived from the places in the farm plan and claim the ground they need, so later steps
 * find it taken. Specific sites come before the shop rows, homes and planting. Colours and
 * buildings draw on the builder's one random generator, so adding or moving a draw changes later
 * picks.
 */
#include "content/art/amusements.h"
#include "content/art/farmyard.h"
#include "content/art/landmarks.h"
#include "content/art/street_furniture.h"
#include "content/worlds/farm/farm_sites.h"
#include "content/worlds/plots.h"

namespace content::farm {
namespace {

using namespace palette;

// From a street's centre line to the back of its pavement: 4.5 + 2.5 = 7. Blocks shrink by this on
// each side, so block(75, 40, 130, 100) gives {82, 47, 41, 46}, the same numbers that
// market_square holds as literals. A change of width moves the one but not the other.
constexpr float verge = street_width / 2 + pavement_width;
constexpr Color canopies[] = {red, teal, orange, green, blue, pink};
constexpr Color produce[] = {red, orange, yellow, purple, green};

/// The land between the pavements of a block.
constexpr Rect block(float x0, float z0, float x1, float z1) { return grown({x0, z0, x1 - x0, z1 - z0}, -verge); }

void build_market_square(SceneryBuilder& builder) {
  builder.pave(market_square, 0.04f, blend(peach, pavement, 0.55f), 3);
  // Starts at 88 and stops before 119, giving stalls at 88, 97.5, 107 and 116.5 in two rows that
  // head towards each other.
  for (float x = market_square.x + 6; x < market_square.max().x - 4; x += 9.5f) {
    for (const float z : {58.f, 82.f}) {
      builder.place(farm_stall(builder.random.pick(canopies), builder.random.pick(produce)),
                    {{x, 0.04f, z}, z < 70 ? north : south});
    }
  }
  const Vec2 middle = market_square.centre();
  builder.place(fountain(), {{middle.x, 0.04f, middle.y}});
  for (const float side : {-1.f, 1.f}) {
    builder.place(tree(TreeKind::blossom), {{middle.x + side * 13, 0.04f, middle.y}});
    builder.place(bench(), {{middle.x + side * 7, 0.04f, middle.y + 3}, side * 90});
  }
  Model arch;
  for (const float x : {-4.5f, 4.5f}) arch.solid_block(x_axis * x, {0.5f, 6, 0.5f}, dark_leaf);
  arch.signboard(U"MARKET", {0, 5.3f, 0.25f}, {9.8f, 1.5f}, dark_leaf, cream);
  builder.place(arch, {{102.5f, 0.04f, market_square.y + 0.6f}, south});
  builder.claim(market_square);
}

void build_forecourt(SceneryBuilder& builder, const Place& pump) {
  for (const Model& part : {fuel_pump(), pump_canopy()}) builder.place(part, pump.moved({3.3f, asphalt_level, 0}, -90));
  builder.claim(grown({pump.position.x - 8, pump.position.z, 16, 12}, 0));
}

/// A stall where fruit is sold, set back from the kerb beside its place.
void build_stall(SceneryBuilder& builder, const Place& place, float back) {
  // The place heads along its lane, so local x is the way off the road and the turn of -90 faces
  // the stall back to it. A gate offset of 3.2 plus 6 puts the village stall 9.2 from the centre
  // line, 2.2 behind the pavement.
  const Pose stall = place.moved({back, 0, 0}, -90);
  builder.place(farm_stall(builder.random.pick(canopies), builder.random.pick(produce)), stall);
  builder.place(crates(), stall.moved({3.6f, 0, 0.5f}), 0.7f);
  // Shifted 2.5 forward, the claim keeps the customers' side clear, not just the stall itself.
  builder.claim(footprint(stall.moved(z_axis * 2.5f), {9, 6}));
}

}  // namespace

void build_village(SceneryBuilder& builder) {
  Random& random = builder.random;
  build_market_square(builder);
  build_forecourt(builder, orchard_pump);
  build_stall(builder, village_stall, 6);
  build_stall(builder, riverside_stall, 5.5f);
  build_stall(builder, mill_stall, 5);
  builder.erect(shop({13, 9}, {U"FARM SHOP", green}, front_wall | left_wall | right_wall, random), {13, 75}, east);
  builder.place(signpost(U"FRESH FRUIT", {2.8f, 0.7f}, green.shaded(0.7f)), {12.5f, 83.5f}, east);

  ShopRows shops(builder);
  shops.line(block(20, 40, 75, 100));
  const auto [north_of_c, south_of_c, east_of_c, west_of_c] = frontages_of(block(130, 40, 200, 100));
  shops.line(west_of_c, front_wall | left_wall | right_wall);
  shops.line(north_of_c, front_wall | left_wall);
  const auto [north_of_b, south_of_b, east_of_b, west_of_b] = frontages_of(block(75, 40, 130, 100));
  shops.line(north_of_b, front_wall | left_wall | right_wall);

  constexpr Pose hall{{165, 0, 112}, north};
  builder.erect(hall_with_columns(U"VILLAGE HALL", brick, false, random), hall.moved(z_axis * 0.f, 180));
  for (const Rect land : {block(20, 100, 130, 200), block(130, 100, 200, 200)}) line_with_homes(builder, land);
  constexpr TreeKind garden_trees[] = {TreeKind::round, TreeKind::blossom, TreeKind::autumn, TreeKind::poplar};
  builder.plant({20, 40, 180, 160}, 10, garden_trees);

  // The building lines are 14 m apart across a street, so the bunting ends 0.1 m short of each.
  const Model flags = bunting(2 * verge - 0.2f);
  for (const float x : {50.f, 102.f, 160.f}) builder.place(flags, {x, 40}, east);
  for (const float z : {60.f, 80.f}) builder.place(flags, {75, z}, north);
  furnish_streets(builder, plan());
}

/// A signpost with each place's name where it meets its lane, and the pumps.
void sign_places(SceneryBuilder& builder) {
  for (const Place& place : plan().stops) {
    const RoadGraph::Nearest road = plan().roads.nearest(place.position);
    // Gates stand 3.2 from a centre line and pass; the yard places lie much farther off.
    if (road.distance > 4) continue;  // In a yard: the yard's own sign says where it is.
    // Puts the post 1.4 m beyond the road's edge whatever its width: on a lane, 4.25 - 3.2 + 1.4 =
    // 2.45 m right of the place.
    const float to_side = plan().roads.roads()[size_t(road.road)].width / 2 - road.distance + 1.4f;
    const Pose post = place.moved({to_side, 0, 2.5f}, -90);
    // A post on taken ground is left out silently, so earlier claims decide which places get a
    // sign.
    if (builder.is_free({post.position.x, post.position.z}, 0.4f))
      builder.place(signpost(in_capitals(place.name), {3.6f, 0.6f}, dark_leaf, 2.4f), post);
  }
  build_forecourt(builder, depot_pump);
}

}  // namespace content::farm
