#pragma once

#include <optional>

#include "engine/scene/slots.h"
#include "game/missions/screen_fade.h"

namespace game {

/// On the destination of a boat trip. Once the boat is near enough it is held, the level is won with a little more
/// time on the clock, and behind a dark screen the ship's controls go, through the controlshide on "GamePlay"; the
/// level ends a moment after the screen clears.
class echeckingdistanc final : public FadingBehaviour {
 public:
  static constexpr float bonus_seconds = 5, end_delay = 0.5f;

  echeckingdistanc() : FadingBehaviour({.step = 0.1f, .out_interval = 0.15f, .hold = 1, .in_interval = 0.1f}) {}

  /// Metres from its object within which the boat has arrived, at the levels that have a boat trip.
  static std::optional<float> arrival_distance(int level);

  void on_start() override { check = false; }
  void on_update() override;
  void wait();

  ObjectRef player;  ///< The boat.
  Slots ship;        ///< Slot 0: another vessel, held too at the arrival.
  float zDist = 0;   ///< Metres, as last measured.

 private:
  void hand_over() override;
  void fade_ended() override { call_after(end_delay, &echeckingdistanc::wait); }

  bool check = false;
};

}  // namespace game
