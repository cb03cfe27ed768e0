/*
 * Builds the meshes and models of fairground rides and landmarks from lathed, extruded and boxed
 * pieces. Whatever turns, swings or drifts comes back as a mesh about its own origin, and what
 * stands still as a model with its obstacles and lamps. The two halves meet through constants in
 * the header, such as big_wheel_hub and swing_bar, so a change of size here has to be matched
 * there.
 */
#include "content/art/amusements.h"

#include "content/art/palette.h"

namespace content {
namespace {

using namespace palette;

// carousel indexes this with i below 6 and no modulo, so it needs at least six entries; big_wheel
// wraps with i % 6.
constexpr Color fairground[] = {red, yellow, teal, orange, blue, pink};

/// Like a lathe, in gores of two colours.
void add_striped(MeshKit& kit, const std::vector<Vec2>& profile, int gores, Paint even, Paint odd) {
  for (int gore = 0; gore < gores; ++gore) {
    const auto point = [&](size_t i, int edge) {
      return direction_of(360 * float(gore + edge) / float(gores)) * profile[i].x + y_axis * profile[i].y;
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
      kit.face({point(i, 0), point(i, 1), point(i + 1, 1), point(i + 1, 0)}, gore % 2 ? odd : even);
    }
  }
}

}  // namespace

MeshPtr carousel() {
  MeshKit kit;
  kit.lathe(Vec3{0}, {{5, 0}, {5, 0.45f}, {1, 0.45f}, {1, 4}}, cream, 12);
  add_striped(kit, {{0, 4}, {5.4f, 3.6f}, {5.4f, 4.2f}, {2, 5.4f}, {0, 6.8f}}, 12, red, {white, 0, 0.6f});
  kit.ball(y_axis * 6.9f, Vec3{0.35f}, glowing(yellow), 6);
  for (int i = 0; i < 6; ++i) {
    // The extra 90 degrees lays the horse's length, the first coordinate of its profile, along the
    // circle instead of out from the centre.
    const auto place = kit.at(direction_of(60 * float(i)) * 3.7f, y_axis * (60 * float(i) + 90));
    kit.rod(Vec3{0}, y_axis * 3.8f, 0.06f, yellow, 3);
    const auto horse = kit.at(y_axis * (0.8f + 0.4f * float(i % 2)));
    kit.extrude({{-0.9f, 0},
                 {-0.7f, 0.9f},
                 {0.3f, 0.9f},
                 {0.55f, 1.6f},
                 {1.1f, 1.25f},
                 {0.75f, 1.1f},
                 {0.9f, 0},
                 {0.45f, 0.45f},
                 {-0.45f, 0.45f}},
                0.4f, fairground[i]);
  }
  return kit.finish();
}

MeshPtr big_wheel() {
  constexpr int cabins = 12;
  constexpr float radius = 11.5f;
  MeshKit kit;
  // Point 12 falls on point 0, so the chords to rim(i + 1) close the ring with no special case.
  const auto rim = [](int i) { return from_euler({0, 0, 360 * float(i) / cabins}) * y_axis * radius; };
  for (int i = 0; i < cabins; ++i) {
    kit.rod(Vec3{0}, rim(i), 0.14f, glowing(white), 3);
    kit.rod(rim(i), rim(i + 1), 0.22f, glowing(white), 3);
    kit.rod(rim(i) * 0.55f, rim(i + 1) * 0.55f, 0.14f, glowing(pink), 3);
    // Round cabins look right whichever way up they are.
    kit.ball(rim(i), {1.35f, 1.35f, 1.1f}, glowing(fairground[i % 6]), 6);
  }
  kit.rod(-z_axis * 1.8f, z_axis * 1.8f, 1, glowing(yellow), 8);
  return kit.finish();
}

Model big_wheel_frame() {
  Model model;
  for (const float z : {-1.6f, 1.6f}) {
    model.body.mirrored([&] { model.body.rod({6, 0, z * 1.6f}, big_wheel_hub + z_axis * z, 0.35f, steel, 4); });
  }
  model.solid_block(Vec3{0}, {15, 1.2f, 7}, blend(blue, navy, 0.4f));
  model.lamps.push_back({y_axis * 6.f, 18, 0, blend(lamplight, pink, 0.4f)});
  return model;
}

MeshPtr rotor(int blades, float length, float width, Color even, Color odd) {
  MeshKit kit;
  for (int i = 0; i < blades; ++i) {
    const auto frame = kit.at(Vec3{0}, z_axis * 360.f * float(i) / float(blades));
    kit.box({0, length / 2, 0}, Vec3{0.04f, 1, 0.04f} * length, wood);
    // The sail lies to one side of the spar and runs from 0.2 to 1.0 of its length. An odd number
    // of blades puts two of the even colour side by side.
    kit.box({width / 2, length * 0.6f, 0}, {width, length * 0.8f, length * 0.015f}, i % 2 ? odd : even);
  }
  kit.ball(Vec3{0}, Vec3{length * 0.09f}, slate, 6);
  return kit.finish();
}

Model windmill_tower() {
  Model model;
  // Starts 3 below the origin, so the foot still reaches the ground on a slope; 15 up from there
  // meets the cap at 12.
  model.body.lathe(-y_axis * 3.f, {{4.8f, 0}, {2.8f, 15}}, cream);
  model.body.lathe(y_axis * 12.f, {{0, 0}, {3.4f, 0}, {2.6f, 2.2f}, {0, 3.8f}}, brick);
  model.body.lathe(y_axis * 4.f, {{0, 0}, {5.2f, 0}, {5.2f, 0.4f}, {0, 0.4f}}, wood);
  model.body.box({0, 7.5f, 3}, {1, 1.4f, 0.6f}, {glass, 1, 1});
  model.obstruct(Vec3{0}, {8, 12, 8});
  return model;
}

Model swing_frame() {
  Model model;
  model.close.mirrored([&] {
    for (const float z : {-1.2f, 1.2f}) model.close.rod({2, 0, z}, swing_bar + x_axis * 2.f, 0.09f, blue, 4);
  });
  model.close.rod(swing_bar - x_axis * 2.1f, swing_bar + x_axis * 2.1f, 0.09f, yellow, 4);
  model.obstruct(Vec3{0}, {4.2f, 3, 2});
  return model;
}

MeshPtr swing_seats() {
  MeshKit kit;
  kit.mirrored([&] {
    // The ropes hang from the origin, which belongs at swing_bar: 3 - 2.3 leaves the seats 0.7
    // above the ground.
    for (const float x : {0.55f, 1.25f}) kit.rod({x, 0, 0}, {x, -2.3f, 0}, 0.03f, steel, 3);
    kit.box({0.9f, -2.3f, 0}, {0.85f, 0.08f, 0.35f}, red);
  });
  return kit.finish();
}

Model slide() {
  Model model;
  model.close.extrude({{0.8f, 2}, {3.8f, 0.3f}, {4.6f, 0.3f}, {4.6f, 0.1f}, {3.7f, 0.1f}, {0.8f, 1.75f}}, 0.9f,
                      glossy(yellow));
  model.close.box(y_axis * 2.2f, {1.7f, 0.8f, 1.7f}, teal);
  model.close.lathe(y_axis * 3.5f, {{0, 0}, {1.5f, 0}, {0, 1.1f}}, red, 4);
  for (const float z : {-0.75f, 0.75f})
    model.close.mirrored([&] { model.close.block({0.75f, 0, z}, {0.14f, 3.5f, 0.14f}, wood); });
  model.obstruct(Vec3{0}, {1.7f, 3, 1.7f});
  return model;
}

Model fountain() {
  Model model;
  model.body.lathe(Vec3{0}, {{3.8f, 0}, {3.8f, 0.75f}, {3.3f, 0.75f}, {3.3f, 0.5f}}, cream, 12);
  model.body.lathe(y_axis * 0.55f, {{3.3f, 0}, {0, 0}}, {water, 0.8f, 0.5f}, 12);
  model.body.lathe(Vec3{0}, {{0.8f, 0}, {0.4f, 1.6f}, {1.7f, 2.1f}, {0.3f, 2.1f}, {0.15f, fountain_spout.y}}, cream);
  // Two square boxes, one turned by 45 degrees, approximate the round basin: their outline lies
  // between 3.25 and 4.24 from the axis, against a radius of 3.8.
  for (const float heading : {0.f, 45.f}) model.solids.push_back({y_axis, {6, 2, 6}, from_euler(y_axis * heading)});
  model.lamps.push_back({y_axis * 2.f, 9, 0, powder});
  return model;
}

MeshPtr hot_air_balloon() {
  MeshKit kit;
  add_striped(kit, {{0, 3}, {1.2f, 3}, {4.8f, 8}, {6, 11}, {5.4f, 14}, {3.2f, 16.2f}, {0, 17}}, 12, {red, 0, 0.6f},
              {yellow, 0, 0.6f});
  kit.box(y_axis * 0.6f, {1.7f, 1.2f, 1.7f}, wood);
  kit.mirrored([&] { kit.rod({0.8f, 1, 0}, {1.2f, 3.1f, 0}, 0.06f, charcoal, 3); });
  return kit.finish();
}

MeshPtr sailing_boat(Color color) {
  MeshKit kit;
  // The hull runs from z = -2.3 to 2.8 and is 1.8 wide. sailing_boat_hull and its centre repeat
  // these numbers, 5.1 long about z = 0.25, so change them together.
  kit.extrude({{-2, -0.3f}, {1.6f, -0.3f}, {2.8f, 0.7f}, {-2.3f, 0.6f}}, 1.8f, color, 0.3f);
  kit.rod({0, 0.5f, 0.5f}, {0, 6.4f, 0.5f}, 0.07f, wood, 3);
  kit.extrude({{0.4f, 1.3f}, {0.4f, 6.3f}, {-2.3f, 1.3f}}, 0.05f, white);
  kit.extrude({{0.65f, 1.1f}, {0.65f, 5.4f}, {2.6f, 1.1f}}, 0.05f, blend(color, white, 0.5f));
  return kit.finish();
}

Model lighthouse() {
  Model model;
  model.body.ball(Vec3{0}, {9, 3.5f, 8}, rock, 7, MeshKit::Surface::faceted);
  for (int band = 0; band < 4; ++band) {
    // Each band narrows by 0.25 over its height of 3.2, to the radius at which the next begins.
    // Four of them from y = 2 end at 14.8, where the gallery sits. The glowing room above it spans
    // 15.3 to 17.1, with lighthouse_lamp at its middle.
    const float radius = 2.6f - 0.25f * float(band);
    model.body.lathe(y_axis * (2 + 3.2f * float(band)), {{radius, 0}, {radius - 0.25f, 3.2f}}, band % 2 ? red : white,
                     10);
  }
  model.body.lathe(y_axis * 14.8f, {{0, 0}, {2.4f, 0}, {2.4f, 0.5f}, {0, 0.5f}}, navy, 10);
  model.body.lathe(y_axis * 15.3f, {{1.2f, 0}, {1.2f, 1.8f}}, glowing(lamplight));
  model.body.lathe(y_axis * 17.1f, {{0, 0}, {1.8f, 0}, {0, 1.6f}}, red);
  return model;
}

MeshPtr weather_vane() {
  MeshKit kit;
  kit.rod(-y_axis, y_axis * 1.4f, 0.07f, yellow, 4);
  kit.extrude({{-1.4f, 0.5f},
               {-0.8f, 0.9f},
               {0.7f, 0.9f},
               {0.7f, 0.6f},
               {1.5f, 1},
               {0.7f, 1.4f},
               {0.7f, 1.1f},
               {-0.8f, 1.1f},
               {-1.4f, 1.5f}},
              0.1f, glossy(yellow));
  return kit.finish();
}

MeshPtr barber_pole() {
  constexpr int sides = 8, rings = 8;
  constexpr Color stripes[] = {red, white, blue, white};
  MeshKit kit;
  const auto point = [](int side, int ring) {
    // Adding ring to side twists each ring by one side, 45 degrees, so the stripes climb in a
    // spiral and make one full turn over the eight rings.
    return direction_of(360 * (float(side) + float(ring)) / sides) * 0.25f + y_axis * 0.2f * float(ring);
  };
  for (int side = 0; side < sides; ++side) {
    for (int ring = 0; ring < rings; ++ring) {
      kit.face({point(side, ring), point(side + 1, ring), point(side + 1, ring + 1), point(side, ring + 1)},
               stripes[side % 4]);
    }
  }
  for (const float y : {0.f, 0.2f * rings}) kit.ball(y_axis * y, {0.3f, 0.2f, 0.3f}, glowing(white), 6);
  return kit.finish();
}

MeshPtr clock_hand(float length) {
  MeshKit kit;
  // Reaches from -0.2 to 1.0 of the length, so a short tail passes the pivot.
  kit.box(y_axis * length * 0.4f, {0.16f, length * 1.2f, 0.06f}, navy);
  return kit.finish();
}

MeshPtr film_reel() {
  MeshKit kit;
  kit.rod(-z_axis * 0.2f, z_axis * 0.2f, 1.9f, glowing(yellow), 14);
  for (float angle = 0; angle < 360; angle += 72) {
    const Vec3 hole = from_euler(z_axis * angle) * y_axis * 1.1f;
    // Not a real hole, but a dark rod that stands 0.04 proud of the disc on both faces.
    kit.rod(hole - z_axis * 0.24f, hole + z_axis * 0.24f, 0.45f, navy, 8);
  }
  return kit.finish();
}

}  // namespace content
