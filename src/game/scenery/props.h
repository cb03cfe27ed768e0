#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace game {
using namespace engine;

/// On the player: earns coins for each trigger tagged "point" that it enters. The coin hides itself.
struct addpoint final : Behaviour {
  static constexpr int coin_value = 10;

  void on_trigger_enter(Collider& other) override;
};

/// Switches off whatever enters it with the tag "tavrin".
struct active final : Behaviour {
  void on_trigger_enter(Collider& other) override;
};

/// A gate that snaps open or shut while something tagged "move" or "win" pushes it.
struct collisionmove final : Behaviour {
  void on_collision_stay(const Collision& collision) override;
};

/// Points its object's Button at the vehicle that the player chose.
struct objref final : Behaviour {
  void on_start() override;

  Slots players;  ///< By `carsno`, 0..3.
};

/// Clears five objects away when it is told to.
struct ok final : Behaviour {
  void end() { trye.switch_off(SlotSet::range(0, 4)); }

  Slots trye;
};

/// Switches an object on and off again in each frame.
struct boas final : Behaviour {
  void on_update() override;

  ObjectRef part;
};

/// Removes its object after a time, or else once it has no children left.
struct DeleteOverTime final : Behaviour {
  void on_start() override;
  void on_update() override;

  float deleteAfter = 0;  ///< Seconds.
  bool deleteAfterChilderen = false;
};

/// Marks an object; it has no behaviour.
struct direction final : Behaviour {};

}  // namespace game
