/*
 * Shapes the ground round the town and puts up the scenery of its park, promenade and countryside.
 * land_height gives the level of any point, and land_color is the paint that build_countryside
 * hands to the land mesh. The three build steps share one SceneryBuilder, adding meshes and solids
 * to it and claiming the ground they use, so their order decides what is still free for a later
 * step. Rides, windmill and lighthouse get only their fixed parts here; add_moving_props adds the
 * moving parts and the beacon at the same site poses.
 */
#include "content/art/amusements.h"
#include "content/art/street_furniture.h"
#include "content/worlds/plots.h"
#include "content/worlds/town/town_sites.h"

namespace content::town {
namespace {

using namespace palette;

/// The promenade's railing; south of it the beach slopes into the lake.
constexpr float shore = -203;
/// Where the woods become too thick to pass.
constexpr float forest_x = 238, forest_z = 240;

float rolling(Vec2 point) {
  return std::sin(point.x * 0.021f + 1) * std::cos(point.y * 0.026f) +
         0.5f * std::sin(point.x * 0.053f + point.y * 0.041f);
}

Color land_color(Vec3 point) {
  // The exact comparison works because land_height returns verge_level itself wherever the ground
  // is flat; only ground that has left that level turns to sand.
  if (point.z < -200 && point.y < 1 && point.y != verge_level) return sand;
  const Color meadow = blend(grass, blend(grass, sand, 0.25f), clamp01(rolling(on_map(point) * 2.f)));
  return blend(meadow, leaf, fraction_between(0, 30, point.y) * 0.7f);
}

void build_pond(SceneryBuilder& builder) {
  constexpr int sides = 22;
  // Gives corner i of the outline, pushed outwards by `out`. The ellipse of 16 by 28 swells by 7
  // per cent three times round, and i equal to `sides` comes back to corner 0, which closes the
  // ring.
  const auto bank = [](int i, float out) {
    const float angle = 2 * pi * float(i) / sides;
    const Vec2 radii = Vec2{16, 28} * (1 + 0.07f * std::sin(3 * angle)) + out;
    return Vec3{site::pond_centre.x + radii.x * std::sin(angle), 0, site::pond_centre.y + radii.y * std::cos(angle)};
  };
  const Vec3 centre{site::pond_centre.x, 0, site::pond_centre.y}, rim = y_axis * 0.35f;
  for (int i = 0; i < sides; ++i) {
    const Vec3 a = bank(i, 0), b = bank(i + 1, 0);
    builder.water.face({centre, a, b}, glossy(water));
    Model& chunk = builder.chunk_at(a);
    chunk.body.face({a, bank(i, 0.5f) + rim, bank(i + 1, 0.5f) + rim, b}, rock);
    chunk.body.face({bank(i, 0.5f) + rim, bank(i, 2) - rim / 3.f, bank(i + 1, 2) - rim / 3.f, bank(i + 1, 0.5f) + rim},
                    sand);
    chunk.solids.push_back({(a + b) / 2.f + y_axis * 0.75f, {1, 1.5f, glm::distance(a, b)}, look_rotation(b - a)});
    chunk.close.ball(bank(i, 0.6f), Vec3{1, 0.7f, 1} * builder.random.between(0.6f, 1.3f), rock, 5,
                     MeshKit::Surface::faceted);
    if (i % 2) builder.place(bush(), on_map((a + b) / 2.f + glm::normalize(a - centre) * 1.5f), float(i) * 40);
    chunk.trim.lathe(glm::mix(a, centre, builder.random.between(0.1f, 0.3f)) + y_axis * 0.03f, {{0.6f, 0}, {0, 0}},
                     leaf, 6);
  }
  builder.claim({centre.x - 18, centre.z - 30, 36, 60});
}

void furnish_footpaths(SceneryBuilder& builder) {
  for (const RoadGraph::Road& path : builder.roads.roads()) {
    if (path.kind != RoadGraph::Kind::footpath) continue;
    const Vec3 from = builder.roads.junctions()[size_t(path.from)], to = builder.roads.junctions()[size_t(path.to)];
    const Pose middle{builder.on_land(on_map(from + to) / 2.f), heading_of(to - from)};
    const float aside = path.width / 2 + 1.2f;
    builder.place(lantern(), middle.moved({aside, 0, 2}));
    builder.place(bench(), middle.moved({aside, 0, -0.5f}, -90));
    builder.place(flower_bed(5, builder.random), middle.moved({-aside, 0, 0}, 90));
  }
}

/// Round ground for a ride to stand on.
void lay_ring(SceneryBuilder& builder, const Pose& site, float radius, Color color) {
  builder.ground_at(site.position).lathe(site.position + y_axis * 0.04f, {{radius, 0}, {0, 0}}, color, 16);
  // The claim is a square round the disc: a radius of 8 takes 16 by 16, corners included.
  builder.claim(grown({site.position.x, site.position.z, 0, 0}, radius));
}

}  // namespace

float land_height(Vec2 point) {
  // Distance outside the level rectangle, negative within it, where smoothstep yields 0 and the
  // height stays exactly verge_level. At (290, 0), 50 beyond the edge, the hill has half its
  // height: 15 plus 6.5 times rolling.
  const float hills = std::max({std::abs(point.x) - 240, point.y - 240, -point.y - 360});
  // Distance in from the nearest lake edge, positive only inside the lake. The bed falls 1 in 10
  // to at most 3 below the verge, so 10 in from the shore it is 1 lower. It is tested before the
  // hills, which overlap it beyond x = 240.
  const float lake = std::min({-200 - point.y, 270 - std::abs(point.x), point.y + 360});
  if (lake > 0) return verge_level - std::min(lake * 0.1f, 3.f);
  return verge_level + glm::smoothstep(0.f, 100.f, hills) * (30 + 13 * rolling(point));
}

void build_park(SceneryBuilder& builder) {
  build_pond(builder);
  furnish_footpaths(builder);
  lay_ring(builder, site::carousel, 8, blend(peach, sand, 0.5f));
  Model ride;
  // Two square boxes, one turned by 45 degrees, approximate the round ride. The carousel mesh
  // comes from add_rides, so these solids stay still while it turns.
  for (const float heading : {0.f, 45.f})
    ride.solids.push_back({y_axis * 2.f, {8, 4, 8}, from_euler(y_axis * heading)});
  ride.lamps.push_back({y_axis * 3.f, 13, 0, lamplight});
  builder.place(ride, site::carousel);
  lay_ring(builder, site::swings, 8.5f, sand);
  builder.place(swing_frame(), site::swings);
  builder.place(slide(), site::swings.moved({4.5f, 0, -3}));

  // A low hedge all round, open at the gates.
  for (const Frontage& side : frontages_of(grown({-200, -90, 100, 180}, -9.3f))) {
    // Leaves 8 open in the middle of each side, where the plan's footpaths enter. On a side 81.4
    // long the hedge runs from 2 to 36.7 and from 44.7 to 79.4.
    for (const auto& [from, to] : {std::pair{2.f, side.length() / 2 - 4}, {side.length() / 2 + 4, side.length() - 2}}) {
      builder.run(on_map(side.pose(from).position), on_map(side.pose(to).position),
                  [](float length) { return hedge(length, 0.9f); });
    }
    Model gate;
    for (const float side_of_path : {-1.f, 1.f}) {
      // A pillar 0.9 wide at 3.6 spans 3.15 to 4.05, so it covers the hedge's end at 4 and leaves
      // 6.3 clear for the path.
      const Vec3 pillar = x_axis * side_of_path * 3.6f;
      gate.solid_block(pillar, {0.9f, 2.4f, 0.9f}, brick);
      gate.close.ball(pillar + y_axis * 2.75f, Vec3{0.42f}, glowing(cream), 6);
      gate.signboard(U"PARK", {side_of_path * 5.8f, 1.35f, 0.3f}, {3.4f, 1.1f}, dark_leaf, cream);
    }
    builder.place(gate, side.pose(side.length() / 2).moved(y_axis * verge_level));
  }
}

void build_lakeside(SceneryBuilder& builder) {
  constexpr float promenade_end = 180;
  for (float x = -promenade_end; x < promenade_end; x += 20) {
    builder.pave({x, shore - 0.5f, 20, -188.5f - shore + 0.5f}, 0, blend(sand, pavement, 0.5f), 3.3f);
    // Skips x = -20 and x = 0, but only after paving them: the big wheel stands on that stretch.
    if (std::abs(x + 10) < 20) continue;
    builder.place(lantern(), {{x, 0, shore + 1}});
    builder.place(bench(), {{x + 5, 0, shore + 2.5f}, south});
    builder.place(tree(TreeKind::poplar), {{x + 14, 0, -192}, x});
    builder.place(flower_bed(4, builder.random), {{x + 14, 0, -192}});
    builder.place(parasol_table(int(x) % 40 ? red : teal), {{x + 11, 0, shore + 4}});
  }
  builder.claim({-promenade_end, shore, 2 * promenade_end, 15});
  builder.claim({-280, -365, 560, 365 + shore});
  // The southern side of the barrier that the hedges in build_countryside complete; both use the
  // same two corners, so move them together.
  builder.run({-forest_x, shore}, {forest_x, shore}, [](float length) {
    Model fence;
    fence.add(railing(length, white), y_axis * 0.3f);
    fence.body.block(-y_axis * 0.5f, {length, 1.1f, 0.6f}, pavement);
    return fence;
  });
  builder.place(big_wheel_frame(), site::big_wheel);
  builder.place(lighthouse(), Pose{flat(site::lighthouse.position) + y_axis * lake_level});
  for (float x = -280; x < 280; x += 40) {
    for (float z = -360; z < -200; z += 40) builder.water.tile({x + 20, lake_level, z + 20}, Vec2{40}, glossy(water));
  }
}

void build_countryside(SceneryBuilder& builder) {
  builder.erect(windmill_tower(), site::windmill);
  // Has to come before the planting below, which would otherwise find the flower beds' ground
  // free.
  builder.claim({-14, 188, 28, 40});
  for (float x = -12; x < 13; x += 3) builder.place(flower_bed(26, builder.random), {x, 207}, east);

  const Vec2 corners[] = {{-forest_x, shore}, {-forest_x, forest_z}, {forest_x, forest_z}, {forest_x, shore}};
  for (int i = 0; i < 3; ++i) builder.run(corners[i], corners[i + 1], [](float length) { return hedge(length, 2.4f); });

  constexpr TreeKind woods[] = {TreeKind::fir, TreeKind::fir, TreeKind::fir, TreeKind::round, TreeKind::poplar};
  for (const Rect edge : {Rect{-252, -204, 52, 456}, Rect{200, -204, 52, 456}, Rect{-200, 180, 400, 72}}) {
    builder.plant(edge, 13, woods, 1.35f);
  }
  // The far hills have only the coarse trees, wherever one stands.
  for (int i = 0; i < 1500; ++i) {
    const Vec3 spot = builder.on_land({builder.random.between(-340, 340), builder.random.between(-420, 340)});
    if (spot.y < 1 || rolling(on_map(spot) * 1.7f) < -0.4f) continue;
    MeshKit& kit = builder.ground_at(spot);
    // `frame` must stay alive until the append, which takes its place, turn and size from it.
    // Starting 1 below the surface keeps the foot of the trunk buried on a slope.
    const auto frame = kit.at(spot - y_axis, y_axis * spot.x, Vec3{builder.random.between(1.6f, 2.4f)});
    kit.append(tree(TreeKind::fir).distant.unfinished());
  }
  builder.lay_land({-380, -460, 760, 840}, 20, land_color);
}

}  // namespace content::town
