/*
 * Fills the town's blocks in order of precedence: forecourt, office and name boards, then shops,
 * homes, yard, trees and street furniture. Claimed ground links the steps, since shops and homes
 * build only on what is still free, so moving a step changes who gets the land. Blocks are given
 * by the centre lines of their streets and shrunk to the land inside the pavements.
 */
#include "content/art/buildings.h"
#include "content/art/landmarks.h"
#include "content/art/plants.h"
#include "content/art/street_furniture.h"
#include "content/worlds/harbour/harbour_sites.h"
#include "content/worlds/plots.h"

namespace content::harbour {
namespace {

using namespace palette;

constexpr float verge = street_width / 2 + pavement_width;

/// The land between the pavements of a block.
constexpr Rect block(float x0, float z0, float x1, float z1) { return grown({x0, z0, x1 - x0, z1 - z0}, -verge); }

void build_forecourt(SceneryBuilder& builder, const Place& pump) {
  for (const Model& part : {fuel_pump(), pump_canopy()}) builder.place(part, pump.moved({3.3f, asphalt_level, 0}, -90));
  // Holds 16 by 12 m on the pump's -z side, so that the shop rows leave it open.
  builder.claim(grown({pump.position.x - 8, pump.position.z - 12, 16, 12}, 0));
}

void build_harbour_office(SceneryBuilder& builder) {
  Model office;
  office.add(building({.width = 12, .depth = 5.5f, .floors = 2, .wall = white, .roof = Roof::hipped, .roofing = navy},
                      builder.random));
  office.add(door({1.4f, 2.4f}, navy));
  office.signboard(U"HARBOUR OFFICE", {0, 3.5f, 0.05f}, {7, 0.9f}, navy, white);
  builder.erect(office, site::harbour_office);
}

/// A name board at the kerb for each place beside a street; those out on the piers and in the yards have their own.
void sign_places(SceneryBuilder& builder) {
  for (const Place& place : plan().stops) {
    const RoadGraph::Nearest road = plan().roads.nearest(place.position);
    if (road.distance > 4) continue;
    // From the stop to the kerb, plus 1.4 m: on an 8 m road, a stop 2 m from the middle gives 4 -
    // 2 + 1.4 = 3.4.
    const float to_side = plan().roads.roads()[size_t(road.road)].width / 2 - road.distance + 1.4f;
    const Pose post = place.moved({to_side, pavement_level, 2.5f}, -90);
    if (builder.is_free({post.position.x, post.position.z}, 0.4f))
      builder.place(signpost(in_capitals(place.name), {3.6f, 0.6f}, navy, 2.4f), post);
  }
}

}  // namespace

void build_town(SceneryBuilder& builder) {
  build_forecourt(builder, quay_pump);
  build_harbour_office(builder);
  sign_places(builder);

  ShopRows shops(builder);
  shops.line(block(-200, -90, -150, -6));
  shops.line(block(-150, -90, -50, -6));
  const auto [north_of_fish, south_of_fish, east_of_fish, west_of_fish] = frontages_of(block(50, -190, 150, -90));
  // Shops take just this edge; the homes below get the other three, and any stretch left here that
  // is long enough.
  shops.line(north_of_fish, front_wall | left_wall | right_wall);
  for (const Rect land : {block(-200, -190, -150, -90), block(-150, -190, -50, -90), block(50, -190, 150, -90)})
    line_with_homes(builder, land);
  lay_yard(builder, {-41.5f, -81.5f, 83, 40});
  // Running west keeps the yard on the right, so the bays reach 5.5 m into it; 80 m at 3 m each
  // gives 27 lines, for 26 bays.
  paint_bays(builder, {{40, -81.5f}, {-40, -81.5f}}, {3, 5.5f});

  constexpr TreeKind garden_trees[] = {TreeKind::round, TreeKind::blossom, TreeKind::autumn, TreeKind::poplar};
  builder.plant({-200, -190, 350, 184}, 10, garden_trees);
  const Model flags = bunting(2 * verge - 0.2f);
  for (const float x : {-175.f, -100.f, -20.f}) builder.place(flags, {x, -6}, east);
  furnish_streets(builder, plan());
}

}  // namespace content::harbour
