#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// Kills that win an arena level, by the row of `arena_row`; row 0 (levels 25 and above) has none.
struct KillTarget {
  int row;
  int kills;
};
inline constexpr KillTarget kill_targets[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}};
/// Null where a level cannot be won by kills.
const KillTarget* kill_target_for_level(int level);

/// The player's wreck by `carsno`.
inline constexpr std::string_view player_wrecks[] = {"Player1", "Player2", "Player3", "Player4"};

/// On the player's arena car: opens the enemy car slots again 2 s after a kill was counted in them, wins the level
/// once the kills reach the target, and loses it when the player's bar, "PlayerFilling", is empty: the car is then
/// replaced by its wreck, which the camera watches, and the level-over dialog follows. The first decision is final,
/// unless the player continues after the loss: the car then comes back where it was lost, repaired.
class playerwin final : public Behaviour {
 public:
  static constexpr float slot_reopen_seconds = 2, end_delay = 0.5f, player_wreck_seconds = 5;
  static constexpr SlotSet scaled = SlotSet::range(0, 4), switched = SlotSet::range(5, 8);
  static constexpr SlotSet switched_at_loss = SlotSet::range(5, 7);

  void on_start() override;
  void on_update() override;

  void wait5();
  void wait2();
  void wait3();
  void wait4();
  void controlsoff();
  void controlsover();
  void wait();
  void wait1();

  Slots controls;     ///< At least 9: 0..4 are scaled away, 5..8 switched off.
  ObjectRef filling;  ///< The player's bar, "PlayerFilling", which is out of sight before the fight.
  bool check = false;
  bool check1 = false, check2 = false, check3 = false, check4 = false;

 private:
  void reopen_slots();
  void leave_wreck();
  void carry_on();

  bool lost_ = false, raised_ = false;
};

}  // namespace game
