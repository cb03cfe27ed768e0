/*
 * Draws the fixed shapes of six work machines, one function to each, which meshes_of calls through
 * the table of designs. Z points forward and y = 0 is the road. Axles and widths come from the
 * VehicleFrame where wheels must fit, but many other measures are literals matched to a
 * neighbouring part, so a change to one box can mean moving what stands on it. The builders ignore
 * the choice, so its paint has no effect here. Cabs, lamps and beacons come from shared helpers.
 */
#include "content/art/people.h"
#include "content/art/vehicles/fittings.h"
#include "content/art/vehicles/models.h"

// The bodies of the work machines, without their moving parts (work_machines.cpp).
namespace content::models {
namespace {

using namespace fittings;

constexpr Paint works_yellow = glossy(rgb(0xf5b41c));
constexpr Paint works_orange = glossy(palette::orange);
constexpr Paint frame_grey = rgb(0x4a4f5c);
constexpr Paint step_grey = rgb(0x7d8491);

/// An open-framed cab with glass all round and the driver on his seat. `foot` is the middle of its floor.
void add_cab(VehicleKits& kits, Vec3 foot, Vec3 size, Paint paint, int driver = 3) {
  MeshKit& kit = kits.body;
  const float pillar = 0.09f;
  const Vec3 half = size / 2.f;
  kit.mirrored([&] {
    // Each pillar is 0.18 m thick and set in by half of that, so its outer faces end flush with
    // `size`: in a cab 1.65 m wide it stands at x = 0.735 and reaches 0.825.
    for (const float z : {-half.z + pillar, half.z - pillar}) {
      kit.block(foot + Vec3{half.x - pillar, 0, z}, {pillar * 2, size.y, pillar * 2}, trim);
    }
    kit.block(foot + Vec3{half.x - 0.05f, 0, 0}, {0.1f, 0.45f, size.z}, paint);
  });
  kit.block(foot + Vec3{0, 0, half.z - 0.05f}, {size.x, 0.35f, 0.1f}, paint);
  kit.block(foot + Vec3{0, 0, -half.z + 0.05f}, {size.x, 0.45f, 0.1f}, paint);
  // The roof's underside is at size.y + 0.06 - 0.07, so it sinks 0.01 m into the pillars and
  // leaves no slit above them.
  kit.box(foot + Vec3{0, size.y + 0.06f, 0}, {size.x + 0.16f, 0.14f, size.z + 0.2f}, paint, 0.05f);
  kit.block(foot + Vec3{0, 0, -0.12f}, {0.5f, 0.42f, 0.5f}, palette::charcoal);
  kit.block(foot + Vec3{0, 0.42f, -0.38f}, {0.5f, 0.6f, 0.1f}, palette::charcoal);
  // The pane spans from about 0.2 to just under 1.0 of the height. In a cab 1.45 m tall it begins
  // at 0.315, behind the 0.45 m side panels, so its lower edge is hidden. It is 0.03 m narrower
  // than the cab on each side, which keeps it off the panels' outer faces.
  kits.glass.box(foot + Vec3{0, size.y * 0.6f, 0}, {size.x - 0.06f, size.y * 0.8f - 0.05f, size.z - 0.06f}, window);
  // The controls before him.
  kit.rod(foot + Vec3{0.18f, 0.4f, 0.3f}, foot + Vec3{0.22f, 0.75f, 0.34f}, 0.025f, trim);
  kit.rod(foot + Vec3{-0.18f, 0.4f, 0.3f}, foot + Vec3{-0.22f, 0.75f, 0.34f}, 0.025f, trim);
  // The named local keeps the driver kit's origin at the seat until the function returns, so the
  // person is drawn there. A discarded temporary would end its shift at once.
  const auto seat = kits.driver.at(foot + Vec3{0, 0.38f, -0.12f});
  PersonLook look = PersonLook::adult(driver);
  // Cap and top are set after the look is picked, so they hold for whatever number is passed as
  // `driver`.
  look.hair = PersonLook::Hair::cap;
  look.top = palette::orange;
  add_seated_person(kits.driver, look);
}

void add_front_lamps(VehicleKits& kits, Vec3 centre) {
  kits.body.mirrored([&] { round_lamp(kits.body, centre, 0.11f); });
}

void add_rear_lamps(VehicleKits& kits, Vec3 centre) {
  tail_lamps(kits, centre, {0.16f, 0.12f});
  // The reversing lamp sits 0.22 m further in than the tail lamp. Half widths of 0.08 and 0.06
  // leave 0.08 m between the two.
  reversing_lamps(kits, centre - Vec3{0.22f, 0, 0}, {0.12f, 0.1f});
}

/// A rotating beacon on the roof.
void add_beacon(VehicleKits& kits, Vec3 foot) {
  // The profile is pairs of radius and height. It closes at the top with radius 0 but is open
  // below, so the beacon has to stand on a surface.
  kits.body.lathe(foot, {{0.09f, 0}, {0.1f, 0.05f}, {0.08f, 0.2f}, {0, 0.24f}}, glowing(palette::orange), 8,
                  MeshKit::Surface::smooth);
}

}  // namespace

void digger(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice&) {
  MeshKit& kit = kits.body;
  const float deck = 1.05f;
  kit.box({0, 0.85f, -0.1f}, {1.2f, 0.5f, 4.6f}, frame_grey, 0.05f);
  // This box spans from `deck` to deck + 0.36 = 1.41, which is the height given to add_cab as the
  // cab's floor.
  kit.box({0, deck + 0.18f, -0.55f}, {frame.size.x - 0.1f, 0.36f, 2.4f}, works_yellow, 0.08f);
  kit.mirrored([&] {
    mudguard(kit, frame, frame.rear_axle, deck, 0.55f, frame.half_width(), works_yellow);
    mudguard(kit, frame, frame.front_axle, 1.0f, 0.5f, frame.half_width() - 0.1f, works_yellow);
    kit.block({0.8f, 0.45f, -0.2f}, {0.25f, 0.1f, 0.5f}, step_grey);
  });
  // The bonnet, sloping to the grille.
  kit.extrude({{0.6f, 1.0f}, {0.6f, 1.75f}, {1.9f, 1.65f}, {2.35f, 1.45f}, {2.35f, 1.0f}}, 1.3f, works_yellow, 0.06f);
  // Parts laid on a face step out by 0.01 m: the bonnet ends at z = 2.35, this plate is at 2.36
  // and the lamps at 2.37. In one plane they would flicker against each other.
  kit.plate({0, 1.3f, 2.36f}, {1.0f, 0.3f}, trim);
  add_front_lamps(kits, {0.5f, 1.5f, 2.37f});
  kit.rod({0.35f, 1.75f, 1.4f}, {0.35f, 2.5f, 1.4f}, 0.06f, trim);
  add_cab(kits, {0, deck + 0.36f, -0.55f}, {1.65f, 1.45f, 1.7f}, works_yellow);
  // The height repeats the cab's: floor 1.41, pillars 1.45 and roof 0.13 end at 2.99, and the
  // beacon stands at 3.0. If the cab grows, this must follow.
  add_beacon(kits, {0.5f, deck + 1.95f, -0.9f});
  add_rear_lamps(kits, {0.95f, 1.35f, -1.76f});
  // The loader bucket at the nose rests on its arms.
  kit.mirrored([&] { kit.rod({0.78f, 1.3f, 0.3f}, {0.72f, 0.7f, 2.7f}, 0.09f, works_yellow, 4); });
  // The outline is pairs of z and y, spread 2.2 m across x. It reaches z = 3.15, past the frame's
  // nose at 5.2 / 2 = 2.6, so the collider that make_vehicle sizes from the frame does not include
  // the bucket.
  kit.extrude({{2.6f, 0.28f}, {2.6f, 0.95f}, {3.05f, 0.85f}, {3.15f, 0.3f}, {2.95f, 0.22f}}, 2.2f, frame_grey, 0.04f);
  // The stabiliser legs beside the backhoe.
  kit.mirrored([&] {
    kit.rod({0.75f, 1.0f, -1.75f}, {1.15f, 0.35f, -2.05f}, 0.08f, works_yellow, 4);
    // The pad's underside is at 0.2 - 0.06 = 0.14, so the legs stay clear of the road while the
    // machine drives.
    kit.box({1.2f, 0.2f, -2.1f}, {0.45f, 0.12f, 0.45f}, frame_grey);
  });
}

// Unlike the other builders here, this one draws no driver, lamps or beacon. make_vehicle_model
// and add_effects still make the children for them, from the meshes of empty kits.
void excavator(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice&) {
  MeshKit& kit = kits.body;
  // The tracks, which hide its running wheels.
  kit.mirrored([&] {
    const float x = frame.half_width() - 0.32f;
    kit.extrude({{-2.0f, 0.3f}, {-1.7f, 0.0f}, {1.7f, 0.0f}, {2.0f, 0.3f}, {1.75f, 0.82f}, {-1.75f, 0.82f}}, 0.66f,
                palette::charcoal, 0.03f);
    for (int pad = -6; pad <= 6; ++pad) kit.block({x, 0.82f, float(pad) * 0.28f}, {0.68f, 0.04f, 0.12f}, trim);
    kit.block({x, 0.3f, 0}, {0.7f, 0.3f, 3.0f}, frame_grey);
  });
  kit.box({0, 0.95f, 0}, {1.3f, 0.3f, 2.2f}, frame_grey, 0.05f);
}

void forklift(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice&) {
  MeshKit& kit = kits.body;
  // Seat, guard and mudguards start at deck + 0.1 = 0.85, the top of the body box: its centre at
  // 0.6 plus half of 0.5.
  const float deck = 0.75f;
  kit.box({0, 0.6f, -0.2f}, {frame.size.x - 0.05f, 0.5f, 2.2f}, works_orange, 0.08f);
  // The counterweight at its tail.
  kit.extrude({{-1.55f, 0.3f}, {-1.55f, 1.25f}, {-0.8f, 1.35f}, {-0.8f, 0.3f}}, frame.size.x, works_orange, 0.1f);
  kit.box({0, 0.45f, -1.5f}, {frame.size.x - 0.1f, 0.3f, 0.2f}, frame_grey, 0.04f);
  kit.mirrored([&] {
    mudguard(kit, frame, frame.front_axle, deck + 0.1f, 0.4f, frame.half_width(), works_orange);
    mudguard(kit, frame, frame.rear_axle, deck + 0.1f, 0.4f, frame.half_width(), works_orange);
    // The overhead guard.
    kit.rod({0.55f, deck + 0.1f, 0.55f}, {0.55f, 2.15f, 0.3f}, 0.05f, trim);
    kit.rod({0.55f, deck + 0.1f, -0.75f}, {0.55f, 2.15f, -0.75f}, 0.05f, trim);
  });
  // Five bars 0.26 m apart run from z = 0.3 to -0.74, which spans the tops of the front posts at
  // 0.3 and the rear ones at -0.75.
  for (int bar = 0; bar < 5; ++bar)
    kit.rod({-0.55f, 2.15f, 0.3f - 0.26f * float(bar)}, {0.55f, 2.15f, 0.3f - 0.26f * float(bar)}, 0.04f, trim);
  kit.block({0, deck + 0.1f, -0.3f}, {0.55f, 0.4f, 0.5f}, palette::charcoal);
  kit.block({0, deck + 0.5f, -0.52f}, {0.55f, 0.55f, 0.1f}, palette::charcoal);
  kit.rod({0, deck + 0.3f, 0.3f}, {0, deck + 0.8f, 0.15f}, 0.03f, trim);
  kit.lathe({0, deck + 0.8f, 0.15f}, {{0.0f, 0}, {0.17f, 0}, {0.17f, 0.03f}, {0, 0.03f}}, trim, 10);
  // The shift lasts to the end of the function but belongs to the driver kit alone, so the lamps,
  // beacon and mast below are still placed in the vehicle's space.
  const auto seat = kits.driver.at({0, deck + 0.4f, -0.3f});
  PersonLook look = PersonLook::adult(5);
  look.hair = PersonLook::Hair::cap;
  look.top = palette::yellow;
  add_seated_person(kits.driver, look);
  // These hang on the guard's slanting front posts. At a height of 1.95 a post has leaned back to
  // z = 0.34, and its radius of 0.05 brings its face to 0.39, just behind the lamps at 0.4.
  add_front_lamps(kits, {0.5f, 1.95f, 0.4f});
  add_rear_lamps(kits, {0.7f, 1.0f, -1.56f});
  add_beacon(kits, {0, 2.2f, -0.6f});
  // The mast.
  kit.mirrored([&] { kit.box({0.38f, 1.35f, 1.15f}, {0.1f, 2.7f, 0.14f}, frame_grey); });
  // The width of 0.86 is twice 0.38 + 0.05, so the cross-bars end flush with the outer faces of
  // the uprights.
  kit.box({0, 2.65f, 1.15f}, {0.86f, 0.1f, 0.14f}, frame_grey);
  kit.box({0, 0.55f, 1.15f}, {0.86f, 0.1f, 0.14f}, frame_grey);
}

void crane(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice&) {
  MeshKit& kit = kits.body;
  kit.box({0, 0.95f, -0.4f}, {frame.size.x - 0.05f, 0.45f, 6.2f}, works_yellow, 0.08f);
  kit.mirrored([&] {
    // The frame holds two axles, so the third is worked out from the rear one: -1.7 + 1.35 =
    // -0.35. Moving the rear axle moves both guards.
    for (const float axle : {frame.front_axle, frame.rear_axle, frame.rear_axle + 1.35f}) {
      mudguard(kit, frame, axle, 1.05f, 0.5f, frame.half_width(), works_yellow);
    }
    kit.rod({1.05f, 0.95f, -2.9f}, {1.6f, 0.25f, -2.9f}, 0.08f, works_yellow, 4);
    kit.box({1.65f, 0.15f, -2.9f}, {0.4f, 0.1f, 0.4f}, frame_grey);
  });
  // The carrier's cab, at the front on the left.
  kit.box({-0.55f, 1.75f, 2.55f}, {1.1f, 1.3f, 1.3f}, works_yellow, 0.1f);
  kits.glass.box({-0.55f, 1.95f, 2.6f}, {1.02f, 0.75f, 1.25f}, window);
  const auto seat = kits.driver.at({-0.55f, 1.25f, 2.55f});
  PersonLook look = PersonLook::adult(7);
  look.hair = PersonLook::Hair::cap;
  add_seated_person(kits.driver, look);
  add_front_lamps(kits, {0.7f, 1.1f, 3.22f});
  kit.plate({0, 0.95f, 3.21f}, {1.5f, 0.3f}, trim);
  add_rear_lamps(kits, {0.95f, 1.0f, -3.51f});
  add_beacon(kits, {-0.55f, 2.42f, 2.5f});
  // The ring's profile has no underside. Its foot at 1.17 is sunk just below the deck's top, 0.95
  // + 0.225 = 1.175, so the opening stays hidden.
  kit.lathe({0, 1.17f, -0.7f}, {{1.0f, 0}, {1.0f, 0.12f}, {0.9f, 0.2f}, {0, 0.2f}}, frame_grey, 12);
}

void loader(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice&) {
  MeshKit& kit = kits.body;
  const float deck = 1.0f;
  kit.box({0, 0.85f, -0.6f}, {1.3f, 0.55f, 3.2f}, frame_grey, 0.05f);
  kit.extrude({{-2.25f, 0.7f}, {-2.25f, 1.75f}, {-1.0f, 1.85f}, {-0.2f, 1.5f}, {-0.2f, 0.7f}}, frame.size.x - 0.2f,
              glossy(palette::green), 0.1f);
  kit.plate({0, 1.3f, -2.26f}, {1.2f, 0.4f}, trim);
  kit.mirrored([&] {
    mudguard(kit, frame, frame.front_axle, deck + 0.05f, 0.5f, frame.half_width(), glossy(palette::green));
    mudguard(kit, frame, frame.rear_axle, deck + 0.05f, 0.5f, frame.half_width(), glossy(palette::green));
  });
  add_cab(kits, {0, deck + 0.15f, 0.35f}, {1.55f, 1.5f, 1.5f}, glossy(palette::green), 9);
  add_beacon(kits, {0.45f, deck + 1.8f, 0});
  // These lamps are on the cab, not the nose: the cab's front is at 0.35 + 0.75 = 1.1, and they
  // sit 0.05 m ahead of it, below the roof.
  add_front_lamps(kits, {0.6f, deck + 1.5f, 1.15f});
  add_rear_lamps(kits, {0.85f, 1.1f, -2.27f});
}

void dump_truck(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice&) {
  MeshKit& kit = kits.body;
  kit.box({0, 0.95f, -0.6f}, {1.4f, 0.35f, 5.6f}, frame_grey, 0.05f);
  kit.mirrored([&] {
    for (const float axle : {frame.front_axle, frame.rear_axle, frame.rear_axle - 1.25f}) {
      // The front guards match the cab and the rear ones the chassis. The sign of the axle tells
      // them apart, so the front axle must stay ahead of z = 0.
      mudguard(kit, frame, axle, 1.1f, 0.55f, frame.half_width(), axle > 0 ? works_orange : frame_grey);
    }
  });
  // The cab: a high nose and a tall glasshouse.
  kit.extrude({{1.15f, 0.75f}, {1.15f, 2.95f}, {2.35f, 2.95f}, {2.75f, 2.2f}, {2.85f, 1.7f}, {2.85f, 0.75f}},
              frame.size.x - 0.1f, works_orange, 0.1f);
  // The glass is 2.46 m wide against the cab's 2.4, so it stands out 0.03 m on each side. With
  // equal widths the side faces would coincide.
  kits.glass.extrude({{1.3f, 1.9f}, {1.3f, 2.85f}, {2.3f, 2.85f}, {2.7f, 2.15f}, {2.72f, 1.9f}}, frame.size.x - 0.04f,
                     window);
  kit.plate({0, 1.2f, 2.86f}, {1.7f, 0.45f}, trim);
  const auto seat = kits.driver.at({-0.5f, 1.55f, 2.0f});
  PersonLook look = PersonLook::adult(11);
  look.hair = PersonLook::Hair::cap;
  look.top = palette::teal;
  add_seated_person(kits.driver, look);
  add_front_lamps(kits, {0.85f, 1.5f, 2.87f});
  add_rear_lamps(kits, {1.05f, 0.9f, -3.41f});
  // The cab's roof is flat at 2.95 between z = 1.15 and 2.35, so the beacon has to stay within
  // that stretch.
  add_beacon(kits, {0.6f, 2.95f, 1.5f});
}

}  // namespace content::models
