#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/rigidbody.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/player.h"
#include "game/core/progress_store.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/session.h"

namespace playtest {

/// The whole game, played by touch. The test fails if a handler is aborted.
class PlayTest : public testing::Test {
 protected:
  using Condition = std::function<bool()>;

  void TearDown() override {
    EXPECT_EQ(dispatcher().aborted_handlers(), 0) << testing::PrintToString(session.machine.warnings);
  }

  /// Opens a level and gets past its title card.
  void begin(const std::string& campaign, int level) {
    session.restart();
    session.open_level(shipped_levels(campaign, level).front());
    ASSERT_TRUE(tap("StartBtn"));
  }

  static bool can_press(std::string_view name) {
    const Control* control = showing_control(name);
    return control && control->is_reachable();
  }

  /// Runs frames, with `act` before each, until the condition holds or the time is up.
  [[nodiscard]] bool run_until(
      const Condition& condition, float seconds, const std::function<void()>& act = [] {}) {
    for (int frame = 0; frame < int(seconds * Clock::frames_per_second) && !condition(); ++frame) {
      act();
      // As a player would, it closes a tip card first; a tap is a press in one frame and a release in the next.
      if (closes_tip_cards && frame % 2 == 0 && can_press("CloseAdvertBtn"))
        session.hands.hold(showing_control("CloseAdvertBtn"));
      session.run_frame();
    }
    return condition();
  }
  [[nodiscard]] bool play_until(const Condition& condition, float seconds = 400,
                                game::SteeringMode steering = game::arrow_steering) {
    Autopilot autopilot(steering);
    return run_until(condition, seconds, [&] { autopilot.act(session.hands); });
  }
  [[nodiscard]] bool wait_for_dialog(std::string_view name, float seconds = 5) {
    return run_until([=] { return open_dialog() == name; }, seconds);
  }

  /// Waits for a control to be within reach, and taps it.
  [[nodiscard]] bool tap(std::string_view name) {
    if (!run_until([=] { return can_press(name); }, 5)) return false;
    session.hands.hold(showing_control(name));
    for (int frame = 0; frame < 3; ++frame) session.run_frame();
    return true;
  }
  void hold(std::initializer_list<std::string_view> names, float seconds) {
    (void)run_until([] { return false; }, seconds,
                    [&] {
                      for (const std::string_view name : names) session.hands.hold(showing_control(name));
                    });
  }

  static Object& body() { return *first_live<game::Player>()->body(); }

  static void put_at(const content::Pose& pose) {
    body().set_position(pose.position);
    body().set_local_euler({0, pose.heading, 0});
    body().get<Rigidbody>().set_velocity(Vec3{0});
  }
  static void set_coins(int amount) { game::coins::earn(amount - game::coins::balance()); }

  Session session{1};
  /// Whether run_until() closes the tip cards that the adverts show.
  bool closes_tip_cards = true;
};

}  // namespace playtest
