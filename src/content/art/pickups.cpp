/*
 * Builds the collectible items as meshes, each on the first call, and returns the same one
 * afterwards. Makers draw details and round bodies for the front, and both_faces repeats them
 * turned half round for the back; parts that span the whole thickness are added once, outside it.
 * Two turns fit the kit's shapes to this front view: y_to_z turns the height of a lathed profile
 * into depth, and side_view_to_front brings an extruded outline round to face ahead.
 */
#include "content/art/pickups.h"

#include "content/art/mesh_kit.h"
#include "content/art/palette.h"

namespace content::pickups {
namespace {

constexpr Paint shining(Color color) { return {color, 0.7f, 0.8f}; }
constexpr Vec3 y_to_z{90, 0, 0};
constexpr Vec3 side_view_to_front{0, 90, 0};

/// Builds the face that looks along +Z, and the same again looking the other way.
template <class Build>
void both_faces(MeshKit& kit, Build build) {
  // The second pass is turned, not mirrored, so the back reads the same way round as the front.
  // build runs twice, so it should do nothing but add shapes.
  build();
  const auto back = kit.at(Vec3{0}, {0, 180, 0});
  build();
}

/// A five-pointed star that faces +Z and rises to its middle.
void add_star(MeshKit& kit, Vec3 centre, float radius, float rise, Paint paint) {
  const auto corner = [&](int index) {
    const Vec3 direction = direction_of(36.f * float(index));
    // Even corners are points and odd ones notches; a radius of 0.38 gives notches at 0.17. Corner
    // 10 falls on corner 0 and closes the star.
    return centre + Vec3{-direction.x, direction.z, 0} * radius * (index % 2 == 0 ? 1 : 0.46f);
  };
  for (int i = 0; i < 10; ++i) kit.face({centre + z_axis * rise, corner(i), corner(i + 1)}, paint);
}

MeshPtr make_coin() {
  constexpr int sides = 14;
  MeshKit kit;
  both_faces(kit, [&] {
    // The star rises from 0.05 to 0.12, while the dish is at about 0.08 under its points, so they
    // sink into it. It comes before upright, which would lay it flat.
    add_star(kit, {0, 0, 0.05f}, 0.38f, 0.07f, shining(rgb(0xffe873)));
    const auto upright = kit.at(Vec3{0}, y_to_z);
    kit.lathe(Vec3{0}, {{0.6f, 0}, {0.57f, 0.09f}, {0.45f, 0.09f}}, shining(rgb(0xffd230)), sides);
    kit.lathe(Vec3{0}, {{0.45f, 0.09f}, {0, 0.02f}}, shining(rgb(0xf5a312)), sides);
  });
  return kit.finish();
}

MeshPtr make_coin_shadow() {
  MeshKit kit;
  both_faces(kit, [&] {
    const auto upright = kit.at(Vec3{0}, y_to_z);
    // The same outline as the coin with fewer sides and no relief: 24 triangles a face against 80.
    kit.lathe(Vec3{0}, {{0.6f, 0}, {0.6f, 0.09f}, {0, 0.09f}}, palette::white, 8);
  });
  return kit.finish();
}

MeshPtr make_stopwatch() {
  constexpr int sides = 14;
  constexpr float dial = 0.125f;
  MeshKit kit;
  // The case reaches down to -0.55 and the top button up to 0.75, so 0.1 down centres them: -0.65
  // to 0.65.
  const auto lowered = kit.at({0, -0.1f, 0});
  both_faces(kit, [&] {
    for (int hour = 0; hour < 12; hour += 3) {
      const auto turned = kit.at(Vec3{0}, {0, 0, 30.f * float(hour)});
      kit.plate({0, 0.35f, dial}, {0.05f, 0.1f}, palette::navy);
    }
    kit.plate({0, 0.11f, dial}, {0.06f, 0.3f}, palette::navy);
    kit.face({{0.02f, 0.05f, dial + 0.005f}, {-0.32f, 0.17f, dial + 0.005f}, {-0.02f, -0.05f, dial + 0.005f}},
             shining(palette::red));
    const auto upright = kit.at(Vec3{0}, y_to_z);
    kit.lathe(Vec3{0}, {{0.55f, 0}, {0.52f, 0.14f}, {0.43f, 0.16f}, {0.42f, 0.11f}}, shining(palette::blue), sides);
    kit.lathe(Vec3{0}, {{0.43f, 0.11f}, {0, 0.11f}}, shining(palette::white), sides);
  });
  for (const float angle : {0.f, -42.f, 42.f}) {
    const auto turned = kit.at(Vec3{0}, {0, 0, angle});
    const float size = angle == 0 ? 0.15f : 0.08f;
    kit.lathe({0, 0.5f, 0}, {{0.05f, 0}, {0.05f, 0.1f}, {size, 0.1f}, {size, 0.1f + size}, {0, 0.1f + size}},
              shining(palette::yellow), 6);
  }
  return kit.finish();
}

MeshPtr make_ticket() {
  constexpr float face = 0.035f;
  MeshKit kit;
  const auto tilted = kit.at(Vec3{0}, {0, 0, 18});
  both_faces(kit, [&] {
    kit.plate({0, 0, face}, {1.06f, 0.6f}, shining(palette::cream));
    add_star(kit, {0.27f, 0, face + 0.005f}, 0.21f, 0.03f, shining(palette::red));
    for (const float y : {-0.15f, 0.f, 0.15f}) kit.plate({-0.22f, y, face + 0.005f}, {0.42f, 0.06f}, palette::navy);
  });
  std::vector<Vec2> outline{{0.75f, -0.4f}, {0.75f, -0.14f}, {0.63f, -0.07f},
                            {0.63f, 0.07f}, {0.75f, 0.14f},  {0.75f, 0.4f}};
  // Negating the right half gives the left, carrying on round the outline: (0.75, 0.4) is followed
  // by (-0.75, 0.4). The size is saved first because the list grows in the loop.
  for (size_t i = 0, half = outline.size(); i < half; ++i) outline.push_back(-outline[i]);
  const auto facing = kit.at(Vec3{0}, side_view_to_front);
  kit.extrude(outline, 0.06f, shining(palette::orange));
  return kit.finish();
}

MeshPtr make_fuel_can() {
  constexpr float face = 0.185f;
  const Paint red = shining(palette::red);
  MeshKit kit;
  both_faces(kit, [&] {
    kit.face({{0, 0.16f, face},
              {-0.16f, -0.14f, face},
              {-0.16f, -0.25f, face},
              {-0.07f, -0.35f, face},
              {0.07f, -0.35f, face},
              {0.16f, -0.25f, face},
              {0.16f, -0.14f, face}},
             shining(palette::white));
  });
  kit.rod({0.24f, 0.22f, 0}, {0.47f, 0.52f, 0}, 0.085f, shining(palette::yellow));
  const auto facing = kit.at(Vec3{0}, side_view_to_front);
  kit.extrude({{-0.42f, -0.58f}, {0.42f, -0.58f}, {0.42f, 0.16f}, {0.2f, 0.38f}, {-0.42f, 0.38f}}, 0.36f, red, 0.06f);
  // One outline makes the whole handle; its feet go 2 cm into the can's top at 0.38, leaving an
  // opening 0.13 high.
  kit.extrude({{-0.38f, 0.36f},
               {-0.29f, 0.36f},
               {-0.29f, 0.51f},
               {0, 0.51f},
               {0.06f, 0.36f},
               {0.16f, 0.36f},
               {0.07f, 0.6f},
               {-0.38f, 0.6f}},
              0.13f, red);
  return kit.finish();
}

template <MeshPtr (*make)()>
MeshPtr made_once() {
  // Each maker is its own instantiation and so has its own mesh.
  static const MeshPtr mesh = make();
  return mesh;
}

}  // namespace

MeshPtr coin() { return made_once<make_coin>(); }
MeshPtr coin_shadow() { return made_once<make_coin_shadow>(); }
MeshPtr stopwatch() { return made_once<make_stopwatch>(); }
MeshPtr ticket() { return made_once<make_ticket>(); }
MeshPtr fuel_can() { return made_once<make_fuel_can>(); }

}  // namespace content::pickups
