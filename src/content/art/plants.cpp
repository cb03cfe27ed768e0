/*
 * Makes greenery as Models. Trees, the bush and the planter are built on first use and returned by
 * reference, so callers share them; flowers, beds and hedges depend on their arguments and are
 * made anew on each call. Trees have a coarser shape in distant beside the one in close, and trunk
 * gives them their stem and the box that makes it solid.
 */
#include "content/art/plants.h"

#include "content/art/palette.h"

namespace content {
namespace {

Model trunk() {
  Model model;
  // Starts 0.4 below the ground, so that no gap shows on a slope, and ends at 3.0, inside the
  // crown.
  model.close.lathe(-y_axis * 0.4f, {{0.3f, 0}, {0.17f, 3.4f}}, palette::wood.shaded(0.8f), 5);
  model.obstruct(Vec3{0}, {0.5f, 3, 0.5f});
  return model;
}

void add_crown(MeshKit& kit, Vec3 centre, Vec3 radii, Color color, int sides) {
  // The profiles below are of unit size and the frame stretches them to radii. Turning by centre.x
  // * 70 sets crowns off from one another: at x = 1.61 it gives 113 degrees.
  const auto frame = kit.at(centre, {9, centre.x * 70, 7}, radii);
  if (sides > 5) {
    kit.lathe(Vec3{0}, {{0, -0.9f}, {0.76f, -0.62f}, {1, 0.05f}, {0.68f, 0.72f}, {0, 1}}, color, sides);
  } else {
    kit.lathe(Vec3{0}, {{0, -0.95f}, {1, -0.35f}, {0.85f, 0.55f}, {0, 1}}, color, sides);
  }
}

Model leafy_tree(Color color, Vec3 radii) {
  Model model = trunk();
  const Vec3 centre{0, 2.1f + radii.y, 0};
  add_crown(model.close, centre, radii, color, 7);
  add_crown(model.close, centre + radii * Vec3{0.7f, -0.35f, 0.3f}, radii * 0.58f, color.shaded(1.1f), 5);
  add_crown(model.distant, centre, radii * 1.05f, color, 4);
  model.distant.lathe(Vec3{0}, {{0.35f, 0}, {0, 6}}, palette::wood.shaded(0.8f), 3);
  return model;
}

Model fir_tree() {
  Model model = trunk();
  for (const float tier : {0.f, 1.f, 2.f}) {
    const float radius = 2.2f - 0.5f * tier;
    // Cones 3 high stand 1.6 apart and so overlap by 1.4; the top one starts at 4.6 and ends at
    // 7.6, as the distant shape does.
    const auto frame = model.close.at({0, 1.4f + 1.6f * tier, 0}, y_axis * 25.f * tier);
    model.close.lathe(Vec3{0}, {{0, 0.2f}, {radius, 0}, {0, 3}}, palette::dark_leaf.shaded(0.95f + 0.09f * tier), 6);
  }
  model.distant.lathe(y_axis * 0.6f, {{2.3f, 0}, {0, 4.8f}}, palette::dark_leaf, 5);
  model.distant.lathe(y_axis * 3.6f, {{1.6f, 0}, {0, 4}}, palette::dark_leaf.shaded(1.1f), 5);
  return model;
}

}  // namespace

const Model& tree(TreeKind kind) {
  // In the order of TreeKind, whose value is the index.
  static const Model by_kind[] = {leafy_tree(palette::leaf, {2.3f, 2.1f, 2.3f}),
                                  leafy_tree(blend(palette::leaf, palette::yellow, 0.2f), {1.5f, 3, 1.5f}), fir_tree(),
                                  leafy_tree(blend(palette::pink, palette::cream, 0.5f), {2.1f, 1.7f, 2.1f}),
                                  leafy_tree(blend(palette::orange, palette::grass, 0.3f), {2.1f, 2, 2.1f})};
  return by_kind[int(kind)];
}

const Model& bush() {
  static const Model made = [] {
    Model model;
    add_crown(model.close, {0, 0.45f, 0}, {0.95f, 0.75f, 0.95f}, palette::leaf.shaded(0.92f), 5);
    return model;
  }();
  return made;
}

const Model& planter() {
  static const Model made = [] {
    Model model;
    model.close.lathe(Vec3{0}, {{0.4f, 0}, {0.55f, 0.7f}, {0.08f, 0.65f}, {0.08f, 1.4f}}, palette::brick, 4);
    add_crown(model.close, y_axis * 1.8f, {0.65f, 0.8f, 0.65f}, palette::leaf, 5);
    return model;
  }();
  return made;
}

Model flowers(Color color) {
  Model model;
  model.trim.lathe(Vec3{0}, {{0.55f, 0}, {0, 0.4f}}, palette::leaf, 4);
  for (const float angle : {0.f, 125.f, 230.f}) {
    model.trim.lathe(direction_of(angle) * 0.3f + y_axis * (0.3f + angle / 2000), {{0.2f, 0}, {0, 0.16f}}, color, 4);
  }
  return model;
}

Model flower_bed(float length, Random& random) {
  constexpr Color blooms[] = {palette::red, palette::yellow, palette::pink, palette::white, palette::purple};
  Model model;
  model.trim.block(Vec3{0}, {length, 0.25f, 1.3f}, palette::cream.shaded(0.9f));
  model.trim.tile(y_axis * 0.27f, {length - 0.3f, 1}, palette::soil.shaded(0.7f));
  // One draw, so a bed has a single colour.
  const Model clump = flowers(random.pick(blooms));
  // A bed 4 m long gets clumps at -1.4, -0.5, 0.4 and 1.3, and one of 1 m or less gets none.
  for (float x = 0.6f - length / 2; x < length / 2 - 0.4f; x += 0.9f) model.add(clump, {x, 0.25f, 0}, x * 99);
  return model;
}

Model hedge(float length, float height) {
  Model model;
  model.body.extrude({{-0.5f, 0}, {-0.45f, height * 0.85f}, {0, height}, {0.45f, height * 0.85f}, {0.5f, 0}}, length,
                     blend(palette::leaf, palette::dark_leaf, 0.25f));
  // At least 1.5 high, so that a low hedge still blocks the way.
  model.obstruct(Vec3{0}, {length, std::max(height, 1.5f), 1});
  return model;
}

}  // namespace content
