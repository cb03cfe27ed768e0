#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// On the player's vehicle: burns fuel while it is driven, and loses the level when the tank is empty.
class fuel final : public Behaviour {
 public:
  static constexpr int control_slots = 9;
  enum Slot { brake, throttle, left_arrow, right_arrow, wheel };

  void on_update() override;
  void controlof();

  Slots controls;
  ObjectRef filling;     ///< Has the gauge's ClippedSprite.
  float speed = 0.005f;  ///< A frame of driving burns a fiftieth of this share of the tank.
};

/// On the player's vehicle: standing at a pump fills a bar, and a full bar buys a full tank.
class Fuelanimation final : public Behaviour {
 public:
  static constexpr int control_slots = 12, model_slots = 3;
  enum Slot { brake, throttle, left_arrow, right_arrow, late_level_control, wheel = 7, out_of_money_panel = 9 };
  static constexpr float refuel_seconds = 4.5f;

  /// What a tank costs for the chosen vehicle; 0 for one that takes no fuel.
  static int price();

  void on_start() override;
  void on_update() override;
  void on_trigger_stay(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

  void FuelBuy();
  /// The refuel begins.
  void off();
  /// It ends.
  void onn();
  /// A refusal ends.
  void outofmoney();

  ObjectRef fuelani;  ///< The refuelling scene, with its Animation.
  ObjectRef fuelbar;  ///< Has the gauge's ClippedSprite.
  ObjectRef fillingbar, bar;
  Slots controls;
  Slots cars;         ///< The models, by kind of vehicle.
  ObjectRef fuleobj;  ///< The pump that it last stood at.

 private:
  void reset_bar();
  void show_controls(bool shown);
  void reopen_after(float seconds);

  bool fuelpark = false;  ///< It stands at a pump.
  bool first = false;     ///< A pump is out of use after a purchase or a refusal.
  float speed = 0.2f;     ///< Of the bar, per second.
};

}  // namespace game
