/*
 * Makes the parts that vehicle bodies share: wheels, arches, lamps and lettering. Most functions
 * add faces to a kit they are given, in a frame opened for the purpose, while `wheel` finishes a
 * mesh of its own. The shape of a wheel arch comes from `arch` alone; `lower_edge` and `mudguard`
 * both ask it, so the cut in the body and the lip around it agree. In a lathe the order of the
 * profile decides which way the surface faces, so swapping points turns a part inside out.
 */
#include "content/art/vehicles/fittings.h"

#include <map>

namespace content::fittings {
namespace {

constexpr int arch_segments = 5;
constexpr float large_wheel = 0.5f;

using Stroke = std::vector<Vec2>;

/// In a cell 2 wide and 4 high, as it is read.
const std::map<char, std::vector<Stroke>>& glyphs() {
  static const std::map<char, std::vector<Stroke>> table{
      {'1', {{{0.3f, 3.2f}, {1.2f, 4}, {1.2f, 0}}}},
      {'2', {{{0, 3.4f}, {0.5f, 4}, {1.5f, 4}, {2, 3.4f}, {2, 2.6f}, {0, 0}, {2, 0}}}},
      {'3', {{{0, 4}, {2, 4}, {0.9f, 2.4f}, {2, 1.8f}, {2, 0.6f}, {1.4f, 0}, {0, 0.1f}}}},
      {'4', {{{1.6f, 0}, {1.6f, 4}, {-0.1f, 1.2f}, {2.2f, 1.2f}}}},
      {'A', {{{0, 0}, {1, 4}, {2, 0}}, {{0.4f, 1.2f}, {1.6f, 1.2f}}}},
      {'I', {{{1, 0}, {1, 4}}}},
      {'N', {{{0, 0}, {0, 4}, {2, 0}, {2, 4}}}},
      {'O', {{{0.5f, 0}, {0, 0.6f}, {0, 3.4f}, {0.5f, 4}, {1.5f, 4}, {2, 3.4f}, {2, 0.6f}, {1.5f, 0}, {0.5f, 0}}}},
      {'T', {{{0, 4}, {2, 4}}, {{1, 4}, {1, 0}}}},
      {'W', {{{-0.2f, 4}, {0.3f, 0}, {1, 2.4f}, {1.7f, 0}, {2.2f, 4}}}},
      {'X', {{{0, 0}, {2, 4}}, {{0, 4}, {2, 0}}}},
      {' ', {}},
  };
  return table;
}

void add_line(MeshKit& kit, Vec2 from, Vec2 to, Paint paint) {
  constexpr float half_thickness = 0.36f;
  const Vec2 along = glm::normalize(to - from) * half_thickness, aside{-along.y, along.x};
  // Running 0.6 of the half thickness past both ends closes the notches where strokes meet at an
  // angle. The two points must differ, since a line of no length has no direction.
  const Vec2 start = from - along * 0.6f, end = to + along * 0.6f;
  kit.face({{start - aside, 0}, {end - aside, 0}, {end + aside, 0}, {start + aside, 0}}, paint);
}

void add_rear_lamps(MeshKit& kit, Vec3 centre, Vec2 size, Paint paint) {
  kit.mirrored([&] {
    const auto rear = kit.at(centre, to_rear);
    lozenge(kit, Vec3{0}, size, std::min(size.x, size.y) * 0.28f, paint);
  });
}

}  // namespace

MeshPtr wheel(const VehicleFrame& frame, float side) {
  constexpr auto smooth = MeshKit::Surface::smooth;
  constexpr int holes = 5;
  const int sides = frame.wheel_radius > large_wheel ? 14 : 10;
  const float r = frame.wheel_radius, half = frame.wheel_width() / 2;
  MeshKit kit;
  // A `side` of -1 mirrors the whole wheel, which moves the hub cap to the other side.
  const auto facing = kit.at(Vec3{0}, Vec3{0}, {side, 1, 1});
  for (int hole = 0; hole < holes; ++hole) {
    // Scaled by the radius, so the corners below are shares of it. The holes lie 0.009 outside the
    // chrome disc, and are made before `on_axle` turns the frame for the lathes.
    const auto turned = kit.at({half + 0.024f, 0, 0}, {360.f * float(hole) / holes, 0, 0}, Vec3{r});
    kit.face({{0, 0.27f, 0}, {0, 0.39f, -0.09f}, {0, 0.49f, 0}, {0, 0.39f, 0.09f}}, palette::slate);
  }
  const auto on_axle = kit.at(Vec3{0}, {0, 0, -90});
  kit.lathe(Vec3{0}, {{0, -half}, {r, -half}, {r * 1.01f, half * 0.6f}, {r * 0.6f, half * 1.1f}}, trim, sides, smooth);
  kit.lathe(Vec3{0}, {{r * 0.62f, half + 0.015f}, {0, half + 0.015f}}, chrome, sides);
  // A lone front wheel can be seen from both sides. This profile runs outwards from the centre,
  // unlike the hub cap's, so that it faces the other way.
  if (frame.has_one_front_wheel) kit.lathe(Vec3{0}, {{0, -half - coat}, {r * 0.6f, -half - coat}}, chrome, sides);
  return kit.finish();
}

// Six corners in steps of 36 degrees. With a wheel radius of 0.3 and an arch radius of 0.4, the
// third is at 72 degrees: 0.12 behind the axle and 0.255 + 0.448 * 0.95 = 0.68 high. The fourth is
// as high, so the arch is flat on top.
std::vector<Vec2> arch(const VehicleFrame& frame, float axle, float radius, float sill) {
  std::vector<Vec2> corners;
  for (int i = 0; i <= arch_segments; ++i) {
    const float angle = pi * float(i) / arch_segments;
    corners.push_back({axle - radius * std::cos(angle), frame.wheel_radius * 0.85f + radius * 1.12f * std::sin(angle)});
  }
  // The ends drop to the sill, so that an arch joins the straight lower edge on both sides.
  corners.front().y = corners.back().y = sill;
  return corners;
}

float lower_edge(const VehicleFrame& frame, float z, float sill) {
  // The sign of `z` picks the wheel, so either arch has to keep to its own half of the car.
  const std::vector<Vec2> corners = arch(frame, z > 0 ? frame.front_axle : frame.rear_axle, frame.arch_radius(), sill);
  for (size_t i = 1; i < corners.size(); ++i) {
    // Passes over all segments but the one that holds `z`. At or beyond either end none is left
    // and the sill is returned.
    if (z <= corners[i - 1].x || z >= corners.back().x || z > corners[i].x) continue;
    return std::max(sill,
                    glm::mix(corners[i - 1].y, corners[i].y, fraction_between(corners[i - 1].x, corners[i].x, z)));
  }
  return sill;
}

void mudguard(MeshKit& kit, const VehicleFrame& frame, float axle, float sill, float inner_x, float outer_x,
              Paint paint) {
  // The lip starts 0.01 inside the opening, so no gap shows between it and the body.
  const std::vector<Vec2> inner = arch(frame, axle, frame.arch_radius() - 0.01f, sill);
  const std::vector<Vec2> outer = arch(frame, axle, frame.arch_radius() + 0.06f, sill);
  const auto at = [](float x, Vec2 corner) { return Vec3{x, corner.y, corner.x}; };
  for (size_t i = 1; i < inner.size(); ++i) {
    kit.face({at(outer_x, inner[i - 1]), at(outer_x, outer[i - 1]), at(outer_x, outer[i]), at(outer_x, inner[i])},
             paint);
    kit.face({at(outer_x, outer[i - 1]), at(inner_x, outer[i - 1]), at(inner_x, outer[i]), at(outer_x, outer[i])},
             paint);
  }
}

void disc(MeshKit& kit, Vec3 centre, float radius, Paint paint, int sides) {
  const auto upright = kit.at(centre, {90, 0, 0});
  kit.lathe(Vec3{0}, {{radius, 0}, {0, 0}}, paint, sides);
}

// `cut` has to stay below half the shorter side, or the corners cross over. A size of {0.36, 0.17}
// with a cut of 0.05 leaves upright edges 0.07 long.
void lozenge(MeshKit& kit, Vec3 centre, Vec2 size, float cut, Paint paint) {
  const float x = size.x / 2, y = size.y / 2;
  const auto there = kit.at(centre);
  kit.face({{x, cut - y, 0},
            {x, y - cut, 0},
            {x - cut, y, 0},
            {cut - x, y, 0},
            {-x, y - cut, 0},
            {-x, cut - y, 0},
            {cut - x, -y, 0},
            {x - cut, -y, 0}},
           paint);
}

void round_lamp(MeshKit& kit, Vec3 centre, float radius) {
  disc(kit, centre, radius, head_lamp);
  const auto upright = kit.at(centre, {90, 0, 0});
  // The shell comes to a point 1.6 radii behind the lens. Its rim is wider than the lens, and the
  // trim disc closing it 0.01 further back shows as a dark ring.
  kit.lathe(Vec3{0}, {{0, -radius * 1.6f}, {radius * 1.22f, -0.01f}}, chrome, 8, MeshKit::Surface::smooth);
  kit.lathe(Vec3{0}, {{radius * 1.22f, -0.01f}, {0, -0.01f}}, trim);
}

void lettering(MeshKit& kit, Vec3 centre, float height, std::string_view text, Paint paint) {
  constexpr float advance = 3.3f;
  const float unit = height / 4;
  // Seen from +Z, the reader's right is -X.
  const auto sheet = kit.at(centre, Vec3{0}, {-unit, unit, 1});
  // The last letter adds its width of 2 and no gap. TAXI is 3 * 3.3 + 2 = 11.9 units wide and
  // starts at -5.95.
  Vec2 origin{-(advance * float(text.size() - 1) + 2) / 2, -2};
  for (const char letter : text) {
    // `at` throws for a character that is not in the table. A space is there without strokes and
    // just moves on.
    for (const Stroke& stroke : glyphs().at(letter)) {
      for (size_t i = 1; i < stroke.size(); ++i) add_line(kit, origin + stroke[i - 1], origin + stroke[i], paint);
    }
    origin.x += advance;
  }
}

void tail_lamps(VehicleKits& kits, Vec3 centre, Vec2 size) {
  add_rear_lamps(kits.body, centre, size, tail_lamp);
  // The lit lamp goes in a kit of its own. It is 1.12 times as large and a coat further back, so
  // it covers the red one when shown.
  add_rear_lamps(kits.brake_lights, centre - z_axis * coat, size * 1.12f, brake_light);
}

void reversing_lamps(VehicleKits& kits, Vec3 centre, Vec2 size) {
  add_rear_lamps(kits.body, centre, size, glossy(palette::steel));
  add_rear_lamps(kits.reversing_lights, centre - z_axis * coat, size * 1.12f, colors::white);
}

}  // namespace content::fittings
