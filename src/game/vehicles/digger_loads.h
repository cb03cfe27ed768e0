#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// On the digger's bucket, whose trigger takes soil from the heaps "11complete" .. "15complete" (tag "Dig") while
/// the bucket is curled in, and tips it on the dump place (tag "Enter") while it is tipped out. The pile there grows
/// with each load; the third completes level 1, the fifth any other digging level.
class digobj final : public Behaviour {
 public:
  static constexpr int load_slots = 8, guide_slots = 6;
  /// Of `obje`: the soil in the bucket, the pile, and what shows with each load (two with the first).
  static constexpr int soil = 0, pile = 3;
  static constexpr int shown_with_load[] = {0, 1, 4, 5, 6, 7};
  static constexpr int heaps = 5;
  /// Seconds for the soil to fill or leave the bucket.
  static constexpr float settling_seconds = 1.5f, win_delay = 1;
  static constexpr float win_bonus = 5;

  /// Each digging level starts with an empty bucket.
  void on_start() override;
  void on_trigger_stay(Collider& other) override;

  /// The load `dig` is in the bucket.
  void wait();
  /// It is on the pile.
  void wait1();
  void hide();
  void win();

  Slots obje, stops, controls;
  ObjectRef part;  ///< Has the dust ParticleSystem.

 private:
  /// The number of the heap, or 0.
  static int heap_number(const Collider& other);
  void grow_pile(float height);

  bool taking_ = false;  ///< A load is on its way into the bucket.
};

}  // namespace game
