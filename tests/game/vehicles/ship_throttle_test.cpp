/*
 * Checks a lever that limits its slider's travel and turns the slider's value into a throttle from
 * -1 to 1. The lever's handler has to be wired to on_change before the first frame; after that
 * each set_value() is followed by reading both results.
 */
#include "game/vehicles/ship_throttle.h"

#include "engine/ui/levers.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace game {
namespace {

using ShipThrottle = EngineTest;

TEST_F(ShipThrottle, TheLeverStartsAtStopKeepsToItsTravelAndStandsForAThrottle) {
  Object& slot = spawn("Lever");
  auto& slider = slot.add<Slider>(Vec2{1, 4}, slot.add_child("Knob"), Vec2{0, -2}, Vec2{0, 2});
  auto& lever = slot.add<shipconrols>();
  lever.slid = slot;
  slider.on_change.add({lever, &shipconrols::Forwad});
  run_frames(1);
  EXPECT_FLOAT_EQ(slider.value(), shipconrols::stop);
  EXPECT_EQ(lever.throttle(), 0);

  // For example, 0.9 is pulled back to 0.75 and reads 1, while 0.34 and 0.36 both read 0.
  const struct {
    float set, kept, throttle;
  } cases[] = {{0.05f, 0.1f, -1}, {0.9f, 0.75f, 1},     {0.72f, 0.72f, 0.92f}, {0.36f, 0.36f, 0},
               {0.34f, 0.34f, 0}, {0.2f, 0.2f, -0.55f}, {0.1f, 0.1f, -1},      {0.75f, 0.75f, 1}};
  for (const auto& step : cases) {
    slider.set_value(step.set);
    EXPECT_FLOAT_EQ(slider.value(), step.kept) << step.set;
    EXPECT_NEAR(lever.throttle(), step.throttle, 0.01f) << step.set;
  }
}

}  // namespace
}  // namespace game
