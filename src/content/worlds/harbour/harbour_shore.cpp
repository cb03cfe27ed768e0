/*
 * Shapes the harbour's ground and fills its shore: sea surface, quay walls, slipways, piers,
 * beach, islands, headland and the woods around the town. land_height() and land_color() describe
 * the terrain at a point, and the build functions put models and meshes into the SceneryBuilder
 * they are given. Models are made in their own frame first and then placed by a pose. Much of the
 * scenery draws from the builder's one random source, so changing the order or number of draws
 * changes what comes after. Ground is claimed to keep plants off it, which makes claims matter
 * before planting.
 */
#include "content/art/amusements.h"
#include "content/art/farmyard.h"
#include "content/art/plants.h"
#include "content/art/street_furniture.h"
#include "content/art/work_yards.h"
#include "content/worlds/harbour/harbour_sites.h"

namespace content::harbour {
namespace {

using namespace palette;

constexpr float sea_bed = -5;
/// The quay wall's face stands on this line; its coping reaches back onto the land.
constexpr float wall_face = quay_edge + 2, wall_depth = 2.5f;
constexpr float ground_facet = 5;
constexpr Color stone = blend(rock, slate, 0.3f), coping = blend(pavement, rock, 0.3f);
constexpr Color planks = wood.shaded(0.95f), sea_sand = blend(sand, rock, 0.25f);

/// The wooded hills that close the south, the west and the east.
float hills(Vec2 point) {
  // Metres beyond x = ±236 or south of z = -214, whichever is more. Inside it is negative and
  // smoothstep gives 0, so the town stays flat; at x = 276 it is 40, which gives half the full
  // height of 19 to 37 m. There is no term for the north, which stays open.
  const float out = std::max({std::abs(point.x) - 236, -point.y - 214});
  return glm::smoothstep(0.f, 80.f, out) * (28 + 9 * std::sin(point.x * 0.05f) * std::cos(point.y * 0.043f));
}

// Works in radii from each island's centre, and the highest island wins. The crown is level out to
// 0.2 radii and slopes down from there; the cap undoes the added 0.4 on top, so an island of
// height 6 reaches 6 and not 6.4.
float island_height(Vec2 point) {
  float height = sea_bed;
  for (const Island& island : islands) {
    const float from = glm::distance(point, island.centre) / island.radius;
    const float top = island.height * (1 - glm::smoothstep(0.2f, 1.f, from)) - 2 * glm::smoothstep(0.8f, 1.4f, from);
    height = std::max(height, std::min(top + 0.4f, island.height));
  }
  return height;
}

Color land_color(Vec3 point) {
  // Tested first, so low ground is sand whatever its place. It is plain sand down to sea level and
  // darkens below: half way at -2.9, fully at -4.4.
  if (point.y < sea_level + 1.2f) return blend(sand, sea_sand, clamp01((sea_level - point.y) / 3));
  const Vec2 spot{point.x, point.z};
  if (spot.x < quay_west && spot.y > -40 && point.y < 1) return sand;
  const bool cliff = headland.contains(spot) && point.y < -0.3f;
  if (cliff) return rock;
  const float wave = 0.5f + 0.5f * std::sin(spot.x * 0.05f + std::cos(spot.y * 0.04f) * 2);
  const Color meadow = blend(grass, blend(grass, yellow, 0.3f), wave * 0.6f);
  // Higher ground darkens from 2 m up to 26 m, by at most 0.8: at 14 m the share is 12 / 24 * 0.8
  // = 0.4.
  return blend(meadow, dark_leaf, clamp01((point.y - 2) / 24) * 0.8f);
}

// Built on the first call and shared from then on by the quay and the piers. The lathe takes pairs
// of radius and height.
const Model& bollard() {
  static const Model model = [] {
    Model bollard;
    bollard.body.lathe(Vec3{0}, {{0.22f, 0}, {0.2f, 0.45f}, {0.3f, 0.55f}, {0.3f, 0.66f}, {0, 0.68f}}, charcoal, 8);
    bollard.obstruct(Vec3{0}, {0.5f, 0.7f, 0.5f});
    return bollard;
  }();
  return model;
}

/// A stretch of quay wall along X, `length` long: dressed stone down to the sea bed, a coping on top, and ladders.
Model quay_wall(float length) {
  Model wall;
  // The wall's face is at z = 0 and its body lies behind it, from the sea bed up to 0, so the pose
  // in line_quay() can name the face line itself.
  wall.solid_block({0, sea_bed, -wall_depth / 2}, {length, -sea_bed, wall_depth}, stone);
  // Two centimetres longer than the wall, so the copings of neighbouring pieces overlap and leave
  // no gap at the joint.
  wall.body.box({0, -0.08f, -wall_depth / 2}, {length + 0.02f, 0.2f, wall_depth + 0.2f}, coping);
  // Weed and wet at the tide line.
  wall.trim.plate({0, sea_level + 0.3f, 0.02f}, {length, 0.6f}, dark_leaf.shaded(0.8f));
  wall.trim.rod({-length / 2 + 1, sea_bed + 1, 0.2f}, {-length / 2 + 1, 0, 0.2f}, 0.05f, steel, 4);
  wall.trim.rod({-length / 2 + 1.5f, sea_bed + 1, 0.2f}, {-length / 2 + 1.5f, 0, 0.2f}, 0.05f, steel, 4);
  return wall;
}

/// Lays the quay wall along the shore, open where the slipways go down, with bollards along its top.
void line_quay(SceneryBuilder& builder, float from, float to) {
  // Level with the quay, whatever the sea bed does below: in pieces short enough to be culled.
  const float pieces = std::ceil((to - from) / 20), length = (to - from) / pieces;
  // One model serves the whole stretch. From -119 to 160 is 279 m, which makes 14 pieces of about
  // 19.9 m, so they fill it exactly without a short one at the end.
  const Model piece = quay_wall(length);
  // Counts in piece middles, 0.5, 1.5 and so on, because a piece is centred on its pose.
  for (float i = 0.5f; i < pieces; ++i) builder.place(piece, Pose{{from + i * length, 0, wall_face}, north});
  // Every 12 m, but not within 3 m of a pier deck, where a bollard would stand in the way onto it.
  // A stretch shorter than 6 m gets none.
  for (float x = from + 4; x < to - 2; x += 12) {
    const bool at_a_pier = std::any_of(std::begin(pier_decks), std::end(pier_decks),
                                       [x](Rect deck) { return x > deck.x - 3 && x < deck.max().x + 3; });
    if (!at_a_pier) builder.place(bollard(), Pose{{x, 0, wall_face - 0.6f}});
  }
}

/// A pier whose head railing leaves `berth` metres open in its middle, if any.
Model pier(Rect deck, float berth = 0) {
  // The head of the pier is at z = 0 and the landward end at -length, with the deck's top at 0.
  Model pier;
  const float length = deck.height, width = deck.width;
  pier.solid_block({0, -0.5f, -length / 2}, {width, 0.5f, length}, planks);
  for (float z = -length + 2; z < -1; z += 6) {
    for (const float x : {-width / 2 + 0.6f, width / 2 - 0.6f}) {
      pier.body.rod({x, sea_bed, z}, {x, -0.5f, z}, 0.3f, wood.shaded(0.6f), 6);
      // Boats and shells meet the piles rather than sailing through them.
      pier.obstruct({x, sea_bed, z}, {0.6f, -0.5f - sea_bed, 0.6f});
    }
    pier.trim.box({0, -0.7f, z}, {width - 0.6f, 0.3f, 0.3f}, wood.shaded(0.6f));
  }
  // Dark strips for the joints between planks, lifted 5 mm so that they don't flicker against the
  // deck.
  for (float z = -length + 1; z < -0.5f; z += 1.6f)
    pier.trim.tile({0, 0.005f, z}, {width, 0.08f}, planks.shaded(0.85f));
  for (const float side : {-1.f, 1.f}) {
    // A metre shorter than the deck and shifted half a metre landward, so it runs from the
    // landward end to a metre short of the head. The obstacle below repeats its place and length.
    pier.add(railing(length - 1, white), {side * (width / 2 - 0.2f), 0, -length / 2 - 0.5f}, 90);
    pier.obstruct({side * (width / 2 - 0.2f), 0, -length / 2 - 0.5f}, {0.3f, 1.1f, length - 1});
    for (float z = -length + 3; z < -4; z += 10) pier.add(bollard(), {side * (width / 2 - 0.9f), 0, z});
  }
  // The head is railed too, but for a berth; the landward end is open to the quay.
  const float head = width - 0.4f;
  if (berth <= 0) {
    pier.add(railing(head, white), {0, 0, -0.2f});
    pier.obstruct({0, 0, -0.2f}, {width, 1.1f, 0.3f});
  } else {
    // For the North Pier the head is 13.6 wide and the berth 5.4, so each part is 4.1 long,
    // centred 4.75 from the middle, and covers 2.7 to 6.8.
    const float part = (head - berth) / 2;
    for (const float side : {-1.f, 1.f}) {
      const Vec3 at{side * (berth + part) / 2, 0, -0.2f};
      pier.add(railing(part, white), at);
      pier.obstruct(at, {part, 1.1f, 0.3f});
    }
  }
  pier.add(lantern(), {width / 2 - 0.8f, 0, -1.2f});
  // Lifebelts on the railings.
  for (const float side : {-1.f, 1.f}) {
    // The lathe is drawn at the origin, so this frame must come first: it sets the belt on the
    // railing and tips its axis across the pier. The profile ends on its first point, which closes
    // the ring.
    const auto ring = pier.trim.at({side * (width / 2 - 0.05f), 0.7f, -length / 2}, {0, 0, 90});
    pier.trim.lathe(Vec3{0}, {{0.38f, -0.06f}, {0.42f, 0}, {0.38f, 0.06f}, {0.3f, 0}, {0.38f, -0.06f}}, orange, 10);
  }
  return pier;
}

/// Concrete ramps from the quay into the sea, between low walls.
void build_slipways(SceneryBuilder& builder) {
  constexpr float drop = slipway_drop, reach = slipway_foot - wall_face;
  // The ramp starts at the back of the quay wall, 12 - 2.5 = 9.5. Changing the wall without the
  // header's slipway_top stops the build here.
  static_assert(slipway_top == wall_face - wall_depth);
  for (const float x : slipway_lanes) {
    // Drawn straight into the chunk's mesh, so the coordinates below are the world's and no pose
    // is applied.
    MeshKit& kit = builder.chunk_at({x, 0, quay_edge}).body;
    const float half = slipway_width / 2;
    kit.face({{x - half, 0, wall_face - wall_depth},
              {x - half, -drop, wall_face + reach},
              {x + half, -drop, wall_face + reach},
              {x + half, 0, wall_face - wall_depth}},
             coping.shaded(0.9f));
    // Raised strips every 2 m across the ramp, each corner 1 cm above the slope. The slope falls
    // 3.4 over 28.5 m, so at z = 12 a strip lies at 0.01 - 3.4 * 2.5 / 28.5 = -0.29.
    for (float z = wall_face; z < wall_face + reach; z += 2)
      kit.face({{x - half, 0.01f - drop * (z - wall_face + wall_depth) / (reach + wall_depth), z},
                {x - half, 0.01f - drop * (z + 0.3f - wall_face + wall_depth) / (reach + wall_depth), z + 0.3f},
                {x + half, 0.01f - drop * (z + 0.3f - wall_face + wall_depth) / (reach + wall_depth), z + 0.3f},
                {x + half, 0.01f - drop * (z - wall_face + wall_depth) / (reach + wall_depth), z}},
               coping.shaded(0.8f));
    for (const float side : {-1.f, 1.f}) {
      const float wx = x + side * (half + 0.3f);
      // Stands from -5.4 to 0.2, a low kerb above the quay, and runs from z = 10 to the ramp's
      // foot at 38. Its inner face meets the ramp's edge.
      kit.box({wx, (sea_bed - 0.2f) / 2, wall_face + reach / 2 - 1}, {0.6f, -sea_bed + 0.6f, reach + 2}, stone);
    }
  }
  builder.pave(slipway_yard, 0.02f, coping);
  builder.place(signpost(U"SLIPWAY", {3, 0.6f}, navy, 2.4f), {slipway_yard.x + 1, slipway_yard.y + 1}, east);
  builder.claim(slipway_yard);
}

void build_beach(SceneryBuilder& builder) {
  // A reference, so these draws advance the builder's own sequence.
  Random& random = builder.random;
  constexpr Color huts[] = {red, blue, yellow, teal, pink, white};
  for (float x = -196; x < -154; x += 5.5f) {
    Model hut;
    // The cast cuts the fraction before the division: offsets 0, 5.5, 11 and 16.5 give 0, 1, 2 and
    // 3, so neighbouring huts differ in colour and the list starts again after six.
    const Color paint = huts[size_t(x + 196) / 5 % std::size(huts)];
    hut.solid_block(Vec3{0}, {3.6f, 2.6f, 3.2f}, paint);
    for (float stripe = -1.4f; stripe < 1.5f; stripe += 0.7f)
      hut.trim.plate({stripe, 1.3f, 0.01f}, {0.3f, 2.5f}, white);
    hut.add(roof(Roof::front_gable, {3.8f, 3.4f}, paint.shaded(0.75f), paint), {0, 2.6f, 0.1f});
    hut.add(door({1.1f, 2}, paint.shaded(0.8f)));
    builder.erect(hut, {x, 8.5f}, north);
  }
  for (int i = 0; i < 12; ++i) {
    const Vec2 spot{random.between(-232, -156), random.between(12, 22)};
    // A spot that is taken is dropped without another try, so 12 is the most there can be.
    if (builder.is_free(spot, 1.5f)) builder.place(parasol_table(random.pick(huts)), spot, random.between(0, 360));
  }
}

void build_islands(SceneryBuilder& builder) {
  constexpr TreeKind pines[] = {TreeKind::fir, TreeKind::fir, TreeKind::round};
  for (const Island& island : islands) {
    // As many trees as the radius has metres. The distance is drawn evenly, which crowds them
    // towards the centre, and fir is listed twice to make up two thirds on average.
    for (int i = 0; i < int(island.radius); ++i) {
      const float angle = builder.random.between(0, 2 * pi), out = builder.random.between(0, island.radius * 0.55f);
      const Vec2 spot = island.centre + Vec2{std::sin(angle), std::cos(angle)} * out;
      builder.place(tree(builder.random.pick(pines)), spot, builder.random.between(0, 360), 1.2f);
    }
    for (int i = 0; i < 6; ++i) {
      const float angle = float(i) * pi / 3 + 0.4f;
      const Vec2 spot = island.centre + Vec2{std::sin(angle), std::cos(angle)} * island.radius * 0.85f;
      builder.place(rock_heap(builder.random.between(1.5f, 3), builder.random), spot, builder.random.between(0, 360));
    }
  }
}

}  // namespace

float land_height(Vec2 point) {
  const float rise = hills(point);
  // The sea bed drops under the quay's paving already, so that no shallows show at the foot of its wall.
  constexpr float drop_from = quay_edge - 5;
  // The order of these cases matters: town ground south of z = 5 is settled before the headland is
  // asked about, so the headland's southern strip has no cliff.
  if (point.y <= drop_from && point.x >= quay_west) return verge_level + rise;
  if (headland.contains(point)) {
    // Only the distances to the west and north edges count, as those sides fall to the sea. The
    // cliff rises within 2 m, and 1 m in is half way up.
    const float inside = std::min(point.x - headland.x, headland.max().y - point.y);
    return glm::mix(sea_bed, verge_level, glm::smoothstep(0.f, 2.f, inside)) + rise;
  }
  if (point.x < quay_west) {
    // The beach shelves into the sea.
    const float shore = glm::mix(verge_level, sea_bed, glm::smoothstep(5.f, 70.f, point.y));
    // The first island reaches west to x = -164, across the line at -150 that parts these cases,
    // so both of them must ask for the island's height.
    return std::max(shore + rise, island_height(point));
  }
  const float out = point.y - drop_from;
  return std::max(glm::mix(verge_level, sea_bed, glm::smoothstep(0.f, 4.f, out)), island_height(point)) + rise;
}

void build_quays(SceneryBuilder& builder) {
  // The sea reaches the horizon, where the fog takes it. Where boats go it is finely cut, so that its swell shows.
  constexpr float far = 700, tile = 70, fine = 7;
  constexpr Rect boating{-280, -20, 560, 350};
  for (float x = -far; x < far; x += tile) {
    for (float z = -20; z < far; z += tile) {
      // Decided by the tile's middle, for the whole tile. The boating area is 8 by 5 tiles and
      // lies on their grid; a fine tile is cut 10 by 10, and `fine` must divide `tile` or the
      // pieces would overlap the next one.
      const bool is_fine = boating.contains({x + tile / 2, z + tile / 2});
      const float step = is_fine ? fine : tile;
      for (float fx = x; fx < x + tile; fx += step) {
        for (float fz = z; fz < z + tile; fz += step)
          builder.water.tile({fx + step / 2, sea_level, fz + step / 2}, Vec2{step}, glossy(water));
      }
    }
  }
  // The two stretches leave x = -148.5 to -119 open; the slipways with their side walls take up
  // -148.1 to -122.9.
  line_quay(builder, slipway_yard.max().x + 1, quay_east);
  line_quay(builder, quay_west, slipway_yard.x + 1.5f);
  builder.pave({quay_west, 2.5f, quay_east - quay_west, quay_edge - 2.5f}, 0.02f, coping, 3);
  // The sea: nothing grows there, though the headland is land.
  builder.claim({-260, quay_edge - 0.5f, headland.x + 260, 400});
  builder.claim({headland.x, headland.max().y, 100, 250});
  build_slipways(builder);
}

void build_piers(SceneryBuilder& builder) {
  for (const Rect deck : pier_decks) {
    // The North Pier is known by its deck's x, so no other deck may share that value. Zero means a
    // closed railing.
    const float berth = deck.x == north_pier_deck.x ? north_pier_berth_width : 0;
    builder.place(pier(deck, berth), Pose{{deck.centre().x, 0, deck.max().y}, north});
    builder.claim(deck);
  }
  builder.place(pier(headland_jetty_deck), Pose{{headland_jetty_deck.x, 0, headland_jetty_deck.centre().y}, west});
  builder.place(tower_crane_mast(yellow), site::fish_crane);
  // An empty rectangle at the crane's foot, grown by 2, claims a square 4 m wide.
  builder.claim(grown({site::fish_crane.position.x, site::fish_crane.position.z, 0, 0}, 2));
}

void build_headland(SceneryBuilder& builder) {
  // Qualified because the plain name here means the Place in harbour_plan.h. The tower is sunk
  // half a metre into the ground.
  builder.place(content::lighthouse(), Pose{site::lighthouse.position - y_axis * 0.5f});
  builder.pave(lighthouse_yard, 0.02f, blend(pavement, sand, 0.4f));
  Model keeper;
  keeper.add(building({.width = 9, .depth = 7, .floors = 1, .wall = white, .roofing = red}, builder.random));
  keeper.add(door({1.2f, 2.2f}, navy));
  builder.erect(keeper, {188, 140}, east);
  // A fence along the cliff tops.
  builder.run({headland.x + 2, quay_edge + 4}, {headland.x + 2, headland.max().y - 2},
              [](float length) { return rail_fence(length, white); });
  builder.run({headland.x + 2, headland.max().y - 2}, {246, headland.max().y - 2},
              [](float length) { return rail_fence(length, white); });
  // Must come before the planting below, so that the yard stays clear of it.
  builder.claim(grown(lighthouse_yard, 1));
  constexpr TreeKind gorse[] = {TreeKind::round, TreeKind::fir, TreeKind::autumn};
  builder.plant({headland.x + 4, headland.y + 4, headland.width - 8, headland.height - 8}, 13, gorse);
  for (const float z : {30.f, 70.f}) builder.place(bench(), {184, z}, east);
}

void build_shore(SceneryBuilder& builder) {
  build_beach(builder);
  build_islands(builder);
  constexpr TreeKind woods[] = {TreeKind::fir, TreeKind::fir, TreeKind::round, TreeKind::poplar, TreeKind::autumn};
  for (const Rect band : {Rect{-262, -262, 30, 252}, Rect{236, -262, 30, 252}, Rect{-232, -262, 464, 50}})
    builder.plant(band, 11, woods, 1.3f);
  for (int i = 0; i < 900; ++i) {
    const Vec2 at{builder.random.between(-400, 400), builder.random.between(-400, 0)};
    // Keeps only spots with |x| of at least 282 or z of -262 and below, outside the planted bands:
    // (300, -50) gives 280 and stays, (270, -50) gives 250 and goes. Far fewer than 900 trees
    // remain.
    if (std::max(std::abs(at.x) - 20, -at.y) < 262) continue;
    const Vec3 spot = builder.on_land(at);
    MeshKit& kit = builder.ground_at(spot);
    // The tree's own x serves as its turn, which varies it without another random draw. It is sunk
    // 1 m so that its foot stays in sloping ground.
    const auto frame = kit.at(spot - y_axis, y_axis * spot.x, Vec3{builder.random.between(1.6f, 2.5f)});
    kit.append(tree(i % 3 ? TreeKind::fir : TreeKind::round).distant.unfinished());
  }
  // Facets of 5 m as far as z = 20, then 10 m to the north, where most of the land is under the
  // sea.
  builder.lay_land({-260, -260, 520, 280}, ground_facet, land_color);
  builder.lay_land({-260, 20, 520, 230}, 2 * ground_facet, land_color);
  // Coarse land beyond the inner patches, in three strips that meet them at x = ±260 and z = -260.
  // The north has none, as the sea fills it.
  constexpr float far = 420, facet = 20;
  for (const Rect ring :
       {Rect{-far, -far, 2 * far, far - 260}, Rect{-far, -260, far - 260, 260}, Rect{260, -260, far - 260, 260}}) {
    builder.lay_land(ring, facet, land_color);
  }
}

}  // namespace content::harbour
