#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// On a marked spot: a vehicle that stands on it, lined up with it, fills a bar.
class ParkingSpot : public Behaviour {
 public:
  enum Slot { brake, throttle, left_arrow, right_arrow, wheel = 7, out_of_money_panel = 9 };
  static constexpr int control_slots = 10;
  static constexpr float greatest_skew = 7;  ///< Degrees.
  static constexpr float nearby = 3;         ///< Metres. Further off, the progress is lost.

  bool is_lined_up() const { return std::abs(y_euler) <= greatest_skew; }

  // Other ways for a scene to end the level at a spot.
  void free();
  void free1() { end_with_clip(5, 3); }
  void free2() { end_with_clip(4, 2.5f); }
  /// Wins at once, unless the level is lost, timed out or paused.
  void wait1();
  void wait2() { wait1(); }
  void complete();

  ObjectRef player;
  ObjectRef bar, filling;  ///< The latter has the bar's ClippedSprite.
  ObjectRef fuelfilling;   ///< Has the gauge's ClippedSprite.
  ObjectRef map;
  Slots anim;  ///< The figures and props of its scene.
  Slots controls;
  float zDist = nearby;  ///< Metres to the vehicle.
  float y_euler = 0;     ///< From its own heading to the vehicle's, in -180..180.

 protected:
  /// Measures the vehicle, and fills the bar while it is within `radius`; false while it is not.
  bool fill_bar(float radius);
  bool is_bar_full() const;
  void reset_progress() { increse = 0; }
  /// Takes the screen for the spot's scene, or gives it back.
  void set_scene_playing(bool playing);
  void fill_tank();

 private:
  void end_with_clip(float bonus, float seconds);

  static constexpr float speed = 0.4f;  ///< Of `increse`, per second.
  float increse = 0;                    ///< The bar is full at 2.
};

/// What happens at one spot of a level. The sets name slots of `anim`.
struct FareStep {
  enum class Kind {
    waiting,    ///< The figures are there beforehand, and walk their paths.
    appearing,  ///< They are switched on first.
    refuel,     ///< Slot 0 takes the place of slot 1.
  };

  int level, count;
  Kind kind;
  int figures;
  float seconds;
  bool wins = false;
};

/// A spot of the mission: its scene plays, and the next spot takes its place.
class checkDistance final : public ParkingSpot {
 public:
  enum Point { own_marker, next_spot };

  /// Null for a stage without a spot.
  static const FareStep* step_at(int level, int count);

  void on_update() override;

  bool is_completed() const { return completed_; }

  void hide();
  void animation();
  void controlhide();
  void unhide();
  void fuelstop();

  Slots points, extrapoints;

 private:
  bool completed_ = false;
};

/// A fuel station: a full tank for a price, after which it closes for a while.
class checkDistance1 final : public ParkingSpot {
 public:
  enum Prop { refuelling_scene, idle_station };
  static constexpr int price = 500;

  void on_start() override;
  void on_update() override;

  void controlhide();
  void outofmoney();
  /// Opens it again.
  void fuelfill();

 private:
  void charge();
  void close_for(float seconds);

  bool serving_ = false;
  bool awaits_departure_ = false;  ///< It opened under a vehicle, which must leave before it is served again.
};

}  // namespace game
