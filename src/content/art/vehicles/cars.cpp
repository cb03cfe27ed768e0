/*
 * Builds the bodies of the cars. A builder describes its car as a `Coachwork` and hands that to
 * `build_coachwork`, which fills the kits with hull, cabin, driver, lamps and bumpers. Whatever is
 * particular to a model, such as a sign, a load or stripes, is then added to `kits.body`. Those
 * additions are placed by hand, so many of their numbers repeat heights and lengths from the
 * description above them and have to change along with it. Nothing is kept between calls: the
 * frame gives the outer size and the choice gives the paint.
 */
#include "content/art/vehicles/coachwork.h"
#include "content/art/vehicles/models.h"

namespace content::models {
namespace {

using namespace fittings;

constexpr auto round = Coachwork::Lamps::round;
constexpr Paint white = glossy(palette::white);

/// Paints both flanks. In the frame given to `paint`, +X runs towards the rear.
template <class Painter>
void on_flanks(MeshKit& kit, const VehicleFrame& frame, Painter paint) {
  // The surface is taken to be at the full half width, whatever the car's `waist`. This suits
  // bodies with a waist of 1; on a narrower hull, such as the jeep's at 0.9, the paint would hang
  // clear of the side.
  kit.mirrored([&] {
    // The frame holds for as long as `flank` lives, so it needs its name even though nothing reads
    // it. A mark at X = 1.08 lands at Z = -1.08 on the car.
    const auto flank = kit.at({frame.half_width() + coat, 0, 0}, to_right);
    paint();
  });
}

void add_roof_rails(MeshKit& kit, const VehicleFrame& frame, float z, float length) {
  // The rail starts 0.02 below the roof's top and ends 0.07 above it, so that no gap shows
  // underneath.
  kit.mirrored([&] { kit.block({0.52f, frame.size.y - 0.02f, z}, {0.06f, 0.09f, length}, trim); });
}

// Two lathes about one axis, turned so that the height in a profile runs from `centre` to the
// rear. They meet in the ring at 0.62 of the radius, 0.22 out, which is why the cover closes the
// tyre. The tyre has no face at height 0, so `centre` belongs on the surface that the wheel hangs
// on.
void add_spare_wheel(MeshKit& kit, Vec3 centre, float radius, Paint cover) {
  const auto upright = kit.at(centre, {-90, 0, 0});
  kit.lathe(Vec3{0}, {{radius, 0}, {radius, 0.18f}, {radius * 0.62f, 0.22f}}, trim, 10, MeshKit::Surface::smooth);
  kit.lathe(Vec3{0}, {{radius * 0.62f, 0.22f}, {0, 0.24f}}, cover, 10);
}

}  // namespace

// `cabin_paint` is left out and so follows `paint`, while the roof is set apart. The gap between
// the panes, from 0.42 to 0.46, becomes a pillar: about 0.10 wide at the belt, where the cabin is
// 2.47 long, and 0.07 at the roof, where it is 1.65.
void hatchback(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  build_coachwork(kits, frame,
                  {.tail_height = 0.97f,
                   .belt_height = 0.98f,
                   .nose_height = 0.9f,
                   .cabin_rear = -1.62f,
                   .roof_rear = -1.3f,
                   .roof_front = 0.35f,
                   .cabin_front = 0.85f,
                   .panes = {{0.09f, 0.42f}, {0.46f, 0.97f}},
                   .driver = -0.05f,
                   .lamps = round,
                   .paint = glossy(choice.paint),
                   .roof_paint = white},
                  choice);
}

void saloon(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  // Given to the arches too, which would otherwise take the dark trim.
  const Paint paint = glossy(choice.paint);
  build_coachwork(kits, frame,
                  {.tail_height = 0.94f,
                   .belt_height = 0.98f,
                   .nose_height = 0.86f,
                   .cabin_rear = -1.45f,
                   .roof_rear = -0.9f,
                   .roof_front = 0.4f,
                   .cabin_front = 1.05f,
                   .panes = {{0.08f, 0.46f}, {0.5f, 0.97f}},
                   .driver = 0.05f,
                   .paint = paint,
                   .arch_paint = paint,
                   .bumper_paint = chrome},
                  choice);
  on_flanks(kits.body, frame, [&] { kits.body.plate({-0.04f, 0.5f, 0}, {1.6f, 0.05f}, chrome); });
}

void taxi(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  // Both the size of a square and the step from one to the next, so the squares meet without gaps.
  constexpr float square = 0.12f;
  MeshKit& kit = kits.body;
  build_coachwork(kits, frame,
                  {.tail_height = 0.97f,
                   .belt_height = 1.02f,
                   .nose_height = 0.93f,
                   .cabin_rear = -1.4f,
                   .roof_rear = -1.05f,
                   .roof_front = 0.45f,
                   .cabin_front = 0.92f,
                   .panes = {{0.08f, 0.47f}, {0.51f, 0.97f}},
                   .driver = 0.08f,
                   .paint = glossy(choice.paint)},
                  choice);
  on_flanks(kit, frame, [&] {
    // Even squares go in the lower row and odd ones in the upper, 0.12 higher, so they touch at
    // their corners. The test is for 0 because -5 % 2 is -1 in C++, not 1.
    for (int i = -6; i <= 5; ++i) kit.plate({float(i) * square, i % 2 == 0 ? 0.54f : 0.66f, 0}, Vec2{square}, trim);
  });
  // The sign's own frame stands on the roof. Its block rises 0.24 from there, so the letters are
  // centred at 0.12, and they lie a coat in front of its face at 0.11.
  const auto sign = kit.at({0, frame.size.y, -0.25f});
  kit.block(Vec3{0}, {0.72f, 0.24f, 0.22f}, glowing(palette::white));
  // The frame of each `face` is nested in that of the sign, so a half turn puts the same word on
  // the back.
  for (const Vec3 facing : {Vec3{0}, to_rear}) {
    const auto face = kit.at(Vec3{0}, facing);
    lettering(kit, {0, 0.12f, 0.11f + coat}, 0.15f, "TAXI", trim);
  }
}

void van(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  MeshKit& kit = kits.body;
  build_coachwork(kits, frame,
                  {.tail_height = 1.15f,
                   .belt_height = 1.17f,
                   .nose_height = 1.0f,
                   .cabin_rear = 0.1f,
                   .roof_rear = 0.1f,
                   .roof_front = 1.1f,
                   .cabin_front = 1.65f,
                   .panes = {{0.1f, 0.95f}},
                   .driver = 0.65f,
                   .paint = glossy(choice.paint)},
                  choice);
  // The load box reaches from Z = -2.33 to 0.17. It thus runs 0.07 into the cabin, whose rear wall
  // stands at 0.1, and its bottom at 1.03 is sunk into the hull, so neither joint can open.
  kit.box({0, 1.68f, -1.08f}, {frame.size.x + 0.02f, 1.3f, 2.5f}, white, 0.09f);
  // The load box stands 0.01 outside the hull, nearly as far as the flank's frame, hence the extra
  // coat here. The last plate lies on the lozenge and needs two.
  on_flanks(kit, frame, [&] {
    kit.plate({1.08f, 1.3f, coat}, {2.3f, 0.12f}, glossy(choice.paint));
    lozenge(kit, {1.08f, 1.8f, coat}, {0.72f, 0.56f}, 0.05f, palette::wood);
    kit.plate({1.08f, 1.93f, 2 * coat}, {0.14f, 0.3f}, palette::cream);
  });
  // The rear face of the load box is at -1.08 - 2.5 / 2 = -2.33. The frame sits at the middle of
  // that face, so the line between the doors needs no offset.
  const auto doors = kit.at({0, 1.68f, -2.33f - coat}, to_rear);
  kit.plate(Vec3{0}, {0.03f, 1.1f}, palette::slate);
  kit.mirrored([&] { lozenge(kit, {0.42f, 0.2f, 0}, {0.58f, 0.42f}, 0.06f, glossy(palette::glass)); });
}

void pickup(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  // The height of the hull's top behind the cabin. Walls, floor and load are all measured from it
  // and move together.
  constexpr float bed = 1.1f;
  const Paint paint = glossy(choice.paint);
  MeshKit& kit = kits.body;
  build_coachwork(kits, frame,
                  {.sill = 0.34f,
                   .tail_height = bed,
                   .belt_height = bed + 0.02f,
                   .nose_height = 1.08f,
                   .cabin_rear = -0.45f,
                   .roof_rear = -0.38f,
                   .roof_front = 0.65f,
                   .cabin_front = 1.05f,
                   .panes = {{0.1f, 0.95f}},
                   .driver = 0.15f,
                   .paint = paint,
                   .roof_paint = white,
                   .bumper_paint = chrome},
                  choice);
  // The hull is closed on top, so the bed is a dark sheet laid over it. At 1.13 it clears the
  // highest part of the hull, the belt at 1.12.
  kit.tile({0, bed + 0.03f, -1.33f}, {1.6f, 1.75f}, trim);
  kit.mirrored([&] { kit.block({0.85f, bed - 0.05f, -1.35f}, {0.12f, 0.24f, 1.8f}, paint); });
  // The side walls have their inner faces at 0.85 - 0.06 = 0.79, so a tailboard 1.58 wide fits
  // exactly between them.
  kit.block({0, bed - 0.05f, -2.2f}, {1.58f, 0.24f, 0.1f}, paint);
  kit.block({-0.3f, bed, -1}, {0.7f, 0.5f, 0.7f}, palette::wood);
  kit.block({0.33f, bed, -1.72f}, {0.75f, 0.36f, 0.55f}, palette::sand);
}

void jeep(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  build_coachwork(kits, frame,
                  {.sill = 0.42f,
                   .tail_height = 1.24f,
                   .belt_height = 1.25f,
                   .nose_height = 1.2f,
                   .waist = 0.9f,
                   .cabin_rear = -1.78f,
                   .roof_rear = -1.7f,
                   .roof_front = 0.42f,
                   .cabin_front = 0.62f,
                   .panes = {{0.06f, 0.44f}, {0.51f, 0.96f}},
                   .driver = -0.05f,
                   .lamps = round,
                   .paint = glossy(choice.paint),
                   .roof_paint = palette::cream},
                  choice);
  // Hung on the hull's rear end. With a radius of 0.36 it spans heights from 0.62 to 1.34.
  add_spare_wheel(kits.body, {0, 0.98f, frame.tail()}, 0.36f, glossy(choice.paint));
  add_roof_rails(kits.body, frame, -0.65f, 1.6f);
}

void sports(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  const Paint paint = glossy(choice.paint);
  // White stripes would vanish on a white car, so that one gets blue.
  const Paint stripe = choice.paint == palette::white ? glossy(palette::blue) : white;
  MeshKit& kit = kits.body;
  build_coachwork(kits, frame,
                  {.sill = 0.18f,
                   .tail_height = 0.88f,
                   .belt_height = 0.85f,
                   .nose_height = 0.7f,
                   .cabin_rear = -1.5f,
                   .roof_rear = -0.65f,
                   .roof_front = 0.15f,
                   .cabin_front = 0.95f,
                   .panes = {{0.2f, 0.97f}},
                   .driver = -0.2f,
                   .paint = paint,
                   .arch_paint = paint},
                  choice);
  kit.box({0, 1.12f, -1.9f}, {1.75f, 0.05f, 0.36f}, trim);
  kit.mirrored([&] {
    // The struts end at 1.11, inside the wing, whose underside is at 1.095.
    kit.block({0.55f, 0.85f, -1.85f}, {0.05f, 0.26f, 0.16f}, trim);
    // The stripe follows the bonnet down from the belt, 0.85 at Z = 0.95, to the nose height of
    // 0.7, a coat above it. Its corners run in the same order as those of the hull's top, so it
    // faces up.
    kit.face({{0.22f, 0.85f + coat, 0.95f},
              {0.05f, 0.85f + coat, 0.95f},
              {0.05f, 0.7f + coat, 1.86f},
              {0.22f, 0.7f + coat, 1.86f}},
             stripe);
    // Centre 0.135 and width 0.17 give 0.05 to 0.22, in line with the stripe on the bonnet.
    kit.tile({0.135f, frame.size.y + coat, -0.25f}, {0.17f, 0.7f}, stripe);
  });
}

void vintage(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  MeshKit& kit = kits.body;
  build_coachwork(kits, frame,
                  {.sill = 0.36f,
                   .tail_height = 0.92f,
                   .belt_height = 1.14f,
                   .nose_height = 1.1f,
                   .waist = 0.74f,
                   .cabin_rear = -1.3f,
                   .roof_rear = -1.15f,
                   .roof_front = 0.38f,
                   .cabin_front = 0.48f,
                   .panes = {{0.12f, 0.47f}, {0.53f, 0.96f}},
                   .driver = -0.05f,
                   .lamps = round,
                   .paint = glossy(choice.paint),
                   .cabin_paint = glossy(palette::cream),
                   .roof_paint = trim,
                   .arch_paint = glossy(palette::charcoal),
                   .bumper_paint = chrome},
                  choice);
  kit.mirrored([&] { kit.block({0.78f, 0.33f, 0.075f}, {0.3f, 0.06f, 1.55f}, trim); });
  // The radiator reaches 0.04 beyond the nose and is as wide as the grille that `build_coachwork`
  // puts there, so it swallows that one. The lozenge on it is the grille that shows, centred at
  // 0.45 + 0.68 / 2 = 0.79.
  kit.block({0, 0.45f, frame.nose() - 0.04f}, {0.62f, 0.68f, 0.16f}, chrome);
  lozenge(kit, {0, 0.79f, frame.nose() + 0.04f + coat}, {0.46f, 0.54f}, 0.07f, trim);
  kit.block({0, 0.9f, -1.65f}, {0.9f, 0.34f, 0.42f}, palette::wood);
}

// With `cabin_paint` set to white the roof turns white as well, since its default is the cabin's
// paint.
void minibus(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  MeshKit& kit = kits.body;
  build_coachwork(kits, frame,
                  {.tail_height = 1.24f,
                   .belt_height = 1.25f,
                   .nose_height = 1.22f,
                   .cabin_rear = -2.08f,
                   .roof_rear = -1.95f,
                   .roof_front = 1.68f,
                   .cabin_front = 2,
                   .panes = {{0.05f, 0.25f}, {0.28f, 0.48f}, {0.51f, 0.71f}, {0.75f, 0.98f}},
                   .driver = 1.25f,
                   .lamps = round,
                   .paint = glossy(choice.paint),
                   .cabin_paint = white,
                   .arch_paint = white,
                   .bumper_paint = white},
                  choice);
  // The band ends at 1.145, just under the 1.15 where the hull's side starts to slope inwards at
  // the belt.
  on_flanks(kit, frame, [&] { kit.plate({0, 1.11f, 0}, {4.05f, 0.07f}, white); });
  add_roof_rails(kit, frame, -0.5f, 2.2f);
  // The luggage has to fit between the rails, whose inner faces are at 0.49; this piece reaches
  // 0.475.
  kit.block({0.05f, frame.size.y, -0.95f}, {0.85f, 0.26f, 0.7f}, palette::wood);
  kit.block({-0.1f, frame.size.y, -0.1f}, {0.6f, 0.2f, 0.7f}, palette::slate);
}

}  // namespace content::models
