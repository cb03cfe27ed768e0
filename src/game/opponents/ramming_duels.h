#pragma once

#include <array>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace engine {
class Collider;
}

namespace game {
using namespace engine;

/// On the player's car, whose trigger volume the enemy cars of a ramming duel enter: each entry drains that enemy's
/// bar, a low bar sets it burning, and an empty bar wrecks it, counts the kill and takes it away a moment later.
/// Enough kills lower the gate of `winpoint`.
class enemyhealth final : public Behaviour {
 public:
  static constexpr int bar_slots = 24, fire_slots = 24, car_slots = 23;
  static constexpr int most_enemies = 5;
  /// Enemy cars are told by their tags, one for each slot from 1.
  static constexpr std::array<std::string_view, most_enemies> slot_tags = {"enemy1", "enemy2", "enemy3", "enemy4",
                                                                           "enemy5"};
  /// A duel: its enemies fill the slots from 1 to `enemies`. The bar and the fire of slot s are `first_bar` + s - 1,
  /// and its car in `cars` is one less (the one enemy of level 1 has none there).
  struct Duel {
    int level;
    int enemies;
    int first_bar;
    float drain;                 ///< From the bar, at each entry.
    float first_two_burn_below;  ///< Slots 1 and 2 burn below this; the others below `others_burn_below`.
  };
  static constexpr Duel duels[] = {
      {1, 1, 0, 0.25f, 0.3f},  {2, 2, 1, 0.25f, 0.3f},   {4, 2, 3, 0.25f, 0.25f},    {5, 3, 5, 0.25f, 0.25f},
      {7, 3, 8, 0.25f, 0.25f}, {8, 4, 11, 0.25f, 0.25f}, {10, 4, 15, 0.333f, 0.25f}, {12, 5, 19, 0.333f, 0.25f},
  };
  static constexpr float others_burn_below = 0.3f;
  /// The kill count that lowers the gate, for the levels from `first` to `last`.
  struct WinRange {
    int first, last, kills;
  };
  static constexpr WinRange win_ranges[] = {{1, 4, 2}, {5, 7, 3}, {8, 10, 4}, {12, 12, 5}};
  /// Seconds that a wreck stands before it goes.
  static constexpr float removal_delay = 3;

  /// 0 where no count lowers the gate.
  static int kills_to_win(int level);
  /// The slot of a tag, from 1; 0 for any other tag.
  static int slot_of(std::string_view tag);

  void on_start() override;
  void on_update() override;
  void on_trigger_enter(Collider& other) override;

  /// Take the wreck of slot 1..5 away.
  void wait() { remove(1); }
  void wait1() { remove(2); }
  void wait2() { remove(3); }
  void wait3() { remove(4); }
  void wait4() { remove(5); }

  Slots barfilling;  ///< Each has an Image, full at 1.
  Slots fire;
  Slots cars;          ///< Each has a Rigidbody.
  ObjectRef winpoint;  ///< Has the moveup.

 private:
  void knock(int slot, const Duel& duel);
  void remove(int slot);
  void lower_the_gate();

  std::array<bool, most_enemies> fire_due_{}, wrecked_{};
  bool gate_lowered_ = false;
};

/// On the gate's controller: at the start of a duel the gate rises under the cut-scene camera and then the cars are
/// let go; at the win it sinks under that camera again.
class moveup final : public Behaviour {
 public:
  static constexpr float raised = 15.68f, lowered = 14;  ///< Local heights of `win`.
  static constexpr float move_seconds = 5;
  static constexpr int car_slots = 25;
  /// The cars of `car` that the end of the rise lets go at a level, besides the player's in slot 0.
  struct Release {
    int level;
    SlotSet cars;
  };
  static constexpr Release releases[] = {
      {1, {1}},
      {2, {2, 3}},
      {4, {4, 5}},
      {5, {6, 7, 8}},
      {7, {9, 10, 11}},
      {8, SlotSet::range(12, 15)},
      {10, SlotSet::range(16, 19)},
      {12, SlotSet::range(20, 24)},
  };

  moveup();

  void on_start() override;
  /// The gate is up: the cut-scene is over and the duel begins.
  void stop2();
  /// Lowers the gate under the cut-scene camera.
  void Down();
  /// The gate is down.
  void stop3();

  ObjectRef camer;  ///< The cut-scene camera.
  ObjectRef win;    ///< The gate.
  ObjectRef arrow;  ///< Shown at the end of the duel of level 1.
  Slots car;        ///< 0: the player's car; then the duels' enemy cars. Each has a Rigidbody.

 private:
  /// `done` names the step that its end calls here, and must outlive the tween.
  void move_gate(float height, std::string_view done);
};

}  // namespace game
