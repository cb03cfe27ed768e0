/*
 * Checks two looping indicators by running engine time and reading the objects' state: three dots
 * that light in turn, and a spinner whose angle is followed frame by frame.
 */
#include "game/menus/loading_indicators.h"

#include "support/engine_test.h"

namespace game {
namespace {

using LoadingIndicators = EngineTest;

TEST_F(LoadingIndicators, TheDotsLightOneASecondThenGoOutTogetherAndStartAgain) {
  auto& cycle = spawn("Dots").add<Loadingdots>();
  std::vector<Object*> dots;
  for (int dot = 0; dot < 3; ++dot) {
    dots.push_back(&spawn("Dot"));
    dots.back()->set_active(false);
    cycle.dots.put(dot, *dots.back());
  }
  const auto lit = [&] { return std::tuple(dots[0]->active(), dots[1]->active(), dots[2]->active()); };
  const std::pair<float, std::tuple<bool, bool, bool>> moments[] = {
      {0.5f, {true, false, false}},  {1.5f, {true, true, false}},  {2.5f, {true, true, true}},
      {3.1f, {false, false, false}}, {3.3f, {true, false, false}}, {4.5f, {true, true, false}}};
  float now = 0;
  for (const auto& [at, expected] : moments) {
    // Times in the table count from the start, so just the gap is run: 1.5 after 0.5 runs one
    // second.
    run_seconds(at - now);
    now = at;
    EXPECT_EQ(lit(), expected) << "at " << at << " s";
  }
}

TEST_F(LoadingIndicators, TheSpinnerKeepsTurningTheSameWay) {
  Object& spinner = spawn("Spinner");
  spinner.add<loadingrota>();
  float turned = 0, last = 0;
  for (int frame = 0; frame < 30 * 12; ++frame) {
    run_frames(1);
    const float angle = spinner.unwrapped_euler().z;
    // The angle falls as the spinner turns; a restart makes it jump up, and that step is left out
    // of the sum.
    if (angle < last) turned += last - angle;
    last = angle;
  }
  EXPECT_GT(turned, 1000);  // 100 degrees a second, with a restart after three turns.
}

}  // namespace
}  // namespace game
