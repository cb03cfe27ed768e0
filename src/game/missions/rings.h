#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// On a ring of a course, tagged "point": whatever first passes through it counts it, once. The count chooses which of
/// the course's arrows shows, whichever ring was passed. It ends nothing: the scene decides what the count means.
class rings_collect final : public Behaviour {
 public:
  static constexpr int arrow_slots = 26;

  void on_start() override { once = false; }
  void on_trigger_enter(Collider& other) override;
  /// Lets the ring by without counting it.
  void pass() { once = true; }

  Slots arrows;  ///< The course's arrows, in ring order: slot n shows once n rings have counted.
  ObjectRef sound;

 private:
  bool once = false;
};

}  // namespace game
