/*
 * Builds small roadside and farmyard models from blocks, rods and lathes. The milestone, the
 * beehive and the reeds take no arguments, so each is built once, at its first use, and handed out
 * by reference; a wheelbarrow depends on its paint and is built anew at each call. Only the
 * milestone and the beehive add an obstacle.
 */
#include "content/art/country_props.h"

#include "content/art/palette.h"

namespace content {
namespace {

using namespace palette;

constexpr Color stone = blend(white, sand, 0.3f);

}  // namespace

const Model& milestone() {
  static const Model model = [] {
    Model made;
    made.body.block(Vec3{0}, {0.5f, 0.55f, 0.28f}, stone);
    // Lies along Z at the height of the block's top, with a radius of half the block's width. Its
    // upper half rounds the stone off at 0.8 m, the height of the obstacle.
    made.body.rod({0, 0.55f, -0.14f}, {0, 0.55f, 0.14f}, 0.25f, stone, 7, MeshKit::Surface::smooth);
    made.trim.tile({0, 0.45f, 0.145f}, {0.34f, 0.2f}, charcoal.shaded(1.4f));
    made.obstruct(Vec3{0}, {0.5f, 0.8f, 0.28f});
    return made;
  }();
  return model;
}

const Model& beehive() {
  static const Model model = [] {
    Model made;
    for (const float x : {-0.22f, 0.22f}) made.close.block({x, 0, 0}, {0.08f, 0.3f, 0.45f}, timber);
    made.body.block({0, 0.3f, 0}, {0.55f, 0.22f, 0.5f}, white);
    made.body.block({0, 0.52f, 0}, {0.55f, 0.22f, 0.5f}, white.shaded(0.94f));
    made.body.block({0, 0.74f, 0}, {0.55f, 0.18f, 0.5f}, white);
    made.close.box({0, 0.97f, 0}, {0.66f, 0.1f, 0.6f}, slate, 0.02f);
    made.close.lathe({0, 0.92f, 0}, {{0.4f, 0}, {0, 0.16f}}, slate, 4);
    made.trim.tile({0, 0.33f, 0.26f}, {0.3f, 0.04f}, charcoal);
    made.obstruct(Vec3{0}, {0.6f, 1.1f, 0.55f});
    return made;
  }();
  return model;
}

Model wheelbarrow(Color paint) {
  Model model;
  model.close.lathe({0, 0.3f, 0.1f}, {{0.28f, 0}, {0.38f, 0.3f}, {0, 0.3f}}, paint, 6);
  model.close.rod({0, 0.22f, 0.78f}, {0, 0.22f, 0.7f}, 0.22f, charcoal, 8);
  for (const float side : {-1.f, 1.f}) {
    model.close.rod({side * 0.22f, 0.3f, 0.75f}, {side * 0.28f, 0.55f, -0.75f}, 0.025f, timber, 4);
    model.close.rod({side * 0.25f, 0.35f, -0.35f}, {side * 0.25f, 0, -0.4f}, 0.025f, charcoal, 4);
  }
  model.distant.block({0, 0.15f, 0}, {0.7f, 0.45f, 1.2f}, paint);
  return model;
}

const Model& reeds() {
  static const Model model = [] {
    Model made;
    for (int i = 0; i < 6; ++i) {
      // Steps of 2.4 radians, about 137.5 degrees, keep the six stems from lining up. `i % 3`
      // varies the distance (0.15, 0.23, 0.31 m) and the height (1.2, 1.35, 1.5 m).
      const float angle = float(i) * 2.4f, out = 0.15f + 0.08f * float(i % 3);
      const Vec3 foot{std::cos(angle) * out, 0, std::sin(angle) * out};
      made.trim.lathe(foot, {{0.06f, 0}, {0, 1.2f + 0.15f * float(i % 3)}}, dark_leaf.shaded(1.1f), 3);
      if (i % 2) made.trim.rod(foot + y_axis * 1.f, foot + y_axis * 1.25f, 0.045f, soil.shaded(0.7f), 4);
    }
    return made;
  }();
  return model;
}

}  // namespace content
