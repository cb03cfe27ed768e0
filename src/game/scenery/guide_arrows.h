#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// Turns its object towards the target of the current stage, at levels 1 to 12.
class ArrowLookTarget final : public Behaviour {
 public:
  static constexpr int target_slots = 50;

  /// The slot of a stage's target; -1 for a stage that has none.
  static int slot_of(int level, int count);

  void on_update() override;

  Slots levelobj;
};

/// Turns its object towards another, while that exists.
class ArrowLookAt final : public Behaviour {
 public:
  void on_update() override;

  ObjectRef point;
};

/// Turns the course indicator towards the point of a ring course that comes after the rings passed so far.
class arrrows final : public Behaviour {
 public:
  static constexpr int point_slots = 17;

  void on_update() override;

  Slots arrows;   ///< The course's points in order: slot n is the one to head for after n rings.
  Slots indicat;  ///< The indicators, by GameManager::indicate, from 1.
};

/// Bobs its object down to a fixed height, again and again.
class arrowmove final : public Behaviour {
 public:
  static constexpr float lowest = -1.05f;

  void on_start() override;
};

}  // namespace game
