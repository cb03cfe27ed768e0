/*
 * Builds meshes for things at sea, with y = 0 at the water's surface for those that float or stand
 * in it. Each call builds a new mesh, so a caller that wants several alike should keep the result.
 * The hoop, its glow and the foam go round a circle in equal segments from angle a to angle b, and
 * the last b comes back to the start, which closes them. The rock alone draws on a Random, so the
 * same state of it gives the same rock.
 */
#include "content/art/sea_marks.h"

#include "content/art/palette.h"

namespace content::sea_marks {
namespace {

constexpr Paint float_paint = glossy(palette::white);
constexpr auto smooth = MeshKit::Surface::smooth;

}  // namespace

MeshPtr buoy(Color color) {
  MeshKit kit;
  const Paint paint = glossy(color);
  // Below the water a counterweight; above it a drum with a white band, a cage and a top mark.
  kit.lathe({0, -0.6f, 0}, {{0.1f, 0}, {0.55f, 0.25f}, {0.62f, 0.6f}, {0.62f, 0.9f}, {0.5f, 1.0f}, {0, 1.0f}}, paint,
            12, smooth);
  kit.lathe({0, 0.22f, 0}, {{0.63f, 0}, {0.63f, 0.16f}}, float_paint, 12);
  for (int i = 0; i < 4; ++i) {
    const float angle = float(i) * pi / 2 + pi / 4;
    kit.rod({std::sin(angle) * 0.35f, 0.38f, std::cos(angle) * 0.35f},
            {std::sin(angle) * 0.08f, 1.45f, std::cos(angle) * 0.08f}, 0.035f, paint, 4);
  }
  kit.lathe({0, 1.4f, 0}, {{0.12f, 0}, {0.16f, 0.05f}, {0, 0.05f}}, paint, 8);
  kit.ball({0, 1.62f, 0}, Vec3{0.16f}, glowing(color.shaded(1.2f)), 8);
  return kit.finish();
}

MeshPtr rock(float radius, Random& random) {
  MeshKit kit;
  const Color dry = palette::rock, wet = palette::rock.shaded(0.62f), weed = palette::dark_leaf.shaded(0.7f);
  const int lumps = 3 + int(random.between(0, 3));
  for (int i = 0; i < lumps; ++i) {
    const float angle = random.between(0, 2 * pi), out = i == 0 ? 0 : random.between(0.3f, 0.7f) * radius;
    const float size = (i == 0 ? 1 : random.between(0.45f, 0.7f)) * radius;
    // Before its tilt, a lump's top is 0.4 * size above its centre, so 0.65 * size - 0.5 above the
    // water: 0.8 m for a size of 2. Below a size of about 0.77 it stays under.
    const Vec3 centre{std::sin(angle) * out, size * 0.25f - 0.5f, std::cos(angle) * out};
    // A braced list is evaluated left to right, which fixes the order of the draws and so the
    // shape.
    const auto lump = kit.at(centre, {random.between(-10, 10), random.between(0, 360), random.between(-10, 10)});
    kit.lathe({0, -size, 0},
              {{size * 0.9f, 0},
               {size * 1.0f, size * 0.55f},
               {size * 0.8f, size * 0.95f},
               {size * 0.62f, size * 1.15f},
               {size * 0.3f, size * 1.35f},
               {0, size * 1.4f}},
              i % 2 ? dry : dry.shaded(0.9f), 7);
  }
  // A dark, weedy band where the sea washes it.
  kit.lathe({0, -0.7f, 0}, {{radius * 1.08f, 0}, {radius * 1.1f, 0.55f}, {radius * 0.9f, 0.8f}}, wet, 9);
  // Wider than the wet band just from about 0.09 below the water to 0.05 above, so the weed shows
  // as a thin line there.
  kit.lathe({0, -0.25f, 0}, {{radius * 1.09f, 0}, {radius * 1.02f, 0.3f}}, weed, 9);
  return kit.finish();
}

MeshPtr ring(float radius, Color color) {
  MeshKit kit;
  const Paint paint = glossy(color);
  // Even, so that the stripes still alternate where the last segment meets the first.
  constexpr int segments = 16;
  constexpr float tube = 0.22f;
  // Stripes of colour and white round the hoop, which stands across the way through it.
  for (int i = 0; i < segments; ++i) {
    const float a = 2 * pi * float(i) / segments, b = 2 * pi * float(i + 1) / segments;
    // The middle of the tube is 0.3 above the water at its lowest: a radius of 3 runs from 0.3 to
    // 6.3.
    const Vec3 from{std::sin(a) * radius, radius + 0.3f + std::cos(a) * radius, 0};
    const Vec3 to{std::sin(b) * radius, radius + 0.3f + std::cos(b) * radius, 0};
    kit.rod(from, to, tube, i % 2 ? float_paint : paint, 6);
  }
  // It floats on two pontoons either side.
  for (const float side : {-1.f, 1.f}) {
    kit.rod({side * radius, 0.05f, -0.7f}, {side * radius, 0.05f, 0.7f}, 0.35f, glossy(palette::orange), 8);
  }
  return kit.finish();
}

// Centred on its origin, unlike ring, so it has to be raised by radius + 0.3 to fill that hoop.
MeshPtr ring_glow(float radius) {
  MeshKit kit;
  constexpr int segments = 20;
  const Color rim = colors::white.with_alpha(0.7f), middle = palette::yellow.with_alpha(0.12f);
  for (int i = 0; i < segments; ++i) {
    const float a = 2 * pi * float(i) / segments, b = 2 * pi * float(i + 1) / segments;
    const Vec3 outer_a{std::sin(a) * radius, std::cos(a) * radius, 0},
        outer_b{std::sin(b) * radius, std::cos(b) * radius, 0};
    kit.face({outer_a * 0.8f, outer_a, outer_b, outer_b * 0.8f}, rim);
    kit.face({Vec3{0}, outer_a * 0.8f, outer_b * 0.8f}, middle);
  }
  return kit.finish();
}

MeshPtr boom(float length) {
  MeshKit kit;
  // Rounded down, so floats are at least 0.9 apart and, at 0.8 long, don't touch: 10 m gets 11,
  // 0.91 apart. Below 0.9 m there are none, and the loop with its division is skipped.
  const int floats = int(length / 0.9f);
  for (int i = 0; i < floats; ++i) {
    const float x = (float(i) + 0.5f) * length / float(floats) - length / 2;
    kit.rod({x - 0.4f, 0.15f, 0}, {x + 0.4f, 0.15f, 0}, 0.38f, glossy(i % 2 ? palette::charcoal : palette::yellow), 8);
  }
  kit.rod({-length / 2, 0.55f, 0}, {length / 2, 0.55f, 0}, 0.06f, palette::steel, 4);
  return kit.finish();
}

MeshPtr foam_ring(float radius) {
  MeshKit kit;
  constexpr int segments = 18;
  for (int i = 0; i < segments; ++i) {
    const float a = 2 * pi * float(i) / segments, b = 2 * pi * float(i + 1) / segments;
    const Vec3 outer_a{std::sin(a) * radius, 0, std::cos(a) * radius},
        outer_b{std::sin(b) * radius, 0, std::cos(b) * radius};
    kit.face({outer_a * 0.7f, outer_a, outer_b, outer_b * 0.7f}, colors::white.with_alpha(0.6f));
  }
  return kit.finish();
}

MeshPtr ramp(Vec3 size) {
  MeshKit kit;
  const Paint deck = palette::wood.shaded(1.05f), side = palette::wood.shaded(0.75f);
  // The slope, in planks, from the water up to its lip.
  kit.extrude({{-size.z / 2, 0}, {size.z / 2, size.y}, {size.z / 2, size.y - 0.3f}, {-size.z / 2 + 0.8f, -0.3f}},
              size.x, deck, 0.04f);
  for (float z = -size.z / 2 + 0.6f; z < size.z / 2; z += 0.9f) {
    // The height of the slope at z, plus 2 cm: on a ramp 3 high and 9 long, z = -3.9 gives 0.2 +
    // 0.02.
    const float y = (z + size.z / 2) / size.z * size.y + 0.02f;
    // A negative turn about X lifts the +Z end, to match the slope.
    const auto plank = kit.at({0, y, z}, {-glm::degrees(std::atan2(size.y, size.z)), 0, 0});
    kit.box(Vec3{0}, {size.x - 0.1f, 0.03f, 0.1f}, side);
  }
  kit.mirrored([&] {
    kit.rod({size.x / 2, size.y + 0.6f, size.z / 2}, {size.x / 2, 0.5f, -size.z / 2}, 0.06f, glossy(palette::yellow),
            5);
    kit.rod({size.x / 2, size.y, size.z / 2}, {size.x / 2, size.y + 0.6f, size.z / 2}, 0.06f, glossy(palette::yellow),
            5);
    for (const float z : {-size.z / 4, size.z / 4}) {
      kit.rod({size.x / 2 - 0.3f, -0.3f, z - 1.2f}, {size.x / 2 - 0.3f, -0.3f, z + 1.2f}, 0.45f, float_paint, 8);
    }
  });
  return kit.finish();
}

}  // namespace content::sea_marks
