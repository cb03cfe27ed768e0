#pragma once

#include <span>
#include <string_view>

#include "engine/scene/slots.h"
#include "game/missions/screen_fade.h"

namespace game {

/// On the player's vehicle: carries one item at a time from its pick-up ("Collect") to its drop point ("Drop"). The
/// level's number of deliveries wins it, or at levels 4 and 13 hands the player over to the lifting controls.
class pickitem final : public FadingBehaviour {
 public:
  static constexpr float bonus_seconds = 5;
  static constexpr int control_slots = 14, driving_control = 4;
  /// Of the drop slots at the hand-over of levels 4 and 13: the one that goes, and the two that come.
  static constexpr int hidden_at_hand_over = 5;
  static constexpr SlotSet shown_at_hand_over{6, 7};

  /// One item: the names of its two triggers and the slots of the level's group.
  struct Row {
    int level;
    std::string_view pick_up;
    int pick_up_slot, carried_slot;
    std::string_view drop;
    int drop_slot, delivered_slot;
    int shown_after = -1;   ///< A pick-up slot shown once it is delivered.
    int hidden_after = -1;  ///< A delivered slot hidden once it is delivered.
  };
  /// Group B holds levels 13 and above.
  static bool is_second_group(int level) { return level >= 13; }
  /// The deliveries that end a level, or 0 for a level without deliveries.
  static int deliveries_of(int level);
  static std::span<const Row> rows_of(int level);

  pickitem();

  void on_trigger_stay(Collider& other) override;

  void wait();
  void lifterun();

  Slots obj, obj1, stops, activ;       ///< Group A: pick-ups, carried, drop points, delivered.
  Slots obj11, obj12, stops1, activ1;  ///< The same for group B.
  Slots controls;
  bool check = false;  ///< An item is carried.
  int i = 0;           ///< Deliveries made.

 private:
  void hand_over() override;
  void fade_ended() override;
  void reach_threshold();

  /// The level's count has been acted on: it wins, or hands over, once.
  bool threshold_done_ = false;
};

/// On a load that a machine lifts in three stages, by its release and take-load positions and the trigger that the
/// load stands in. Its object also carries the GameWin that gives the vehicle and the controls back.
class load final : public Behaviour {
 public:
  static constexpr float raised_height = 0.1f, raising_speed = 0.05f;

  void on_start() override { check = check1 = check2 = false; }
  void on_trigger_stay(Collider& other) override;

  void Unhide();

  Slots loads;
  ObjectRef up1;
  bool check = false, check1 = false, check2 = false;
};

}  // namespace game
