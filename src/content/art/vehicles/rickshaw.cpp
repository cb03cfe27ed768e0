/*
 * Draws a three-wheeler with its driver: a cowl with the windscreen, a tub with the benches and
 * rear lamps, and a hood over both. The parts are joined by shared heights, such as `sill` for the
 * lower edge of the tub and its guards, and by literals that meet across functions, such as the
 * driver's hands and the handlebar. The body takes the chosen paint, and the hood and rear guards
 * a contrasting one.
 */
#include "content/art/people.h"
#include "content/art/vehicles/fittings.h"
#include "content/art/vehicles/models.h"

namespace content::models {
namespace {

using namespace fittings;

constexpr float sill = 0.26f;
constexpr auto faceted = MeshKit::Surface::faceted;

void add_cowl(VehicleKits& kits, const VehicleFrame& frame, Paint paint) {
  MeshKit& kit = kits.body;
  kit.extrude(
      {{0.62f, 0.28f}, {0.76f, 0.28f}, {0.88f, 0.64f}, {1.26f, 0.7f}, {1.24f, 0.98f}, {1.08f, 1.14f}, {0.78f, 1.14f}},
      1.06f, paint, 0.06f);
  round_lamp(kit, {0, 0.86f, 1.3f}, 0.12f);
  kits.glass.face({{0.47f, 1.14f, 1.02f}, {0.52f, 1.76f, 0.86f}, {-0.52f, 1.76f, 0.86f}, {-0.47f, 1.14f, 1.02f}},
                  window);
  kit.mirrored([&] {
    // The inner edge is 0, so the mirrored halves join into one guard 0.3 m wide over the single
    // front wheel, which is 0.28 * 0.72 = 0.2 m wide.
    mudguard(kit, frame, frame.front_axle, sill + 0.1f, 0, 0.15f, paint);
    disc(kit, {0.35f, 0.85f, 1.255f + coat}, 0.055f, indicator, 6);
    // The posts follow the side edges of the windscreen and run a little past it, from 1.1 to 1.78
    // against 1.14 to 1.76, which covers its corners.
    kit.rod({0.47f, 1.1f, 1.02f}, {0.53f, 1.78f, 0.86f}, 0.035f, trim, 4, faceted);
    kit.box({0.63f, 1.36f, 0.96f}, {0.15f, 0.15f, 0.04f}, trim);
  });
  kit.rod({-0.32f, 1.12f, 0.64f}, {0.32f, 1.12f, 0.64f}, 0.03f, chrome, 4);
}

void add_tub(VehicleKits& kits, const VehicleFrame& frame, Paint paint, Paint hood) {
  MeshKit& kit = kits.body;
  std::vector<Vec2> outline{{-0.3f, sill},  {-0.36f, 0.66f}, {-0.62f, 0.8f}, {-1.1f, 0.8f},
                            {-1.14f, 1.1f}, {-1.36f, 1.1f},  {-1.4f, 0.9f},  {-1.4f, sill}};
  // The arch's corners must come last: they lead along the bottom edge from (-1.4, sill) back to
  // (-0.3, sill) and close the loop. Its radius of 0.36 about z = -0.85 keeps it between -1.21 and
  // -0.49, inside that edge.
  for (const Vec2 corner : arch(frame, frame.rear_axle, frame.arch_radius(), sill)) outline.push_back(corner);
  kit.extrude(outline, frame.size.x - 0.06f, paint, 0.04f);
  kit.box({0, 0.3f, 0.15f}, {1.2f, 0.09f, 1.2f}, trim);
  // The arch cuts through the tub's whole width, so this dark block fills the tunnel. Its half
  // width of 0.5 stays clear of the wheels' inner faces at 0.54.
  kit.block({0, 0.2f, frame.rear_axle}, {1, 0.5f, 0.8f}, shadow);
  kit.block({0, 0.7f, -0.76f}, {1.15f, 0.16f, 0.55f}, palette::brick);
  kit.block({0, 0.8f, -1.07f}, {1.15f, 0.42f, 0.12f}, palette::brick);
  kit.block({0, 0.34f, 0.15f}, {0.5f, 0.42f, 0.42f}, trim);
  kit.mirrored([&] { mudguard(kit, frame, frame.rear_axle, sill, 0.6f, frame.half_width() + 0.03f, hood); });

  const float rear = frame.tail() - coat;
  tail_lamps(kits, {0.52f, 0.72f, rear}, {0.15f, 0.24f});
  reversing_lamps(kits, {0.52f, 0.52f, rear}, {0.13f, 0.09f});
  kit.box({0, 0.32f, rear}, {1.36f, 0.1f, 0.1f}, chrome);
  // From here the body kit draws facing the rear until the function ends, so parts placed in the
  // vehicle's space belong above this line.
  const auto back = kit.at({0, 0, rear}, to_rear);
  for (const float y : {0.68f, 0.75f, 0.82f}) kit.plate({0, y, 0}, {0.6f, 0.035f}, trim);
  kit.plate({0, 0.52f, 0}, {0.4f, 0.15f}, palette::white);
}

void add_hood(MeshKit& kit, const VehicleFrame& frame, Paint hood) {
  const float top = frame.size.y;
  // The outline goes along the inside first and returns over the top, which makes one bent slab: a
  // back wall and a roof with open sides. Its foot at 1.08 sinks 0.02 m into the tub's ridge at
  // 1.1.
  kit.extrude({{-1.36f, 1.08f},
               {-1.14f, 1.08f},
               {-1.02f, top - 0.36f},
               {-0.8f, top - 0.2f},
               {1, top - 0.18f},
               {0.82f, top - 0.03f},
               {-0.2f, top + 0.02f},
               {-1.05f, top - 0.02f},
               {-1.32f, top - 0.24f}},
              frame.size.x - 0.08f, hood, 0.06f);
  kit.mirrored([&] { kit.rod({0.6f, 0.3f, -0.2f}, {0.62f, top - 0.16f, -0.2f}, 0.028f, trim, 4, faceted); });
  const auto back = kit.at({0, 1.38f, -1.34f - coat}, {-4, 180, 0});
  lozenge(kit, Vec3{0}, {0.84f, 0.38f}, 0.09f, trim);
  // A smaller pane over the dark one leaves a rim of 0.04 m. It is opaque paint in the body kit,
  // lifted by `coat` to stay out of the rim's plane.
  lozenge(kit, z_axis * coat, {0.76f, 0.3f}, 0.07f, glossy(palette::glass));
}

}  // namespace

void rickshaw(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  const Paint paint = glossy(choice.paint);
  // A yellow rickshaw gets a dark hood, since yellow on yellow would not stand out.
  const Paint hood = choice.paint == palette::yellow ? palette::charcoal : palette::yellow;
  add_cowl(kits, frame, paint);
  add_tub(kits, frame, paint, hood);
  add_hood(kits.body, frame, hood);

  const PersonLook look{.top = palette::white, .hair = PersonLook::Hair::cropped};
  MeshKit& driver = kits.driver;
  driver.mirrored([&] {
    // The hand ends at the height and depth of the handlebar in add_cowl, y = 1.12 and z = 0.64.
    driver.rod({0.22f, 1.16f, 0.17f}, {0.28f, 1.12f, 0.64f}, 0.055f, look.skin, 4);
    driver.rod({0.12f, 0.82f, 0.18f}, {0.18f, 0.8f, 0.52f}, 0.09f, look.bottom, 4);
    driver.rod({0.18f, 0.84f, 0.5f}, {0.18f, 0.34f, 0.52f}, 0.08f, look.bottom, 4);
  });
  // The height is the top of the driver's seat block in add_tub, 0.34 + 0.42 = 0.76. The limbs
  // above are in the vehicle's space and so are drawn before this shift.
  const auto seat = driver.at({0, 0.76f, 0.15f});
  add_seated_person(driver, look);
}

}  // namespace content::models
