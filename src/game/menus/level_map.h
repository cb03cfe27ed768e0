#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "game/menus/level_launch.h"

namespace game {

/// Makes a button pulse gently for as long as it lives, from the moment it is enabled.
class ScaleBtnEffect final : public Behaviour {
 public:
  void on_start() override;
};

/// A map of stops, one a level, along which a marker sails. It halts at the stop of the current level, which opens
/// at the highest level that the player may play; the stops up to it lose their locks and can be pressed.
class boatmove final : public Behaviour {
 public:
  boatmove();

  void on_start() override;
  void on_update() override;

  /// Chooses the level of a pressed stop, if it is open.
  void select(int level);
  /// Starts the chosen level.
  void Play();
  void backlevl();

  ObjectRef boat;  ///< The marker, with a path follower that sends the stop messages.
  /// The stop buttons of levels 2..12 from slot 0, each with a pulse; slot 11 is the stop of level 1.
  Slots levels;
  Slots locked;    ///< The lock icons of levels 2..12, from slot 0.
  ObjectRef ring;  ///< Marks the chosen stop.
  ObjectRef play, loading;
  ObjectRef filling;  ///< The loading bar, a clipped sprite.
  LevelLaunch launch;

  int chosen = 1;
  AsyncLoad bar;

 private:
  static constexpr int level_one_stop = 11;

  Object& stop_of(int level) const { return *levels[level == 1 ? level_one_stop : level - 2]; }
  void stop_at(int level);
  void first() { stop_at(1); }
  void second() { stop_at(2); }
  void third() { stop_at(3); }
  void four() { stop_at(4); }
  void five() { stop_at(5); }
  void six() { stop_at(6); }
  void eight() { stop_at(7); }
  void nine() { stop_at(8); }
  void ten() { stop_at(9); }
  void elaven() { stop_at(10); }
  void thirteen() { stop_at(11); }
  void fiveteen() { stop_at(12); }
};

}  // namespace game
