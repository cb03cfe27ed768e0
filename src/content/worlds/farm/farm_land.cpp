/*
 * Shapes the farm world's ground, colours it, and closes it in with hedges, weirs and woods. The
 * height is the base ground plus hills that start near the hedge, and both land_height and
 * ground_mesh build on that sum, so a change to the terrain reaches them together. The three build
 * functions fill the caller's SceneryBuilder. Water, bridges, weirs and the colour of the river
 * bed take their line from river_centre, which keeps them together where the river bends.
 */
#include "content/art/farmyard.h"
#include "content/art/plants.h"
#include "content/art/street_furniture.h"
#include "content/worlds/farm/farm_sites.h"

namespace content::farm {
namespace {

using namespace palette;

/// The hedge that closes the world; beyond it the hills rise into woods.
constexpr float edge = 232;
/// The grid of what wheels roll on, fine enough to follow the lanes' levelled edges.
constexpr float ground_facet = 5;
// The extra 5 gives the bridge 2.5 of footing on either bank.
constexpr float bridge_span = 2 * river_half_width + 5;

// Measures how far the point lies outside a square, so the farmland stays untouched up to 228 from
// the middle on either axis. From there the rise takes 70 to reach its full height of 17 to 35; at
// 263 it is halfway, 8.5 to 17.5.
float hills(Vec2 point) {
  const float out = std::max(std::abs(point.x), std::abs(point.y)) - (edge - 4);
  return glm::smoothstep(0.f, 70.f, out) * (26 + 9 * std::sin(point.x * 0.05f) * std::cos(point.y * 0.043f));
}

// The bed needs both tests: near the river and below -0.3, so that high ground beside the water
// stays green. Above a height of 2 the meadow darkens towards woodland; at 14 the blend is 0.5 *
// 0.8 = 0.4.
Color land_color(Vec3 point) {
  const Vec2 spot{point.x, point.z};
  const float from_river = std::abs(point.z - river_centre(point.x));
  if (from_river < river_half_width + 1.5f && point.y < -0.3f) return blend(sand, soil, 0.3f);
  const float wave = 0.5f + 0.5f * std::sin(spot.x * 0.05f + std::cos(spot.y * 0.04f) * 2);
  const Color meadow = blend(grass, blend(grass, yellow, 0.3f), wave * 0.6f);
  return blend(meadow, dark_leaf, clamp01((point.y - 2) / 24) * 0.8f);
}

/// The lanes that cross the river, where the bridges are.
std::vector<float> bridge_crossings() { return {-200, -100, 20, 130, 200}; }

bool near_a_bridge(float x) {
  const auto crossings = bridge_crossings();
  return std::any_of(crossings.begin(), crossings.end(), [x](float c) { return std::abs(x - c) < lane_width / 2 + 2; });
}

}  // namespace

// Includes the verge level, which ground_mesh leaves out and on_ground takes off again.
float land_height(Vec2 point) { return ground_height(point) + hills(point) + verge_level; }

void build_river(SceneryBuilder& builder) {
  constexpr float step = 5;
  for (float x = -330; x < 330; x += step) {
    const float z0 = river_centre(x), z1 = river_centre(x + step), reach = river_half_width + 1;
    builder.water.face({{x, water_level, z0 - reach},
                        {x, water_level, z0 + reach},
                        {x + step, water_level, z1 + reach},
                        {x + step, water_level, z1 - reach}},
                       glossy(water));
    // The water runs on to 330 through the hills, but fences and reeds stop at the hedge.
    if (std::abs(x) > edge) continue;
    // Reeds here and there on the banks, and a fence along the top of each, open at the bridges.
    for (const float side : {-1.f, 1.f}) {
      const Vec2 from{x, z0 + side * (river_half_width + 3.2f)}, to{x + step, z1 + side * (river_half_width + 3.2f)};
      // Both ends are tested, or a piece that starts clear could still end across a lane.
      if (!near_a_bridge(x) && !near_a_bridge(x + step)) {
        builder.run(from, to, [](float length) { return rail_fence(length + 0.1f, white.shaded(0.92f)); });
      }
      if (builder.random.one_in(3)) {
        const Vec3 reed = builder.on_land({x + 2.5f, glm::mix(z0, z1, 0.5f) + side * (river_half_width - 0.5f)});
        Model& chunk = builder.chunk_at(reed);
        for (int i = 0; i < 4; ++i) {
          const Vec3 foot = reed + Vec3{float(i) * 0.35f - 0.5f, 0, float(i % 2) * 0.3f};
          chunk.trim.lathe(foot, {{0.08f, 0}, {0, 1.3f + 0.2f * float(i % 3)}}, dark_leaf.shaded(1.1f), 3);
        }
      }
    }
  }
  for (const float x : bridge_crossings()) {
    const Vec3 middle{x, 0, river_centre(x)};
    builder.place(bridge(bridge_span, lane_width + 0.4f), Pose{middle, north});
    // A lantern at each end, on the downstream side, to find the way over by night.
    for (const float end : {-1.f, 1.f})
      builder.place(lantern(), Pose{middle, north}.moved({lane_width / 2 + 1.6f, 0, end * (bridge_span / 2 + 1.5f)}));
    builder.claim({x - lane_width, middle.z - bridge_span / 2, 2 * lane_width, bridge_span});
  }
  // The river bends, so its ground is claimed in strips 10 long, each centred on the river at its
  // own middle. The 3.6 takes in the fences, which stand 3.2 out.
  for (float x = -edge; x < edge; x += 10) {
    const float z = river_centre(x + 5);
    builder.claim({x, z - river_half_width - 3.6f, 10, 2 * river_half_width + 7.2f});
  }
}

void build_edges(SceneryBuilder& builder) {
  const Vec2 corners[] = {{-edge, -edge}, {-edge, edge}, {edge, edge}, {edge, -edge}, {-edge, -edge}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 from = corners[i], to = corners[i + 1];
    // Sides of constant x are the ones the river cuts through.
    const bool across_river = from.x == to.x;
    if (!across_river) {
      builder.run(from, to, [](float length) { return hedge(length, 2.4f); });
      continue;
    }
    // Where the river leaves, a weir and its railing close the gap in the hedge.
    const float river = river_centre(from.x), gap = river_half_width + 3.5f;
    // The corners go round in a ring, so one of these sides runs from high to low; sorting lets
    // the same two hedge pieces serve both.
    const float low = std::min(from.y, to.y), high = std::max(from.y, to.y);
    for (const auto& [a, b] : {std::pair{low, river - gap}, {river + gap, high}})
      builder.run({from.x, a}, {from.x, b}, [](float length) { return hedge(length, 2.4f); });
    Model weir;
    // From -3 a height of 4.2 brings the top to 1.2, where the railing stands.
    weir.solid_block(-y_axis * 3.f, {2 * gap, 4.2f, 1.6f}, blend(sand, rock, 0.45f));
    weir.add(railing(2 * gap, white), y_axis * 1.2f);
    builder.place(weir, Pose{{from.x, 0, river}, east});
  }
  constexpr TreeKind woods[] = {TreeKind::fir, TreeKind::fir, TreeKind::round, TreeKind::poplar, TreeKind::autumn};
  for (const Rect band :
       {Rect{-262, -262, 30, 524}, Rect{232, -262, 30, 524}, Rect{-232, -262, 464, 30}, Rect{-232, 232, 464, 30}}) {
    builder.plant(band, 11, woods, 1.3f);
  }
  // The far hills have only the coarse trees.
  for (int i = 0; i < 1800; ++i) {
    const Vec2 at{builder.random.between(-380, 380), builder.random.between(-380, 380)};
    // Throws away points inside the outer rim of the planted bands. About 52 in 100 of the square
    // lies beyond it, so some 940 of the 1800 tries become trees.
    if (std::max(std::abs(at.x), std::abs(at.y)) < 262) continue;
    const Vec3 spot = builder.on_land(at);
    MeshKit& kit = builder.ground_at(spot);
    // The tree is sunk by 1 so that a slope does not bare its foot, and its x serves as its
    // heading, which varies the turn without another random draw.
    const auto frame = kit.at(spot - y_axis, y_axis * spot.x, Vec3{builder.random.between(1.6f, 2.5f)});
    kit.append(tree(i % 3 ? TreeKind::fir : TreeKind::round).distant.unfinished());
  }
}

void build_land(SceneryBuilder& builder) {
  // The fields have ground of their own.
  std::vector<Rect> sown;
  for (const Field& field : fields) sown.push_back(field.ground);
  builder.lay_land({-edge - 8, -edge - 8, 2 * edge + 16, 2 * edge + 16}, ground_facet, land_color, sown);
  // Coarser beyond the hedge, where nobody drives.
  constexpr float far = 400, facet = 20;
  const float inner = edge + 8;
  // Two full-width strips and two that fit between them, so no ground is laid twice. The inner rim
  // at 240 meets the fine land's edge.
  for (const Rect ring : {Rect{-far, -far, 2 * far, far - inner}, Rect{-far, inner, 2 * far, far - inner},
                          Rect{-far, -inner, far - inner, 2 * inner}, Rect{inner, -inner, far - inner, 2 * inner}}) {
    builder.lay_land(ring, facet, land_color);
  }
}

MeshPtr ground_mesh() {
  // Built on the first call and shared by later ones.
  static const MeshPtr mesh = [] {
    MeshKit kit;
    constexpr float reach = edge + 20;
    const auto at = [](float x, float z) { return Vec3{x, ground_height({x, z}) + hills({x, z}), z}; };
    for (float x = -reach; x < reach; x += ground_facet) {
      for (float z = -reach; z < reach; z += ground_facet) {
        const float next_x = x + ground_facet, next_z = z + ground_facet;
        kit.face({at(x, z), at(x, next_z), at(next_x, next_z)}, white);
        kit.face({at(x, z), at(next_x, next_z), at(next_x, z)}, white);
      }
    }
    return kit.finish();
  }();
  return mesh;
}

}  // namespace content::farm
