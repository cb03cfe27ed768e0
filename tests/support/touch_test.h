#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/base/headless_host.h"
#include "engine/engine.h"
#include "engine/scene/dispatcher.h"
#include "engine/time/clock.h"
#include "playtest/hands.h"

namespace playtest {

/// Some scenes of the game, which each test launches, pressed by touch. The test fails if a handler is aborted.
class TouchTest : public testing::Test {
 protected:
  void TearDown() override {
    if (!game) return;  // Skipped before it began.
    EXPECT_EQ(dispatcher().aborted_handlers(), 0) << testing::PrintToString(machine.warnings);
  }

  void run_frames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      hands.report();
      game->run_frame();
    }
  }
  void run_frame() { run_frames(1); }
  void run_seconds(float seconds) { run_frames(int(seconds * Clock::frames_per_second)); }
  /// Runs frames, with `act` before each, until the condition holds or the time is up.
  [[nodiscard]] bool run_until(
      const std::function<bool()>& condition, float seconds, const std::function<void()>& act = [] {}) {
    for (int frame = 0; frame < int(seconds * Clock::frames_per_second) && !condition(); ++frame) {
      act();
      run_frame();
    }
    return condition();
  }

  static bool can_press(std::string_view name) {
    const Control* control = showing_control(name);
    return control && control->is_reachable();
  }
  /// Taps a control that is within reach now.
  [[nodiscard]] bool tap(std::string_view name) {
    if (!can_press(name)) return false;
    hands.hold(showing_control(name));
    for (int frame = 0; frame < 3; ++frame) run_frame();
    return true;
  }

  HeadlessHost machine;
  std::unique_ptr<Engine> game;
  Hands hands;
};

}  // namespace playtest
