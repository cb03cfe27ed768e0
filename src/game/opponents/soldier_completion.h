#pragma once

#include "engine/scene/slots.h"
#include "game/core/level_steps.h"
#include "game/missions/screen_fade.h"

namespace game {

/// On "GamePlay", for the levels played on foot: wins a soldier level once enough soldiers are down, hides the
/// on-foot controls for the win and for the player's death, hands the player over from walking to a car behind a
/// fade in the foot-to-car story, and ends that story's drive when the car has parked.
class enemycomplete final : public FadingBehaviour {
 public:
  struct KillTarget {
    int level, kills;
  };
  static constexpr KillTarget kill_targets[] = {{3, 3}, {5, 4}, {6, 4}, {7, 6}, {10, 8}};
  /// Where the story's car is put, below its anchor, and the object switched on with it.
  struct HandOver {
    int level;
    LocalPose car;
    int extra;
  };
  static constexpr HandOver hand_overs[] = {{4, {{-604.85f, 1.13f, 63.52f}, 0}, 4},
                                            {9, {{-174.4f, 1.13f, -127.1f}, -90}, 8}};
  static constexpr float win_delay = 1.5f, story_delay = 1, story_seconds = 5;

  static constexpr int foot_slots = 13, car_slots = 10, story_slots = 9;
  /// Of `contr`: what `control` switches off. Slot 10 is left alone.
  static constexpr SlotSet foot_controls = SlotSet::range(0, 9) + SlotSet{11, 12};
  /// Of `contr1`.
  static constexpr SlotSet car_controls = SlotSet::range(0, 5), car_extras{6, 7, 9};
  static constexpr int minimap_slot = 8;
  /// Of `player`.
  enum Story { walking = 0, walking_view, driving_view, car, extra_at_4, switched_on, removed, panel, extra_at_9 };

  enemycomplete() : FadingBehaviour({}) {}

  /// The kills that win this level; none when it has no target.
  static const KillTarget* target_of(int level) { return row_for_level(kill_targets, level); }

  void on_start() override { ok = false; }
  void on_update() override;

  /// Hides the on-foot controls and the pause button.
  void control();
  /// Ends the drive: hides the car's controls, the clock and the HUD, and stops the clock.
  void control1();
  void startfading() { fadeOut(); }
  void Carcontrolson();
  void story();
  void ok1();
  void wait() { end_level(); }
  void wait1() { lose_level(); }

  Slots contr;      ///< The on-foot controls.
  Slots contr1;     ///< The car's controls; slot 8 has the minimap.
  Slots player;     ///< The story's objects, by `Story`.
  bool ok = false;  ///< The level has been won by its kills.

 private:
  void hand_over() override;
  /// Continue after a loss gives the player back the controls that the loss took, and a whole health bar.
  void bring_back_after_loss();

  bool lost_ = false;
  std::vector<ObjectRef> hidden_;  ///< What control() switched off.
};

}  // namespace game
