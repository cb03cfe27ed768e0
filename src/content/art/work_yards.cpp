/*
 * Builds scenery for work yards out of simple solids. The heaps, the timber, the hopper and the
 * mast each add one plain `obstruct` box instead of following their outline. The jib is a separate
 * mesh, so that it can turn while the mast stands still, and both take their size from the
 * header's constants. Only the cone is kept between calls, and only the rock heap draws random
 * numbers.
 */
#include "content/art/work_yards.h"

#include "content/art/buildings.h"
#include "content/art/palette.h"

namespace content {
namespace {

using namespace palette;

}  // namespace

Model rock_heap(float radius, Random& random) {
  Model model;
  for (int i = 0; i < 6; ++i) {
    // The first rock sits in the middle; the other five stand around it about 60 degrees apart,
    // which leaves a gap towards +Z.
    const float angle = float(i) * 1.05f, reach = i == 0 ? 0 : radius * 0.55f;
    const Vec3 at{std::sin(angle) * reach, 0, std::cos(angle) * reach};
    // The middle rock draws no size, so a heap takes 11 numbers from `random`. Another count would
    // change whatever is drawn from it afterwards.
    const float size = radius * (i == 0 ? 0.75f : random.between(0.35f, 0.5f));
    model.body.ball(at, Vec3{size, size * 0.7f, size}, rock.shaded(random.between(0.85f, 1.05f)), 5,
                    MeshKit::Surface::faceted);
  }
  model.obstruct(Vec3{0}, {radius * 1.6f, radius * 0.7f, radius * 1.6f});
  return model;
}

Model gravel_heap(float radius, Color color) {
  Model model;
  // Starts 0.1 below the ground, so the thin rim does not hover where the ground is uneven.
  model.body.lathe(-y_axis * 0.1f, {{radius, 0}, {radius * 0.45f, radius * 0.45f}, {0, radius * 0.55f}}, color, 9);
  model.obstruct(Vec3{0}, {radius * 1.2f, radius * 0.45f, radius * 1.2f});
  return model;
}

Model timber_stack(float length) {
  Model model;
  for (int row = 0; row < 3; ++row) {
    for (int log = 0; log < 4 - row; ++log) {
      // Rows of 4, 3 and 2 logs are each centred, so a log lies over the gap below: x starts at
      // -0.93, then -0.62. The division must be in floats, as 3 / 2 in integers would shift the
      // row.
      const float x = (float(log) - float(3 - row) / 2) * 0.62f, y = 0.3f + 0.53f * float(row);
      model.body.rod({x, y, -length / 2}, {x, y, length / 2}, 0.3f, timber.shaded(1 - 0.05f * float(log)), 7);
      model.trim.rod({x, y, length / 2}, {x, y, length / 2 + 0.01f}, 0.24f, blend(sand, wood, 0.3f), 7);
    }
  }
  model.obstruct(Vec3{0}, {2.6f, 1.5f, length});
  return model;
}

Model hopper() {
  Model model;
  for (const float x : {-1.8f, 1.8f}) {
    for (const float z : {-1.8f, 1.8f}) model.body.block({x, 0, z}, {0.3f, 3.6f, 0.3f}, yellow.shaded(0.9f));
  }
  // The outline climbs the outside and returns down the inside, which leaves the funnel open at
  // both ends.
  model.body.lathe(y_axis * 2.8f, {{0.6f, 0}, {3, 2.2f}, {3, 3.4f}, {2.85f, 3.4f}, {2.85f, 2.3f}, {0.55f, 0.1f}},
                   steel.shaded(0.9f), 4);
  model.body.lathe(y_axis * 1.6f, {{0.6f, 0}, {0.6f, 1.3f}}, charcoal, 6);
  model.signboard(U"ROCKS", {0, 5.2f, 2.2f}, {2.6f, 0.6f}, yellow, charcoal);
  model.obstruct(Vec3{0}, {4, 3.6f, 4});
  return model;
}

Model site_cabin(Color wall) {
  Model model;
  // Set back by half its depth, so the front wall is at z = 0, where the door goes.
  model.solid_block(-z_axis * 1.25f, {6, 2.6f, 2.5f}, wall);
  model.body.box({0, 2.7f, -1.25f}, {6.2f, 0.2f, 2.7f}, white);
  model.trim.plate({-1.3f, 1.5f, 0.03f}, {1.8f, 0.9f}, glass);
  model.add(door({0.9f, 2}, slate), {1.6f, 0, 0});
  model.lamps.push_back({{1.6f, 2.3f, 0.4f}, 6, 0.4f, lamplight});
  return model;
}

Model tower_crane_mast(Color paint) {
  Model model;
  model.body.block(Vec3{0}, {3, 0.6f, 3}, rock);
  for (const float x : {-0.7f, 0.7f}) {
    for (const float z : {-0.7f, 0.7f}) model.body.rod({x, 0.5f, z}, {x, crane_jib_height, z}, 0.09f, paint, 4);
  }
  // Makes 12 rings of braces, from 1.5 up to 23.5.
  for (float y = 1.5f; y < crane_jib_height; y += 2) {
    model.close.box({0, y, 0.7f}, {1.5f, 0.08f, 0.08f}, paint);
    model.close.box({0, y, -0.7f}, {1.5f, 0.08f, 0.08f}, paint);
    model.close.box({0.7f, y, 0}, {0.08f, 0.08f, 1.5f}, paint);
    model.close.box({-0.7f, y, 0}, {0.08f, 0.08f, 1.5f}, paint);
  }
  model.obstruct(Vec3{0}, {1.8f, crane_jib_height, 1.8f});
  return model;
}

MeshPtr crane_jib(Color paint) {
  MeshKit kit;
  // Runs from -6 to 20, with z = 0 on the turning axis and the short end under the counterweight.
  kit.box({0, 0.6f, crane_jib_length / 2 - 3}, {1.1f, 1.2f, crane_jib_length + 6}, paint);
  kit.box({0, 1.5f, -6}, {1.6f, 1.6f, 2.4f}, rock);
  kit.box({0, -0.4f, 1.5f}, {1.6f, 1.6f, 1.8f}, white);
  kit.plate({0, -0.2f, 2.42f}, {1.2f, 0.8f}, glass);
  kit.rod({0, 3.5f, 0}, {0, 1.2f, crane_jib_length}, 0.05f, charcoal, 4);
  kit.rod({0, 3.5f, 0}, {0, 2.2f, -6}, 0.05f, charcoal, 4);
  kit.rod({0, 0, 0}, {0, 3.5f, 0}, 0.12f, paint, 4);
  kit.rod({0, 0, crane_jib_length - 1}, {0, -9, crane_jib_length - 1}, 0.03f, charcoal, 3);
  kit.box({0, -9.3f, crane_jib_length - 1}, {0.5f, 0.5f, 0.5f}, yellow);
  return kit.finish();
}

const Model& traffic_cone() {
  static const Model model = [] {
    Model cone;
    cone.close.block(Vec3{0}, {0.5f, 0.06f, 0.5f}, orange);
    cone.close.lathe(Vec3{0}, {{0.2f, 0}, {0.03f, 0.7f}, {0, 0.7f}}, orange, 7);
    // Just wider than the cone, which measures about 0.091 at the band's top against 0.095.
    cone.trim.lathe(y_axis * 0.33f, {{0.12f, 0}, {0.095f, 0.12f}}, white, 7);
    return cone;
  }();
  return model;
}

}  // namespace content
