/*
 * Checks the flames and scorching of a wreck, and the fire on a car that follows its overhead bar.
 * The wreck is complete as soon as it is instantiated, whereas the car's fire is compared a frame
 * after each change of the bar.
 */
#include "content/art/combat_effects.h"

#include "content/hud/overhead_bar.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace content {
namespace {

class CombatEffectsTest : public EngineTest {};

TEST_F(CombatEffectsTest, AWreckBurstsIntoFlameAndIsScorchedAndACarBurnsOnlyWhileItsBarIsLow) {
  define_wreck("Wreck", {.kind = VehicleKind::jeep, .paint = palette::yellow});
  Object& wreck = scene().instantiate("Wreck", {0, 0, 5});
  EXPECT_EQ(wreck.child(0).name(), "Burst");
  EXPECT_TRUE(wreck.child(0).get<ParticleSystem>().playing());
  EXPECT_FALSE(wreck.child("Shell/Body/Driver").active());
  const Material& paint = wreck.child("Shell/Body").get<MeshRenderer>().material();
  EXPECT_LT(paint.tint.r, 0.3f);

  Object& car = spawn("Car");
  Image& bar = ui::add_overhead_bar(car, 2);
  EXPECT_EQ(&car.child("Canvas").child(0).get<Image>(), &bar);
  Object& fire = add_car_fire(car, {0, 1, 1.5f}, bar);
  // The last step fills an empty bar again, so a fire that could only be lit and never put out
  // would fail.
  for (const auto& [fill, burns] : {std::pair{1.f, false}, {0.3f, true}, {0.f, true}, {1.f, false}}) {
    bar.set_fill_amount(fill);
    run_frames(1);
    EXPECT_EQ(fire.active(), burns) << fill;
  }
}

}  // namespace
}  // namespace content
