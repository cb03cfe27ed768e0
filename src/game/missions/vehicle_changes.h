#pragma once

#include "engine/scene/slots.h"
#include "game/missions/screen_fade.h"

namespace game {

/// The slots that one vehicle of a level uses as the walker gets into it and out of it.
struct VehicleStage {
  int level, count;
  int enter_marker;  ///< In CarEnter::poinst; the marker of the vehicle's goal is the one after it.
  int vehicle;       ///< In CarEnter::cars.
  int exit_spot;     ///< In CarOut::control.
  int leave_marker;  ///< In CarOut::poinst: what shows the way to this vehicle after the walker has left another.

  /// Null for a stage without a vehicle.
  static const VehicleStage* at(int level, int count);
};

/// On the walker: offers the enter button at an enter point, and hands the player over to the stage's vehicle.
class CarEnter final : public FadingBehaviour {
 public:
  static constexpr int control_slots = 15, marker_slots = 20;
  static constexpr SlotSet walking_controls = SlotSet::range(0, 3);
  enum Control {
    walking_camera = 4,
    first_camera,
    brake,
    throttle,
    left_arrow,
    right_arrow,
    vehicle_view,
    dashboard,
    wheel,
    arrows_sign,
    wheel_sign,
  };

  CarEnter() : FadingBehaviour({}) {}

  void on_trigger_stay(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

  void carinbutton();

  ObjectRef carbtn;
  Slots control, poinst;
  Slots cars;       ///< In the order in which they are entered.
  Slots camer;      ///< The cameras of the second and later vehicles.
  ObjectRef point;  ///< The enter point that the walker last stood in.

 private:
  void personoff();
  void caron();
  void hand_over() override;
  void fade_ended() override;
  ObjectRef camera_of(int vehicle) const { return vehicle == 0 ? control[first_camera] : camer[vehicle - 1]; }
};

/// Serves the leave button: puts the walker beside the parked vehicle and moves the level on to its next stage.
class CarOut final : public FadingBehaviour {
 public:
  static constexpr int control_slots = 22, marker_slots = 5;
  static constexpr SlotSet walking_controls = SlotSet::range(0, 3), second_part_controls = SlotSet::range(15, 19);
  enum Control {
    walking_camera = 4,
    vehicle_view,
    brake,
    throttle,
    left_arrow,
    right_arrow,
    dashboard,
    walker,
    wheel = 13
  };
  /// The slot of `poinst` for the first goal of level 5's second part.
  static constexpr int second_part_marker = 2;

  CarOut() : FadingBehaviour({}) {}

  void caroutbutton();

  ObjectRef caroutbtn, storybg;
  Slots control, poinst;
  Slots storytex, levels;  ///< Level 5's texts and objects: of its first part, then of its second.
  Slots camer;             ///< The camera that its first part ends with.

 private:
  void caroff();
  void personon();
  void begin_second_part();
  void story();
  void hand_over() override;
  void fade_ended() override;
};

}  // namespace game
