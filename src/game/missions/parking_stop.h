#pragma once

#include "engine/scene/slots.h"
#include "game/core/level_steps.h"
#include "game/missions/screen_fade.h"

namespace game {

/// On the player's car: a stop at 5 km/h or less inside a "Parking" area. It ends the drive of the foot-to-car
/// story, which wins the level; at level 5 the driver gets out behind a fade, and the level goes on on foot.
class park final : public FadingBehaviour {
 public:
  static constexpr float slowest_stop = 5;  ///< km/h: a car at this speed or less has stopped.
  static constexpr int story_levels[] = {4, 9};
  static constexpr int walking_level = 5;
  static constexpr float end_delay = 3, fade_delay = 1, story_delay = 1, story_seconds = 5;
  /// Where the walker is put, below its anchor.
  static constexpr LocalPose walker_spot{{-180.67f, 0.52f, -133.4f}, -90};

  static constexpr int car_slots = 12, foot_slots = 14, story_slots = 5;
  /// Of `carc`.
  static constexpr SlotSet scaled_car_controls = SlotSet::range(1, 7), switched_car_controls{0, 8, 9};
  static constexpr int removed_cue = 10, parked_cue = 11;
  /// Of `parc`.
  static constexpr int minimap_slot = 10;
  /// Of `player`.
  enum Story { switched_off = 0, switched_on, walker, panel, also_on };

  park() : FadingBehaviour({}) {}

  void on_trigger_stay(Collider& other) override;

  void Carcontroloff();
  void startfading() { fade_unless_level_is_over(); }
  void Personon();
  void story();
  void ok1();
  void wait() { end_level(); }

  Slots carc;    ///< The car's controls and parking cues.
  Slots parc;    ///< The on-foot controls; slot 10 has the minimap.
  Slots player;  ///< Level 5's hand-over, by `Story`.

 private:
  void hand_over() override;
  void fade_ended() override;
};

}  // namespace game
