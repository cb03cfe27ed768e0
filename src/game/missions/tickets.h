#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "game/core/level_steps.h"

namespace game {

/// On the walker: offers the ticket button at a ticket point and counts the tickets taken. The third ends the walk.
class Ticket final : public Behaviour {
 public:
  static constexpr int tickets_to_take = 3, ticket_slots = 6, point_slots = 6, control_slots = 8, text_slots = 4;
  static constexpr SlotSet walking_controls = SlotSet::range(0, 3), second_part_controls = SlotSet::range(4, 7);
  /// Where level 4 puts its vehicle.
  static constexpr LocalPose vehicle_pose{{-59.55f, 17.5f, -40.2f}, 35};

  /// Where a level's slots begin.
  struct Round {
    int level, first_ticket, first_point, points;
  };
  /// Null for a level without tickets.
  static const Round* round_of(int level);

  void on_trigger_stay(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

  void tickbtn();
  void controlfalse();
  void StoryFalse();

  ObjectRef ticketbtn, storybg;
  Slots tickets;  ///< Shown as they are taken.
  Slots points;   ///< What each ticket leads to.
  Slots controls, cars, storytext;
  ObjectRef point;  ///< The ticket point that the walker last stood in.

 private:
  void tell_story(int old_text);
};

}  // namespace game
