#pragma once

#include <gtest/gtest.h>

#include "engine/base/headless_host.h"
#include "engine/engine.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace engine {

/// A running engine with an empty scene. The test fails if it aborts more or fewer handlers than it expects to.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(std::vector<SceneRecipe> recipes = {}) : game(std::make_unique<Engine>(std::move(recipes), 1)) {}

  void TearDown() override {
    EXPECT_EQ(dispatcher().aborted_handlers(), expected_aborts) << testing::PrintToString(machine.warnings);
  }

  void run_frames(int frames) {
    for (int i = 0; i < frames; ++i) game->run_frame();
  }
  void run_seconds(float seconds) { run_frames(int(std::lround(seconds * Clock::frames_per_second))); }

  HeadlessHost machine;
  std::unique_ptr<Engine> game;
  int expected_aborts = 0;
};

/// `EXPECT_TRUE(is_near(a, b))`
inline testing::AssertionResult is_near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace engine
