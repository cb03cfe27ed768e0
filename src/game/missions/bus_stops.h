#pragma once

#include "engine/scene/slots.h"
#include "game/missions/screen_fade.h"

namespace game {

/// What happens at one stop of a passenger route. The sets name slots of Parkingnew's arrays.
struct BusStopStep {
  enum class Kind {
    walk_on,  ///< `figures` walk their paths into the bus.
    play_on,  ///< `figures` get on with their own clip.
    alight,   ///< `figures` appear, and `drops` are done.
    alight_in_the_dark,
    refuel,  ///< `figures` attend to the bus.
    finish,  ///< The level is won; any `figures` appear.
    finish_in_the_dark,
  };
  static constexpr int none = -1;

  int level, count;
  Kind kind;
  float seconds;  ///< Until the fade, or until the level ends.
  SlotSet figures{};
  SlotSet drops{};
  int next_stop = none;
  int camera = none;
  int story_picture = none;

  bool boards() const { return kind == Kind::walk_on || kind == Kind::play_on; }
};

/// On the player's bus: standing in a stop fills a bar; a full bar freezes the bus and offers the passengers' scene,
/// after which the next stop is switched on. In the depot levels a stop ends the drive instead.
class Parkingnew final : public FadingBehaviour {
 public:
  static constexpr int control_slots = 11, passenger_slots = 27, drop_slots = 9, camera_slots = 22, stop_slots = 38;
  enum Control { brake, throttle, left_arrow, right_arrow, wheel, hidden_at_stop, offered_at_stop };
  /// Slots of `drops` that have another use at levels 13 and 16.
  enum Drop { story_picture = 2, fuel_bar = 6 };

  /// Null for a stage without a passenger step.
  static const BusStopStep* step_at(int level, int count);

  Parkingnew() : FadingBehaviour({}) {}

  void on_update() override;
  void on_trigger_stay(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

  /// A stop has been completed and its scene has not begun.
  bool awaits_doors() const { return first && !doors_open_; }
  bool doors_are_open() const { return doors_open_; }

  /// The passengers' scene.
  void Animations();
  void startfading() { fadeOut(); }
  void controlsoff();
  void controlson();
  void endingpart();
  void newstory();

  ObjectRef fillingbar;  ///< Has the bar's Image.
  ObjectRef bar;
  Slots control, passanger, drops, cam, stops;
  bool parking = false;  ///< The bus is in a stop.
  bool first = false;    ///< A stop has been completed, and the next is not on yet.
  ObjectRef obj;         ///< The stop that it was last in.
  float speed = 0.3f;    ///< Of the bar, per second.

 private:
  void hand_over() override;
  void complete_stop();
  void reset_bar();
  void win_after(float seconds);

  bool doors_open_ = false;
};

}  // namespace game
