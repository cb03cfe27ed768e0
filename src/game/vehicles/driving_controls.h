#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "engine/ui/levers.h"

namespace game {
using namespace engine;

/// Switches between arrows, wheel and tilt. Exactly one is on and only its control shows, and that follows
/// GameManager::i whoever sets it.
class controlsawitch final : public Behaviour {
 public:
  enum Slot { arrows_sign, analogue_sign, left_arrow, right_arrow, wheel, untilted_sign };

  void on_late_update() override;

  void leftr();
  void street();
  void Title();
  /// Arrows, wheel, tilt, and round again.
  void next_mode();

  Slots controls;

 private:
  void switch_to(int mode);

  int shown_mode_ = 0;
};

/// On the walker: a cash machine's trigger hands the screen to the machine and stops the countdown; the trigger beside
/// the level's vehicle offers the sit button, and sitting hands over to the vehicle's camera and controls.
class controlswitch final : public Behaviour {
 public:
  static constexpr int control_slots = 14, point_slots = 12;
  /// Slots 0 and 1 are the walk's controls, 7 to 11 the machine's panel and what it replaces.
  static constexpr SlotSet walk_controls{0, 1}, machine_controls{7, 8}, hidden_at_machine{9, 10, 11};
  enum Slot { freed_body = 6, second_freed_body = 8, vehicle_controls = 12, vehicle_panel = 13 };

  /// The pair of points that sitting down switches at a level, and whether it frees the level's bodies.
  struct Seat {
    int level, switched_on, switched_off;
    bool frees_bodies;
  };
  /// Null for a level that switches no points.
  static const Seat* seat_for(int level);

  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

  void Sit();
  void wait() {}

  Slots controls, points;
  ObjectRef cam, cam1;  ///< Of the walk, of the vehicle.
  ObjectRef sitbtn;
};

/// The gear lever: drive at the top, neutral in the middle, reverse at the bottom.
class grea final : public Behaviour {
 public:
  enum Slot { reverse_pedal, forward_pedal, lever };
  enum Gear { neutral, drive, reverse };
  static constexpr int car_slots = 4;

  void on_start() override;

  /// Applies the lever's position.
  void down();
  void up() {}
  void btn() {}
  void enginoff() {}

  Slots cars;  ///< By vehicle choice.
  Slots controls;
};

class HornPLay final : public Behaviour {
 public:
  void SoundPLay();

  Slots vehicles;  ///< The first has the horn's AudioSource.
};

/// Hands the state of the on-screen controls to the car and the walker, each frame.
class ControlReader final : public Behaviour {
 public:
  void on_update() override;

  Ref<Control> throttle, reverse, brake, left, right;
  Ref<SteeringWheel> wheel;
  Ref<Stick> stick;
};

}  // namespace game
