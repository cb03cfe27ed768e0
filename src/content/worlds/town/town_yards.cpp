/*
 * Lays the town's asphalt yards and fills them with bays, buses, parked cars, workshops, hedges
 * and signs. build_yards puts down the shared yards first, then furnishes the depot and the works,
 * then the remaining car parks and two forecourt shops. The workshops, shops and parked cars draw
 * on the one generator in the builder, so adding, removing or reordering a draw can change the
 * look of whatever is built after it.
 */
#include "content/art/street_furniture.h"
#include "content/worlds/plots.h"
#include "content/worlds/town/town_sites.h"

namespace content::town {
namespace {

using namespace palette;

// x is the width along the row, y the depth away from it.
constexpr Vec2 car_bay{3.1f, 5.6f};

Model low_hedge(float length) { return hedge(length); }

/// Bays with most of their cars at home, on asphalt of their own.
void park_cars(SceneryBuilder& builder, const Frontage& row) {
  lay_yard(builder, footprint(row.pose(row.length() / 2), {row.length(), car_bay.y}));
  paint_bays(builder, row, car_bay);
  // Starts at the middle of the first bay and stops once a middle would lie within a metre of the
  // row's end. A row of 9.5 metres gets cars at 1.55, 4.65 and 7.75.
  for (float along = car_bay.x / 2; along < row.length() - 1; along += car_bay.x) {
    if (builder.random.one_in(3)) continue;
    builder.place(parked(VehicleChoice::car(builder.random.range(0, 40))),
                  row.pose(along, car_bay.y / 2).moved(y_axis * asphalt_level));
  }
}

void build_depot(SceneryBuilder& builder) {
  Random& random = builder.random;
  builder.erect(workshop({44, 16}, {U"BUS DEPOT", teal}, brick, random), {-72.3f, -142}, east);
  builder.erect(workshop({18, 10}, {U"BUS WASH", blue}, powder, random), {-21.7f, -159}, west);
  builder.erect(shop({13, 10}, {U"TICKETS", teal}, front_wall | back_wall | right_wall, random), {-21.7f, -108}, west);
  builder.place(signpost(U"BUS DEPOT", {4, 1.1f}, teal.shaded(0.7f)), {-74, -100.5f});

  lay_yard(builder, {-22, -147, 12, 28});
  paint_bays(builder, {{-22, -146}, {-22, -120}}, {5.2f, 11.5f});
  // Stands count back from the row's end at z -120, and 2.6, half a bay, leads to the first middle
  // at -122.6. Stand 3 is at -138.2; stand 2 stays empty.
  for (const auto& [stand, livery] : {std::pair{0, red}, {1, yellow}, {3, green}})
    builder.place(parked({VehicleKind::bus, livery, stand + 1}),
                  {{-16, asphalt_level, -122.6f - 5.2f * float(stand)}, west});
  builder.run({-9.4f, -148}, {-9.4f, -118}, low_hedge);
  for (const float z : {-118.f, -148.5f}) builder.place(street_lamp(), {-21.5f, z}, west);

  // A little above the asphalt, as surfaces in one plane would flicker.
  const float paint = asphalt_level + 0.02f;
  for (const float x : {-56.2f, -43.8f}) paint_line(builder, {x, paint, -169}, {x, paint, -119}, 0.2f, yellow);
  // Dashes of 3 metres with gaps of 3, midway between the yellow lines.
  for (float z = -168; z < -102; z += 6) paint_line(builder, {-50, paint, z}, {-50, paint, z + 3}, 0.2f, white);
  paint_bays(builder, {{-60, -121}, {-60, -163}}, {7, 12});
  paint_bays(builder, {{-40, -146}, {-40, -120}}, {5.2f, 12});
}

void build_works(SceneryBuilder& builder) {
  Random& random = builder.random;
  // This row and the next run in opposite directions, which puts their bays on opposite sides,
  // each backing onto an apron. Swapping the ends of one would turn its bays into the lane.
  paint_bays(builder, {{78, -126}, {22, -126}}, car_bay);
  paint_bays(builder, {{22, -144}, {78, -144}}, car_bay);
  builder.erect(workshop({28, 15}, {U"TIMBER YARD", orange}, blend(wood, sand, 0.5f), random), {25, -102}, north);
  builder.erect(workshop({32, 15}, {U"MOTOR WORKS", red}, powder, random), {61, -102}, north);
  builder.erect(workshop({36, 15}, {U"TOY FACTORY", purple}, brick, random), {30, -168}, south);
  builder.erect(workshop({30, 15}, {U"BOAT BUILDER", blue}, mint, random), {70, -168}, south);
  for (const Rect apron : {Rect{8.5f, -120, 83, 21.5f}, Rect{8.5f, -171.5f, 83, 21.5f}}) {
    builder.pave(apron, asphalt_level, blend(pavement, asphalt, 0.3f));
    builder.claim(apron);
  }
  park_cars(builder, {{80, -130}, {80, -120.5f}});
  park_cars(builder, {{80, -149.5f}, {80, -140}});
  park_cars(builder, {{20, -140}, {20, -149.5f}});
  for (const Vec2 point : {Vec2{42, -110}, Vec2{81, -114}, Vec2{51.5f, -160}, Vec2{88, -158}})
    builder.place(crates(), point, east);
  Model chimney;
  // Pairs of radius and height: the shaft tapers up to 22 metres, a wider lip runs on to 23, and
  // the last point, at radius 0, closes the top.
  chimney.body.lathe(Vec3{0}, {{1.9f, 0}, {1.2f, 22}, {1.5f, 22}, {1.5f, 23}, {0, 23}}, brick);
  chimney.obstruct(Vec3{0}, {3.2f, 22, 3.2f});
  builder.erect(chimney, site::works_chimney);
}

}  // namespace

void build_yards(SceneryBuilder& builder) {
  for (const Rect yard : {depot_yard, works_car_park, museum_car_park, station_forecourt, elm_forecourt})
    lay_yard(builder, yard);
  build_depot(builder);
  build_works(builder);

  paint_bays(builder, {{162, 33.5f}, {112, 33.5f}}, car_bay);
  paint_bays(builder, {{112, 14.5f}, {146, 14.5f}}, car_bay);
  park_cars(builder, {{164.5f, 39.5f}, {142, 39.5f}});
  // Stops a metre short of the parked row, which starts at x 142 and would otherwise have the
  // hedge running through it.
  builder.run({110, 40.2f}, {141, 40.2f}, low_hedge);
  builder.run({165.2f, 9.5f}, {165.2f, 45}, low_hedge);
  for (const Vec2 point : {Vec2{108.2f, 33}, Vec2{9, -142}, Vec2{91, -128}})
    builder.place(signpost(sign_icon::parking, Vec2{1.1f}, blue), point);

  builder.erect(shop({14, 9}, {U"FUEL & SNACKS", red}, front_wall | right_wall, builder.random), {144.5f, -68}, west);
  builder.erect(shop({12, 9}, {U"GARAGE", red}, front_wall | right_wall, builder.random), {-141.5f, 112}, east);
}

}  // namespace content::town
