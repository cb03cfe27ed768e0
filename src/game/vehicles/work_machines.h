#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "engine/tween/tween.h"

/// The work machines, whose joints turn or slide while their buttons are held. A press sends a joint towards one
/// end of its travel and a release halts it where it stands; the ends of the turning joints lie many turns away,
/// so that those keep turning while the button is held. The digger and the forklift record in `up` and `down` of
/// GameManager whether the bucket or the forks stand where they tip a load or take one.
namespace game {
using namespace engine;

/// One joint's travel towards one end, as a tween to launch.
struct JointMove {
  char axis;  ///< 'x', 'y' or 'z': of the local angles, or of the local position for a slide.
  float target;
  float rate;         ///< Degrees or metres a second; 0 takes `seconds` whatever the distance.
  float seconds = 0;  ///< With no rate.
  float delay = 0;
  bool slides = false;
  /// Keeps this local angle at 0 as the joint moves.
  char square_axis = 0;

  Tween tween() const;
};

/// The backhoe: the boom rises and falls, the arm slews about, the bucket curls in to dig and out to tip.
class toopcontrol final : public Behaviour {
 public:
  static constexpr JointMove boom_up{'x', -30, 15}, boom_down{'x', 9, 15}, slew_right{'z', 1080, 25},
      slew_left{'z', -1080, 25}, curl_in{'x', 0, 15}, curl_out{'x', -90, 15};

  void up() { press(*toopo, boom_up, false, false); }
  void down() { press(*toopo, boom_down, false, false); }
  void right() { press(*toopo1, slew_right, false, false); }
  void left() { press(*toopo1, slew_left, false, false); }
  /// Curls the bucket in: it takes a load.
  void up1();
  /// Tips the bucket out: it lets its load go.
  void down1() { press(*toopo2, curl_out, true, false); }
  void stop() { tween::pause(*toopo); }
  void stop1() { tween::pause(*toopo1); }
  void stop2() { tween::pause(*toopo2); }

  ObjectRef toopo;   ///< The boom.
  ObjectRef toopo1;  ///< The slewing joint.
  ObjectRef toopo2;  ///< The bucket.

 private:
  static void press(Object& joint, const JointMove& move, bool up, bool down);
};

/// The loader: the lift arms swing, the body turns, the bucket tilts.
class liftercontro final : public Behaviour {
 public:
  static constexpr int arms = 0, turning = 1, bucket = 2;
  static constexpr JointMove arms_in{'y', 0, 15}, arms_out{'y', 40, 15}, turn_right{'z', 1080, 25},
      turn_left{'z', -1080, 25}, tilt_up{'x', -15, 15}, tilt_down{'x', 45, 15};

  void up();
  void down() { press(arms, arms_out); }
  void right() { press(turning, turn_right); }
  void left();
  /// Tilts the bucket up: it takes a load.
  void up1();
  void down1() { press(bucket, tilt_down); }
  void stop() { tween::pause(*controls[arms]); }
  void stop1() { tween::pause(*controls[turning]); }
  void stop2() { tween::pause(*controls[bucket]); }

  Slots controls;  ///< The arms, the turning body and the bucket.

 private:
  void press(int joint, const JointMove& move);
};

/// The forklift: the forks rise and fall on the mast.
class liftercontroller final : public Behaviour {
 public:
  static constexpr JointMove raise{.axis = 'y', .target = 0.2f, .rate = 0.05f, .slides = true},
      lower{.axis = 'y', .target = 0.1f, .rate = 0.05f, .slides = true};
  /// How long the forks take to settle under a load after Lower is pressed.
  static constexpr float settling_seconds = 0.5f;

  void up();
  void down();
  /// The release of either button.
  void up2();
  /// The forks have settled low enough to take a load.
  void wait() { state_down(true); }

  ObjectRef up1;  ///< The forks.

 private:
  static void state_down(bool down);
};

/// The excavator's moves wait a moment before they start, and keep the joint square about its Y.
constexpr float excavator_delay = 0.2f;
/// One that takes two seconds however far it goes.
constexpr JointMove excavator_swing(float target) {
  return {.axis = 'x', .target = target, .rate = 0, .seconds = 2, .delay = excavator_delay, .square_axis = 'y'};
}
constexpr JointMove excavator_slew(float target) {
  return {.axis = 'z', .target = target, .rate = 30, .delay = excavator_delay, .square_axis = 'y'};
}

/// The tracked excavator: the grab closes and opens, the house slews, the boom and the stick rise and fall. Each
/// press starts its joint after a short delay, and a release stops it for good.
class excavatorMove final : public Behaviour {
 public:
  static constexpr JointMove grab_shut = excavator_swing(-90), grab_open = excavator_swing(0),
                             slew_right = excavator_slew(17999), slew_left = excavator_slew(-17999),
                             boom_down = excavator_swing(25.75f), boom_up = excavator_swing(-19.2f),
                             stick_in = excavator_swing(-89.64063f), stick_out = excavator_swing(4);

  void on_start() override { map->set_active(false); }
  void on_update() override { map->set_active(false); }

  void fingersUp() { drive_fingers(grab_shut); }
  void fingersDown() { drive_fingers(grab_open); }
  void rightTurn() { tween::rotate_to(*turn, slew_right.tween()); }
  void leftTurn() { tween::rotate_to(*turn, slew_left.tween()); }
  void armDown() { tween::rotate_to(*arm, boom_down.tween()); }
  void armUp() { tween::rotate_to(*arm, boom_up.tween()); }
  void handUp() { tween::rotate_to(*hand, stick_in.tween()); }
  void handDown() { tween::rotate_to(*hand, stick_out.tween()); }
  void pauseFingers();
  void pauseTurn() { tween::stop(*turn); }
  void pauseArm() { tween::stop(*arm); }
  void pauseHand() { tween::stop(*hand); }
  void disableControls() {}

  ObjectRef fingers, turn, arm, hand;
  ObjectRef colliderFinger;  ///< Pushes what the grab closes on; only while the grab moves.
  ObjectRef map;             ///< Kept out of sight while the excavator works.

 private:
  void drive_fingers(const JointMove& move);
};

/// The tower crane: its jib slews while its button is held.
class cranecontroller final : public Behaviour {
 public:
  static constexpr JointMove slew{'x', 108000, 200};

  void up();
  /// The release: the jib stops where it is.
  void stop() { tween::pause(*controls[jib]); }
  void down() {}
  void right() {}
  void left() {}
  void up1() {}
  void down1() {}

  static constexpr int jib = 0;
  Slots controls;
};

}  // namespace game
