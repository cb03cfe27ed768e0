/*
 * Builds the five working yards along the south of the farm: quarry, building site, depot, timber
 * yard and crane yard. Each starts with the same paved, fenced and signed ground, and then gets
 * its own models, placed by fixed coordinates or relative to the named places where machines work.
 * Heaps, cranes and stacks claim ground around them to keep later scenery away. Thin surfaces such
 * as ruts and painted lines are stacked by small height steps above the yard. Sizes and angles
 * vary through the builder's shared random generator, so the order of draws affects the result.
 */
#include "content/art/farmyard.h"
#include "content/art/plants.h"
#include "content/art/street_furniture.h"
#include "content/art/work_yards.h"
#include "content/worlds/farm/farm_sites.h"
#include "content/worlds/plots.h"

namespace content::farm {
namespace {

using namespace palette;

constexpr Color gravel = blend(sand, rock, 0.5f), dirt = blend(soil, sand, 0.3f);
constexpr float yard_level = 0.03f + verge_level;

/// A pair of wheel ruts worn straight across a yard, `gauge` apart.
struct Rut {
  // The line midway between the two wheels, in map coordinates where y is the world's z. It must
  // run along x or z.
  Vec2 from, to;
  float gauge;
};

// Ruts that cross share one height and one shade, so the crossings do not stand out. Keep the ends
// inside building_site_ground, as nothing clips them.
constexpr Rut building_site_ruts[] = {{{34, -141}, {116, -141}, 2},
                                      {{34, -163}, {96, -163}, 2.4f},
                                      {{58, -186}, {58, -134}, 2},
                                      {{88, -182}, {88, -136}, 2.4f},
                                      {{108, -180}, {108, -146}, 1.8f}};
// The quarry's, worn by the trucks that come to tip by its gate.
constexpr Rut quarry_ruts[] = {
    {{-186, -136}, {-112, -136}, 2.4f}, {{-158, -180}, {-158, -134}, 2}, {{-134, -176}, {-134, -134}, 2.4f}};

/// The machines' wheels wear ruts into a yard's ground, a shade darker than it.
void lay_ruts(SceneryBuilder& builder, const Rut& rut, Color ground) {
  // The longer extent decides which way the wheels are set apart. A slanting rut would not be
  // drawn as a slope: its whole bounding box would be paved.
  const bool along_x = std::abs(rut.to.x - rut.from.x) > std::abs(rut.to.y - rut.from.y);
  const Vec2 apart = along_x ? Vec2{0, rut.gauge / 2} : Vec2{rut.gauge / 2, 0};
  for (const Vec2 side : {-apart, apart}) {
    // Taking min and max lets a rut be given from either end. The 0.3 margin makes each strip 0.6
    // wide and a little longer than its line: from (34, -141) to (116, -141) with gauge 2, one
    // strip covers x 33.7 to 116.3 and z -140.3 to -139.7.
    const Vec2 low = glm::min(rut.from, rut.to) + side - Vec2{0.3f},
               high = glm::max(rut.from, rut.to) + side + Vec2{0.3f};
    builder.pave({low.x, low.y, high.x - low.x, high.y - low.y}, yard_level + 0.005f, ground.shaded(0.82f));
  }
}

/// Level ground with a fence along its back, and its sign at the gate.
void lay_works_yard(SceneryBuilder& builder, Rect yard, Color ground, std::u32string_view name, Color sign) {
  builder.pave(yard, yard_level, ground);
  // The back is the edge with the lowest z; the front, towards the lane at z = -120, stays open.
  builder.run(yard.min(), {yard.max().x, yard.y}, [](float length) { return rail_fence(length, orange); });
  for (const float x : {yard.x, yard.max().x}) {
    // The side fences stop 8 m short of the front, and the sign stands within that gap. In the
    // quarry they end at z = -138 and the sign is at z = -133.
    builder.run({x, yard.y}, {x, yard.max().y - 8}, [](float length) { return rail_fence(length, orange); });
  }
  builder.place(signpost(name, {4.4f, 0.9f}, sign.shaded(0.75f), 3), {yard.x + 3, yard.max().y - 3}, north);
}

void build_quarry(SceneryBuilder& builder) {
  Random& random = builder.random;
  lay_works_yard(builder, quarry_yard, gravel, U"QUARRY", orange);
  for (const Rut& rut : quarry_ruts) lay_ruts(builder, rut, gravel);
  // The face: a cliff of broken rock along the back of the yard, in two benches.
  for (float x = quarry_yard.x + 2; x < quarry_yard.max().x - 2; x += 4.5f) {
    // Between 3.5 and 10.5 m: the sine gives a slow rise and fall along the cliff, the random part
    // breaks it up. The parts below scale with it.
    const float height = 6 + 2.5f * std::sin(x * 0.3f) + random.between(0, 2);
    Model rock_face;
    const Color stone = blend(rock, sand, random.between(0.1f, 0.35f));
    rock_face.body.ball({0, height * 0.35f, -1.5f}, {3.4f, height * 0.5f, 3}, stone, 6, MeshKit::Surface::faceted);
    rock_face.body.ball({random.between(-1, 1), height * 0.85f, -3.2f}, {2.8f, height * 0.35f, 2.4f},
                        stone.shaded(0.9f), 5, MeshKit::Surface::faceted);
    // At 4.6 wide and set 4.5 apart, the footings overlap their neighbours by 0.1, as do the
    // obstacles.
    rock_face.body.box({0, 0.2f, 0.6f}, {4.6f, 0.6f, 1.6f}, blend(sand, rock, 0.6f));
    rock_face.obstruct(-y_axis * 0.5f, {4.6f, height, 3.6f});
    builder.place(rock_face, Pose{builder.on_land({x, quarry_yard.y + 2.2f}), random.between(-8, 8)});
  }
  // Reaches z = -184.5, where the claim of the heap at (-140, -182) begins.
  builder.claim({quarry_yard.x, quarry_yard.y, quarry_yard.width, 4.5f});
  for (const Vec2 spot : {Vec2{-182, -178}, Vec2{-140, -182}, Vec2{-176, -150}}) {
    builder.place(rock_heap(random.between(1.6f, 2.2f), random), spot, random.between(0, 360));
    // A rect of no size grown by 2.5 becomes a 5 m square centred on the spot.
    builder.claim(grown({spot.x, spot.y, 0, 0}, 2.5f));
  }
  builder.place(gravel_heap(5, gravel.shaded(0.9f)), {-186, -140});
  builder.claim({-191, -145, 10, 10});
  // Nine metres ahead of the place, which faces east: (-113, -170), 3 m inside the yard's edge.
  // The hopper and its claim follow if the place moves.
  const Pose hopper_at = rock_hopper.moved(z_axis * 9.f);
  builder.place(hopper(), hopper_at);
  builder.claim(grown({hopper_at.position.x, hopper_at.position.z, 0, 0}, 2.5f));
  builder.erect(site_cabin(yellow), {-182, -156}, east);
}

/// What lies about a building site between the machines' work: bricks, pipes, sand, a mixer and the loos.
void build_site_clutter(SceneryBuilder& builder) {
  Model bricks;
  // The stacks start at 0.05, below the pallet's top at 0.12, so no gap shows under them.
  for (const float x : {-0.6f, 0.6f}) bricks.body.box({x, 0.45f, 0}, {1.1f, 0.8f, 1.1f}, brick, 0.04f);
  bricks.body.block(Vec3{0}, {2.5f, 0.12f, 1.2f}, wood);
  bricks.obstruct(Vec3{0}, {2.5f, 0.9f, 1.2f});
  for (const Vec2 spot : {Vec2{38, -182}, Vec2{42, -185}, Vec2{120, -160}}) builder.place(bricks, spot, 90);
  Model pipes;
  for (int i = 0; i < 5; ++i) {
    // Three pipes below and two above in the hollows: i = 3 gives x = -0.62 + 0.31 = -0.31.
    // Centres in the two rows are about 0.61 apart, just over two radii of 0.3, so the pipes do
    // not cut into each other.
    const float x = float(i % 3) * 0.62f - 0.62f + (i > 2 ? 0.31f : 0), y = i > 2 ? 0.85f : 0.32f;
    pipes.body.rod({x, y, -3}, {x, y, 3}, 0.3f, steel.shaded(0.9f), 8);
    // Dark discs, 0.01 proud of one end, make the solid rods look hollow.
    pipes.trim.rod({x, y, 3}, {x, y, 3.01f}, 0.22f, charcoal, 8);
  }
  pipes.obstruct(Vec3{0}, {2, 1.2f, 6});
  builder.place(pipes, {64, -185}, 90);
  builder.place(gravel_heap(3, blend(yellow, sand, 0.6f)), {116, -184});
  Model mixer;
  mixer.body.block(Vec3{0}, {1.2f, 0.5f, 1.8f}, charcoal);
  {
    // The braces limit the tilt to the drum, so the wheels below stay upright. The profile is 1.4
    // long and starts at -0.7, which centres it on the pivot.
    const auto drum = mixer.body.at({0, 1.2f, 0}, {60, 0, 0});
    mixer.body.lathe(-y_axis * 0.7f, {{0.35f, 0}, {0.65f, 0.5f}, {0.65f, 0.9f}, {0.3f, 1.4f}}, orange, 8);
  }
  for (const float x : {-0.7f, 0.7f}) mixer.body.rod({x, 0.3f, -0.5f}, {x, 0.3f, -0.5f - 0.01f}, 0.3f, charcoal, 8);
  mixer.obstruct(Vec3{0}, {1.4f, 1.8f, 2});
  builder.place(mixer, {92, -152}, 200);
  Model loo;
  loo.solid_block(Vec3{0}, {1.2f, 2.3f, 1.2f}, blue);
  loo.body.box({0, 2.38f, 0}, {1.3f, 0.16f, 1.3f}, white);
  // The door stands 0.01 in front of the wall at 0.6, so the two faces do not fight.
  loo.trim.plate({0, 1.1f, 0.61f}, {0.8f, 1.9f}, blue.shaded(0.8f));
  for (const float z : {-171.f, -173.5f}) builder.place(loo, {33, z}, east);
  Model hoarding;
  hoarding.solid_block(Vec3{0}, {12, 2.2f, 0.2f}, white);
  hoarding.write(U"NEW HOMES SOON", {0, 1.2f, 0.12f}, 0.8f, 11, orange.shaded(0.85f));
  builder.place(hoarding, {106, -189.5f}, north);
}

void build_building_site(SceneryBuilder& builder) {
  Random& random = builder.random;
  const Rect ground = building_site_ground;
  lay_works_yard(builder, ground, dirt, U"BUILDING SITE", yellow);
  for (const Rut& rut : building_site_ruts) lay_ruts(builder, rut, dirt);
  // The pit is dark, churned earth; the dump spot is ringed with cones.
  builder.pave(footprint(dig_pit.moved(z_axis * 8.f), {14, 14}), yard_level + 0.01f, soil.shaded(0.7f));
  // The ring has radius 7 about a point 6 m ahead of the place, so it runs from 1 m behind the
  // place to 13 m ahead.
  for (int i = 0; i < 8; ++i) {
    const float angle = float(i) * pi / 4;
    builder.place(traffic_cone(), on_map(dump_spot.point({7 * std::sin(angle), 0, 6 + 7 * std::cos(angle)})));
  }
  builder.pave(footprint(dump_spot.moved(z_axis * 12.f), {12, 12}), yard_level + 0.01f, gravel);
  builder.place(gravel_heap(3.5f, dirt.shaded(0.85f)), on_map(dump_spot.point({0, 0, 10})));
  // A house going up, in its scaffold, at the back.
  Model shell;
  // The walls run from z = 0 back to -8, with the scaffold 0.4 outside them. Erected at z = -181,
  // the back wall comes to -189, 1 m inside the yard's edge.
  shell.solid_block({0, 0, -4}, {12, 3.2f, 8}, brick);
  for (const float x : {-6.4f, 6.4f}) {
    for (const float z : {-8.4f, 0.4f}) shell.body.rod({x, 0, z}, {x, 6.5f, z}, 0.07f, steel, 4);
  }
  for (const float y : {2.f, 4.5f}) {
    shell.close.box({0, y, 0.4f}, {12.8f, 0.12f, 0.9f}, wood);
    shell.close.box({0, y, -8.4f}, {12.8f, 0.12f, 0.9f}, wood);
  }
  builder.erect(shell, {80, -181}, north);
  builder.place(tower_crane_mast(yellow), site::building_crane);
  builder.claim(grown({site::building_crane.position.x, site::building_crane.position.z, 0, 0}, 2));
  builder.erect(site_cabin(blue), {36, -150}, east);
  builder.erect(site_cabin(white), {36, -158}, east);
  for (const Vec2 spot : {Vec2{113, -133}, Vec2{40, -138}})
    builder.place(timber_stack(5), spot, 90 + random.between(-5, 5));
  build_site_clutter(builder);
}

void build_depot(SceneryBuilder& builder) {
  Random& random = builder.random;
  lay_works_yard(builder, depot_ground, asphalt.shaded(1.15f), U"MACHINE DEPOT", orange);
  builder.erect(workshop({34, 14}, {U"MACHINE DEPOT", orange}, blend(yellow, cream, 0.5f), random),
                {depot_ground.centre().x, depot_ground.y + 15}, north);
  // Seven lines from x = 146 to 182 mark six bays, each 6 m wide and 12 m long.
  for (float x = depot_ground.x + 6; x < depot_ground.max().x - 5; x += 6)
    paint_line(builder, {x, yard_level + 0.02f, -170}, {x, yard_level + 0.02f, -158}, 0.16f, yellow);
}

void build_timber_and_crane_yards(SceneryBuilder& builder) {
  Random& random = builder.random;
  lay_works_yard(builder, timber_yard_ground, dirt, U"TIMBER YARD", green);
  builder.erect(workshop({26, 12}, {U"SAWMILL", green}, wood, random), {-66, -178}, north);
  // Two stacks on either side leave the middle open around x = -66, where the timber yard's place
  // is.
  for (const float x : {-86.f, -80.f, -52.f, -46.f}) {
    builder.place(timber_stack(8), {x, -158}, 0);
    builder.claim({x - 1.4f, -162, 2.8f, 8});
  }
  lay_works_yard(builder, crane_yard_ground, gravel, U"CRANE YARD", blue);
  builder.place(tower_crane_mast(red), site::crane);
  builder.claim(grown({site::crane.position.x, site::crane.position.z, 0, 0}, 2));
  // Sixteen metres either side of the crane at x = -12. The sign of x picks the colour, and the
  // claim leaves 1 m free at both ends.
  for (const float x : {-28.f, 4.f}) {
    Model container;
    container.solid_block(Vec3{0}, {2.5f, 2.6f, 6}, x < 0 ? blue : red);
    for (float z = -2.6f; z < 3; z += 0.65f) container.trim.plate({1.26f, 1.3f, z}, {0.1f, 2.3f}, colors::white);
    builder.place(container, {x, -180}, 0);
    builder.claim({x - 1.5f, -184, 3, 8});
  }
}

}  // namespace

// The yards' grounds do not overlap, so swapping these calls mainly changes the random draws.
void build_works(SceneryBuilder& builder) {
  build_quarry(builder);
  build_building_site(builder);
  build_depot(builder);
  build_timber_and_crane_yards(builder);
}

}  // namespace content::farm
