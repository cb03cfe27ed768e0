/*
 * Builds the farm's buildings, fences, bridge, animals and machines from simple solids. Functions
 * that return a Model sort their parts into its body, close, trim and distant kits and mostly add
 * obstacles and lamps of their own; those that return a MeshPtr give one finished mesh. The barn
 * and the farmhouse draw sizes or colours from the Random they are given, so the order of those
 * draws decides what a seed yields. Frames made with at() hold for as long as their variable
 * lives, and several blocks are there just to end one.
 */
#include "content/art/farmyard.h"

#include "content/art/people.h"
#include "content/art/street_furniture.h"

namespace content {
namespace {

using namespace palette;

constexpr Color stone = blend(sand, rock, 0.45f), hay = blend(yellow, sand, 0.55f);

/// A gable end on a wall at z = 0: a triangle from (±half, eaves) up to the ridge.
void add_gable(MeshKit& kit, float half, float eaves, float ridge, Paint paint) {
  // The corners run right, top, left, so the triangle faces +Z. For the far end of a building the
  // caller turns the kit round.
  kit.face({{half, eaves, 0}, {0, ridge, 0}, {-half, eaves, 0}}, paint);
}

/// Two slopes meeting over the middle, with their eaves along the front and back; the building reaches back along -Z.
void add_pitched_roof(MeshKit& kit, Vec2 size, float eaves, float rise, Paint paint) {
  // The roof overhangs by 0.4 m at the sides and 0.5 m at the front and back.
  const float half = size.x / 2 + 0.4f, front = 0.5f, back = -size.y - 0.5f;
  for (const float side : {-1.f, 1.f}) {
    // The eaves drop 0.2 m because they lie outside the walls. On a barn 14 m wide the slope
    // climbs 4.2 m over 7.4 m, so above the wall, 0.4 m in, it is at about 5.53 m and clears the
    // wall's top at 5.5 m.
    const Vec3 low_front{side * half, eaves - 0.2f, front}, low_back{side * half, eaves - 0.2f, back};
    const Vec3 high_front{0, eaves + rise, front}, high_back{0, eaves + rise, back};
    // The slopes mirror each other, so one needs its corners in the opposite order for both to
    // face upwards.
    if (side < 0) {
      kit.face({low_front, high_front, high_back, low_back}, paint);
    } else {
      kit.face({low_front, low_back, high_back, high_front}, paint);
    }
  }
}

}  // namespace

Model barn(Color wall, Random& random) {
  Model model;
  // Values in braces are worked out from left to right, so the width is drawn before the length.
  // Swapping them would change the barn that a seed gives.
  const Vec2 size{random.between(13, 16), random.between(18, 22)};
  constexpr float eaves = 5.5f, rise = 4;
  // The front wall is at z = 0 and the barn reaches back from there, as add_pitched_roof expects.
  model.solid_block(-z_axis * size.y / 2.f, {size.x, eaves, size.y}, wall);
  for (const float z : {0.f, -size.y}) {
    const auto end = model.body.at({0, 0, z + (z < 0 ? -0.001f : 0.001f)}, y_axis * (z < 0 ? 180.f : 0.f));
    add_gable(model.body, size.x / 2, eaves, eaves + rise, wall);
    model.trim.plate({0, eaves + 1.6f, 0.03f}, {1.4f, 1.4f}, white);
  }
  add_pitched_roof(model.body, size, eaves, rise, slate.shaded(0.9f));
  // Sliding doors, white-framed with a cross.
  model.body.plate({0, 2.3f, 0.02f}, {5.6f, 4.6f}, wall.shaded(0.8f));
  // The doors lie 0.02 m in front of the wall, the frame 0.05 m and the braces 0.06 m, so that no
  // two layers share a plane and flicker.
  for (const float x : {-2.8f, 0.f, 2.8f}) model.trim.plate({x, 2.3f, 0.05f}, {0.22f, 4.6f}, white);
  model.trim.plate({0, 4.6f, 0.05f}, {5.8f, 0.22f}, white);
  for (const float side : {-1.f, 1.f}) {
    const auto brace = model.trim.at({side * 1.4f, 2.3f, 0.06f}, z_axis * side * 58.f);
    model.trim.plate(Vec3{0}, {0.2f, 5.2f}, white);
  }
  // Windows start 3 m from the front and stop 2 m short of the back. A barn 20 m long gets four on
  // each side, at 3, 7.5, 12 and 16.5 m.
  for (float z = -3; z > -size.y + 2; z -= 4.5f) {
    for (const float side : {-1.f, 1.f}) {
      // Turned by 90 degrees to the left or the right, so that each window looks outwards, 2 cm
      // off its wall.
      const auto window = model.trim.at({side * (size.x / 2 + 0.02f), 3.3f, z}, y_axis * side * 90.f);
      model.trim.plate(Vec3{0}, {1.3f, 1.1f}, glowing(lamplight).color.shaded(0.55f));
    }
  }
  model.body.darken_near_ground(0, 2);
  model.lamps.push_back({{3.6f, 5, 0.6f}, 10, 0.6f, lamplight});
  return model;
}

Model farmhouse(Random& random) {
  constexpr Color walls[] = {cream, blend(cream, peach, 0.5f), white, blend(sand, cream, 0.5f)};
  constexpr Color roofs[] = {brick.shaded(0.8f), slate, blend(brick, slate, 0.5f)};
  // The width, the wall and the roofing are drawn in the order written here, and building() then
  // goes on with the same `random`.
  Model model = building({.width = random.between(11, 13),
                          .depth = 9,
                          .floors = 2,
                          .wall = random.pick(walls),
                          .roof = Roof::gable,
                          .roofing = random.pick(roofs),
                          .upper_floor = 2.8f,
                          .window = {1.2f, 1.3f},
                          .shutters = blend(dark_leaf, slate, 0.3f)},
                         random);
  // The porch stands against the front at z = 0. Its height of 2.6 m and depth of 1.4 m come back
  // as the place of its roof and its door below, so the three must be changed together.
  model.solid_block({-3.2f, 0, 0.7f}, {2.8f, 2.6f, 1.4f}, white);
  model.add(roof(Roof::front_gable, {3, 1.4f}, brick.shaded(0.8f), white), {-3.2f, 2.6f, 1.4f});
  model.add(door({1.1f, 2.1f}, dark_leaf), {-3.2f, 0, 1.4f});
  // The chimney runs from the ground up through the house at half its depth of 9 m, so it needs no
  // fitting to the slope of the roof.
  model.solid_block({3.8f, 0, -4.5f}, {0.9f, 8.6f, 0.9f}, brick);
  model.lamps.push_back({{-3.2f, 2.3f, 1.8f}, 6, 0.5f, lamplight});
  return model;
}

Model silo(Color band) {
  Model model;
  model.body.lathe(Vec3{0}, {{2.4f, 0}, {2.4f, 11}, {1.2f, 12.6f}, {0.3f, 13}, {0, 13}}, steel, 12,
                   MeshKit::Surface::smooth);
  // The band is 5 cm wider in radius than the wall it goes round, so it covers it; the ladder's
  // rail at 2.5 m clears both.
  model.close.lathe(y_axis * 9.f, {{2.45f, 0}, {2.45f, 0.7f}}, band, 12, MeshKit::Surface::smooth);
  model.close.rod({0, 0.5f, 2.5f}, {0, 12.5f, 2.5f}, 0.06f, charcoal, 4);
  // A square in place of a circle: its sides lie 0.2 m inside the round wall of radius 2.4 m, and
  // its corners stick out beyond it.
  model.obstruct(Vec3{0}, {4.4f, 12, 4.4f});
  return model;
}

Model granary() {
  Model model;
  for (const float x : {-1.6f, 1.6f}) {
    for (const float z : {-1.4f, 1.4f}) model.body.lathe({x, 0, z}, {{0.3f, 0}, {0.25f, 1}, {0.45f, 1}}, stone, 6);
  }
  model.body.block(y_axis * 1.1f, {4, 2.6f, 3.4f}, timber);
  model.body.box({0, 3.9f, 0}, {4.6f, 0.3f, 4}, brick.shaded(0.8f));
  model.trim.plate({0, 2.2f, 1.72f}, {1, 1.6f}, timber.shaded(0.7f));
  // Reaches from the ground to the top of the walls at 3.7 m, so the space between the feet is
  // closed as well.
  model.obstruct(Vec3{0}, {4, 3.7f, 3.4f});
  return model;
}

Model fruit_tree(Color fruit) {
  Model model;
  model.close.lathe(Vec3{0}, {{0.22f, 0}, {0.14f, 1.6f}}, timber, 5);
  model.obstruct(Vec3{0}, {0.35f, 1.8f, 0.35f});
  const Vec3 crown{0, 2.7f, 0};
  {
    // The crown is drawn at about unit size, and the frame stretches and tilts it. The block ends
    // the frame before the fruit is added, which would otherwise be stretched too.
    const auto frame = model.close.at(crown, {8, 20, 4}, {1.9f, 1.5f, 1.9f});
    model.close.lathe(Vec3{0}, {{0, -0.9f}, {0.85f, -0.5f}, {0.95f, 0.2f}, {0, 1}}, leaf.shaded(1.05f), 6);
  }
  // Has the same centre and extent as the near crown, so that the tree keeps its size when one
  // stands in for the other.
  model.distant.ball(crown, {1.9f, 1.5f, 1.9f}, leaf, 5, MeshKit::Surface::faceted);
  model.distant.lathe(Vec3{0}, {{0.25f, 0}, {0, 2}}, timber, 3);
  for (int i = 0; i < 4; ++i) {
    // Each fruit is 2.6 radians further round and 0.25 m higher than the last, from 0.35 m below
    // the crown's centre to 0.4 m above it. At 1.75 m out they sit near the crown's widest, about
    // 1.8 m, and show through the leaves.
    const float angle = float(i) * 2.6f, height = -0.35f + 0.25f * float(i);
    const Vec3 at = crown + Vec3{std::sin(angle) * 1.75f, height, std::cos(angle) * 1.75f};
    model.close.ball(at, Vec3{0.22f}, glossy(fruit), 3, MeshKit::Surface::faceted);
  }
  return model;
}

const Model& hay_bale() {
  static const Model model = [] {
    Model bale;
    bale.body.rod({-0.6f, 0.7f, 0}, {0.6f, 0.7f, 0}, 0.7f, hay, 10, MeshKit::Surface::smooth);
    // Thinner than the bale but 1 cm longer at each end, so all that shows of it is a darker disc
    // on either face.
    bale.trim.rod({-0.61f, 0.7f, 0}, {0.61f, 0.7f, 0}, 0.5f, hay.shaded(0.85f), 10);
    bale.obstruct(Vec3{0}, {1.2f, 1.4f, 1.4f});
    return bale;
  }();
  return model;
}

Model stone_wall(float length) {
  Model model;
  model.body.extrude({{-0.45f, 0}, {-0.3f, 1.05f}, {0.3f, 1.05f}, {0.45f, 0}}, length, stone);
  // The capstones sit a little into the top, so they need no undersides.
  for (float x = -length / 2 + 0.6f; x < length / 2; x += 1.1f)
    model.close.block({x, 1.02f, 0}, {0.9f, 0.2f, 0.75f}, stone.shaded(0.9f));
  // One box covers the wall and its capstones, which end at 1.22 m. Its depth of 0.8 m lies
  // between the wall's 0.9 m at the foot and 0.6 m at the top.
  model.obstruct(Vec3{0}, {length, 1.2f, 0.8f});
  return model;
}

Model rail_fence(float length, Color color) {
  Model model;
  // The extra 0.01 keeps rounding from losing the last post: a fence of 10 m gets five, from -5 to
  // 5. Only a length that is a multiple of 2.5 m ends on a post.
  for (float x = -length / 2; x <= length / 2 + 0.01f; x += 2.5f)
    model.close.block({x, 0, 0}, {0.16f, 1.25f, 0.16f}, color.shaded(0.85f));
  for (const float y : {0.5f, 1.05f}) model.close.box({0, y, 0}, {length, 0.13f, 0.07f}, color);
  // A single panel from 0.5 to 1.1 m, about the height the two rails span, does for posts and
  // rails together.
  model.distant.box({0, 0.8f, 0}, {length, 0.6f, 0.05f}, color);
  model.obstruct(Vec3{0}, {length, 1.25f, 0.3f});
  return model;
}

// Adds no obstacle of its own, unlike rail_fence.
Model field_gate(float width) {
  Model model;
  for (const float x : {-width / 2, width / 2}) model.body.block({x, 0, 0}, {0.3f, 1.5f, 0.3f}, timber);
  for (float y = 0.35f; y < 1.3f; y += 0.24f) model.close.box({0, y, 0}, {width - 0.3f, 0.1f, 0.06f}, white);
  {
    const auto brace = model.close.at({0, 0.83f, 0}, z_axis * std::atan2(0.96f, width) * 57.3f);
    model.close.box(Vec3{0}, {width * 0.98f, 0.1f, 0.06f}, white);
  }
  model.distant.box({0, 0.8f, 0}, {width, 0.9f, 0.05f}, white);
  return model;
}

Model farm_stall(Color canopy, Color fruit) {
  Model model = market_stall(canopy, fruit);
  for (const float x : {-2.2f, 2.2f}) model.add(crates(), {x, 0, 1.9f}, 90, 0.6f);
  return model;
}

const Model& trough() {
  static const Model model = [] {
    Model made;
    made.body.block(Vec3{0}, {2.6f, 0.7f, 0.9f}, steel.shaded(0.85f));
    made.trim.tile({0, 0.62f, 0}, {2.4f, 0.7f}, glossy(water));
    made.obstruct(Vec3{0}, {2.6f, 0.7f, 0.9f});
    return made;
  }();
  return model;
}

Model scarecrow(Color coat) {
  Model model;
  model.close.rod(Vec3{0}, {0, 2.4f, 0}, 0.06f, timber, 4);
  model.close.rod({-0.9f, 1.7f, 0}, {0.9f, 1.7f, 0}, 0.05f, timber, 4);
  model.close.box({0, 1.45f, 0}, {0.9f, 0.8f, 0.35f}, coat);
  // Each sleeve runs from 0.4 to 0.9 m: it starts 5 cm inside the coat, so no gap shows, and ends
  // where the crossbar does.
  for (const float side : {-1.f, 1.f}) model.close.box({side * 0.65f, 1.68f, 0}, {0.5f, 0.24f, 0.26f}, coat);
  model.close.ball({0, 2.1f, 0}, Vec3{0.24f}, hay, 6);
  model.close.lathe({0, 2.25f, 0}, {{0.45f, 0}, {0.22f, 0.05f}, {0.18f, 0.35f}, {0, 0.35f}}, timber.shaded(0.7f), 7);
  return model;
}

Model bridge(float span, float width) {
  Model model;
  constexpr float deck = 0.5f;
  model.body.box({0, -deck / 2 - 0.05f, 0}, {width + 1, deck, span}, timber.shaded(0.9f));
  for (const float side : {-1.f, 1.f}) {
    const float x = side * (width / 2 + 0.3f);
    // Steps of a sixth of the span give seven posts a side, one at each end; the 0.01 keeps
    // rounding from dropping the last.
    for (float z = -span / 2; z <= span / 2 + 0.01f; z += span / 6)
      model.body.block({x, 0, z}, {0.3f, 1.1f, 0.3f}, white);
    model.body.box({x, 1.05f, 0}, {0.22f, 0.16f, span}, white);
    model.close.box({x, 0.55f, 0}, {0.12f, 0.1f, span}, white);
    // One solid for the whole side, from the deck up to 1.1 m, so that nothing slips between the
    // posts or under the rail.
    model.solids.push_back({{x, 0.55f, 0}, {0.4f, 1.1f, span}});
    // Stone piers stand in the water.
    for (const float z : {-span / 4, span / 4}) model.body.block({x * 0.8f, -3.2f, z}, {1.2f, 2.9f, 1.2f}, stone);
  }
  // The deck is solid and a little longer than it looks, so that wheels never catch its ends.
  model.solids.push_back({{0, -1, 0}, {width + 1, 2, span + 6}});
  return model;
}

MeshPtr sheep_mesh() {
  MeshKit kit;
  kit.ball({0, 0.75f, 0}, {0.45f, 0.4f, 0.65f}, white.shaded(0.97f), 7, MeshKit::Surface::faceted);
  kit.ball({0, 0.95f, 0.65f}, {0.18f, 0.2f, 0.24f}, charcoal, 6);
  for (const float side : {-1.f, 1.f}) {
    kit.box({side * 0.2f, 1.05f, 0.6f}, {0.18f, 0.06f, 0.08f}, charcoal);
    // The legs end at 0.5 m, just inside the fleece, whose underside is at about 0.475 m where
    // they meet it.
    for (const float z : {-0.35f, 0.35f}) kit.rod({side * 0.22f, 0, z}, {side * 0.22f, 0.5f, z}, 0.05f, charcoal, 4);
  }
  return kit.finish();
}

MeshPtr cow_mesh(Color patches) {
  MeshKit kit;
  kit.box({0, 1.15f, 0}, {0.95f, 0.85f, 1.9f}, white, 0.12f);
  // The patches are thin boxes that stand out a little from the hide: this one reaches 0.5 m from
  // the middle, where the body's side is at 0.475 m.
  kit.box({0.49f, 1.25f, -0.3f}, {0.02f, 0.5f, 0.7f}, patches);
  kit.box({-0.49f, 1.1f, 0.35f}, {0.02f, 0.45f, 0.6f}, patches);
  kit.box({0, 1.58f, -0.2f}, {0.7f, 0.02f, 0.6f}, patches);
  kit.box({0, 1.3f, 1.15f}, {0.5f, 0.5f, 0.6f}, white, 0.08f);
  kit.box({0, 1.15f, 1.47f}, {0.46f, 0.28f, 0.1f}, pink);
  for (const float side : {-1.f, 1.f}) {
    kit.rod({side * 0.2f, 1.55f, 1.1f}, {side * 0.38f, 1.75f, 1.1f}, 0.04f, cream, 4);
    // The legs go up to 0.75 m and the belly is at 0.725 m, so they overlap and leave no gap.
    for (const float z : {-0.7f, 0.7f}) kit.rod({side * 0.3f, 0, z}, {side * 0.3f, 0.75f, z}, 0.09f, white, 5);
  }
  kit.rod({0, 1.4f, -0.95f}, {0, 0.7f, -1.05f}, 0.03f, charcoal, 3);
  return kit.finish();
}

MeshPtr hen_mesh(Color feathers) {
  MeshKit kit;
  kit.ball({0, 0.3f, 0}, {0.14f, 0.14f, 0.2f}, feathers, 6, MeshKit::Surface::faceted);
  kit.ball({0, 0.45f, 0.15f}, Vec3{0.08f}, feathers, 5);
  kit.box({0, 0.55f, 0.15f}, {0.03f, 0.07f, 0.08f}, red);
  kit.box({0, 0.44f, 0.25f}, {0.04f, 0.03f, 0.06f}, orange);
  kit.box({0, 0.38f, -0.2f}, {0.04f, 0.16f, 0.1f}, feathers.shaded(0.8f));
  for (const float side : {-1.f, 1.f}) kit.rod({side * 0.05f, 0, 0}, {side * 0.05f, 0.18f, 0}, 0.015f, orange, 3);
  return kit.finish();
}

MeshPtr tractor_mesh(Color paint) {
  MeshKit kit;
  // Bonnet and body, then the cab.
  kit.box({0, 1.15f, 0.75f}, {0.95f, 0.9f, 2.1f}, glossy(paint), 0.08f);
  kit.box({0, 1.15f, 1.82f}, {0.8f, 0.7f, 0.05f}, charcoal);
  kit.box({0, 1.5f, -0.85f}, {1.5f, 0.3f, 1.3f}, glossy(paint));
  for (const float x : {-0.7f, 0.7f}) {
    for (const float z : {-0.25f, -1.45f}) kit.rod({x, 1.6f, z}, {x, 2.8f, z}, 0.05f, charcoal, 4);
  }
  kit.box({0, 2.85f, -0.85f}, {1.6f, 0.12f, 1.5f}, glossy(paint));
  kit.plate({0, 2.2f, -0.22f}, {1.3f, 1}, Paint{glass, 0.8f});
  kit.rod({0.35f, 1.6f, 1.4f}, {0.35f, 2.7f, 1.4f}, 0.06f, charcoal, 5);
  {
    // The frame moves the driver onto the seat, and the block ends it so that the wheels are
    // placed from the tractor's origin again.
    const auto seat = kit.at({0, 1.65f, -0.95f});
    add_seated_person(kit, PersonLook::driver());
  }
  // Big wheels behind, small ones in front.
  for (const float side : {-1.f, 1.f}) {
    // Each wheel's centre is as high as its radius, 0.85 m behind and 0.45 m in front, so all four
    // touch the ground at y = 0. They belong to the one mesh and cannot turn separately.
    kit.rod({side * 0.72f, 0.85f, -0.9f}, {side * 1.12f, 0.85f, -0.9f}, 0.85f, charcoal, 12, MeshKit::Surface::smooth);
    // The hub is 2 cm longer than the tyre on either side, so it shows on both faces.
    kit.rod({side * 0.7f, 0.85f, -0.9f}, {side * 1.14f, 0.85f, -0.9f}, 0.45f, yellow, 8);
    kit.rod({side * 0.55f, 0.45f, 1.3f}, {side * 0.85f, 0.45f, 1.3f}, 0.45f, charcoal, 10, MeshKit::Surface::smooth);
    kit.rod({side * 0.54f, 0.45f, 1.3f}, {side * 0.86f, 0.45f, 1.3f}, 0.22f, yellow, 6);
    kit.box({side * 0.92f, 1.8f, -0.9f}, {0.5f, 0.08f, 1.8f}, glossy(paint));
  }
  kit.box({0, 1.2f, 1.85f}, {0.5f, 0.1f, 0.05f}, glowing(lamplight));
  return kit.finish();
}

// The wheel turns about X with its hub on the origin, so it must be placed at the height of its
// axle. `radius` has to be well over 0.25 m, the depth of the rims.
MeshPtr water_wheel(float radius) {
  MeshKit kit;
  for (const float x : {-0.6f, 0.6f}) {
    const auto rim = kit.at({x, 0, 0}, {0, 0, 90});
    kit.lathe(Vec3{0, -0.08f, 0}, {{radius, 0}, {radius, 0.16f}, {radius - 0.25f, 0.16f}, {radius - 0.25f, 0}}, timber,
              14);
  }
  // Twelve spokes, 30 degrees apart, run from the axle to the rims. The paddles are 1.3 m wide to
  // reach across both rims, which lie 0.6 m to either side.
  for (int i = 0; i < 12; ++i) {
    const float angle = float(i) * pi / 6;
    const Vec3 out{0, std::sin(angle), std::cos(angle)};
    kit.rod(Vec3{0}, out * radius, 0.07f, timber.shaded(0.8f), 4);
    const auto paddle = kit.at(out * (radius - 0.2f), {angle * 57.3f, 0, 0});
    kit.box(Vec3{0}, {1.3f, 0.5f, 0.08f}, timber.shaded(1.1f));
  }
  kit.rod({-0.9f, 0, 0}, {0.9f, 0, 0}, 0.2f, charcoal, 6);
  return kit.finish();
}

// The origin is on the cord and not at the foot: the sack hangs from 0.1 to 1 m below it, and the
// cord goes on 2 m above.
MeshPtr sack() {
  MeshKit kit;
  kit.lathe(-y_axis * 1.f, {{0.25f, 0}, {0.35f, 0.3f}, {0.3f, 0.75f}, {0.08f, 0.9f}, {0, 0.9f}},
            blend(sand, wood, 0.3f), 7);
  kit.rod(-y_axis * 0.1f, y_axis * 2.f, 0.02f, charcoal, 3);
  return kit.finish();
}

}  // namespace content
