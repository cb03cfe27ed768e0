/*
 * Draws a quad bike and its rider in four steps: frame, bodywork, handlebar and rider. The steps
 * only add to the kits and read nothing back, but their literals depend on each other, as where
 * the rider's hands meet the grips. Axles, tail and width come from the VehicleFrame, so the
 * guards follow the wheels when the frame changes, while the nose, tank and saddle do not. The
 * choice supplies only the paint of the bodywork.
 */
#include "content/art/people.h"
#include "content/art/vehicles/fittings.h"
#include "content/art/vehicles/models.h"

namespace content::models {
namespace {

using namespace fittings;

constexpr auto faceted = MeshKit::Surface::faceted;
constexpr float deck = 0.5f;  ///< The height of the frame's top rails.

void add_frame(MeshKit& kit, const VehicleFrame& frame) {
  kit.box({0, 0.36f, 0}, {0.36f, 0.2f, 1.3f}, shadow, 0.03f);
  kit.box({0, 0.33f, 0.05f}, {0.32f, 0.26f, 0.5f}, trim, 0.04f);  // The engine.
  kit.mirrored([&] {
    kit.rod({0.15f, 0.3f, frame.rear_axle}, {0.15f, 0.3f, frame.front_axle}, 0.035f, trim, 5, faceted);
    // Footrests.
    kit.box({0.42f, 0.3f, 0.02f}, {0.26f, 0.04f, 0.44f}, trim, 0.01f);
  });
  // The tow ball behind the rear rack.
  kit.rod({0, 0.38f, frame.rear_axle - 0.25f}, {0, 0.38f, frame.tail() - 0.04f}, 0.04f, chrome, 5);
  kit.ball({0, 0.44f, frame.tail() - 0.04f}, Vec3{0.06f}, chrome, 8);
}

void add_bodywork(VehicleKits& kits, const VehicleFrame& frame, Paint paint) {
  MeshKit& kit = kits.body;
  // The nose, over the front wheels, with its lamps.
  kit.extrude({{0.35f, deck}, {1.0f, deck}, {1.04f, 0.62f}, {0.9f, 0.74f}, {0.4f, 0.74f}, {0.28f, 0.64f}}, 0.64f, paint,
              0.05f);
  kit.mirrored([&] {
    round_lamp(kit, {0.17f, 0.62f, 1.045f}, 0.07f);
    // Wheels stand 0.02 m outside the body because of the 0.04 in VehicleFrame::track(). With a
    // half width of 0.6 their outer faces are at x = 0.62, where these guards end too.
    mudguard(kit, frame, frame.front_axle, deck, 0.26f, frame.half_width() + 0.02f, paint);
    mudguard(kit, frame, frame.rear_axle, deck, 0.26f, frame.half_width() + 0.02f, paint);
    kit.box({0.42f, deck + 0.02f, frame.front_axle}, {0.3f, 0.04f, 0.62f}, paint, 0.015f);
    kit.box({0.42f, deck + 0.02f, frame.rear_axle}, {0.3f, 0.04f, 0.62f}, paint, 0.015f);
  });
  // Tank and saddle.
  kit.extrude({{0.05f, 0.5f}, {0.42f, 0.55f}, {0.36f, 0.8f}, {0.1f, 0.86f}, {-0.05f, 0.8f}}, 0.38f, paint, 0.06f);
  // The saddle runs forward to z = 0.04 and the tank back to -0.05, so they overlap and show no
  // gap.
  kit.extrude({{-0.72f, 0.62f}, {0.02f, 0.66f}, {0.04f, 0.82f}, {-0.3f, 0.86f}, {-0.7f, 0.82f}}, 0.34f,
              palette::charcoal, 0.05f);

  // Racks of bars, before and behind.
  for (const float z : {0.74f, -0.92f}) {
    // The sign of z picks the rack. The front one spans 0.74 ± 0.18, from 0.56 to 0.92, and the
    // rear one -0.92 ± 0.22, from -1.14 to -0.7.
    const float length = z > 0 ? 0.36f : 0.44f, top = deck + 0.28f;
    kit.mirrored([&] {
      kit.rod({0.3f, top, z - length / 2}, {0.3f, top, z + length / 2}, 0.02f, trim, 4, faceted);
      kit.rod({0.3f, top, z}, {0.3f, deck + 0.06f, z}, 0.02f, trim, 4, faceted);
    });
    // The offsets are fractions of the length, so the outer bars always meet the ends of the side
    // rails.
    for (const float dz : {-0.5f, 0.f, 0.5f}) {
      kit.rod({-0.3f, top, z + dz * length}, {0.3f, top, z + dz * length}, 0.02f, trim, 4, faceted);
    }
  }
  tail_lamps(kits, {0.2f, deck + 0.04f, frame.tail() + 0.1f}, {0.1f, 0.06f});
}

void add_handlebar(MeshKit& kit) {
  kit.rod({0, 0.7f, 0.38f}, {0, 0.98f, 0.3f}, 0.03f, trim, 5);
  kit.rod({-0.34f, 0.98f, 0.26f}, {0.34f, 0.98f, 0.26f}, 0.022f, chrome, 5);
  kit.mirrored([&] { kit.rod({0.26f, 0.98f, 0.26f}, {0.36f, 0.98f, 0.25f}, 0.032f, trim, 6); });
}

void add_rider(MeshKit& driver) {
  const PersonLook look{.top = palette::teal, .hair = PersonLook::Hair::cropped};
  // The limbs are in the vehicle's space, so they come before the shift to the seat below. Drawn
  // after it, they would be moved and tilted with the torso.
  driver.mirrored([&] {
    driver.rod({0.13f, 0.8f, -0.25f}, {0.2f, 0.78f, 0.08f}, 0.085f, look.bottom, 4);
    driver.rod({0.2f, 0.78f, 0.08f}, {0.38f, 0.36f, 0.06f}, 0.075f, look.bottom, 4);
    // The hand ends at x = 0.3, between the ends of the grip at 0.26 and 0.36 in add_handlebar.
    // Move the two together.
    driver.rod({0.22f, 1.2f, -0.22f}, {0.3f, 0.99f, 0.2f}, 0.05f, look.skin, 4);
  });
  const auto seat = driver.at({0, 0.78f, -0.3f}, {8, 0, 0});
  add_seated_person(driver, look);
}

}  // namespace

void quad_bike(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice) {
  const Paint paint = glossy(choice.paint);
  add_frame(kits.body, frame);
  add_bodywork(kits, frame, paint);
  add_handlebar(kits.body);
  add_rider(kits.driver);
}

}  // namespace content::models
