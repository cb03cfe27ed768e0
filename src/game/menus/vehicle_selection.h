#pragma once

#include <array>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// On the vehicle selection: shows the five vehicles one at a time, unlocks them in order through a rewarded advert,
/// and takes the one shown into free drive. The index shown is also `carsno`: 0 bike, 1 cycle, 2 car, 3 rickshaw,
/// 4 bus.
class select final : public Behaviour {
 public:
  static constexpr int vehicles = 5;
  static constexpr std::string_view CAR2_UNLOCKED = "CAR2_asr", CAR3_UNLOCKED = "CAR3_1246s",
                                    CAR4_UNLOCKED = "CAR4_12378f", CAR5_UNLOCKED = "CAR5_1234cfv", ONCE = "ONCE";
  static constexpr float notice_seconds = 3;

  /// Its key reads 1; the first vehicle needs none.
  static bool is_unlocked(int index);
  /// Every vehicle before it is unlocked, and it is not.
  static bool is_next_to_unlock(int index);

  void on_start() override;
  void on_update() override;

  void next();
  void back();
  /// The back arrow: steps back, but only once the next arrow has been pressed.
  void backxxx();
  /// Unlocks the vehicle shown if its turn has come, and otherwise says why not.
  void adbutton();
  /// The unlock button: checks that the device is online, then offers the rewarded advert.
  void adButton1();
  /// The advert was watched to the end.
  void giveReward();
  /// Notes that an unlock was given today ("Day", "DayBool"), and hides the unlock button.
  void here();
  /// Drive: into free drive with the vehicle shown. Only the first press counts.
  void nextlevel();
  /// To the menu.
  void backlevel();
  /// Hides the advert-not-ready notice.
  void wait();
  /// Hides the unlock-refused notice.
  void wait1();

  std::array<ObjectRef, vehicles> car;  ///< The displays of the vehicles; exactly one is shown.
  ObjectRef lock_main;                  ///< Over a locked vehicle.
  ObjectRef select1;                    ///< The drive button of an open vehicle.
  ObjectRef adbutt;                     ///< The unlock button of a locked one.
  ObjectRef next1, back1;
  ObjectRef adimage;        ///< The advert-not-ready notice.
  ObjectRef selecterroris;  ///< The unlock-refused notice.

  int i = 0;  ///< The vehicle shown.
  int a = 0;  ///< How often the next arrow has left the first vehicle.
  bool btnpressis = false;

 private:
  Routine probe();
  void show(int index);
  void set_overlay();
};

}  // namespace game
