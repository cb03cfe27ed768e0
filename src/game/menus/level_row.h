#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "game/menus/level_launch.h"

namespace game {

/// A level chooser of three cards in view that jump between their places, opening on the current level. Pressing an
/// open card starts its level at once.
class levelselection1 final : public Behaviour {
 public:
  void on_start() override;
  void on_update() override;

  void next1();
  void back1();
  /// `pNum` is the level of the pressed card.
  void select(int pNum);
  /// Starts the level of the centre card.
  void Play();
  void backlevl();
  void stop();
  void stop1() { next->set_active(true); }
  void stop2() { back->set_active(true); }

  /// At least 12; slot `level` is the centre card. Slot 0 only ever stands left of level 1, slot 11 right of level 10.
  Slots levels;
  Slots locked;  ///< The lock icons of levels 2..12, from slot 0.
  ObjectRef next, back, play1, loading, bg;
  ObjectRef filling;  ///< The loading bar, an image.
  LevelLaunch launch;

  bool isok = false;  ///< The loading panel is up.
  int i = 0;          ///< Steps taken from the first card.
  int level = 1;      ///< The slot in the centre.
  int a = 0;          ///< Forward placements made; back does nothing before the first.
  int levelselect = 0;

 private:
  /// Puts slots `first`.. `first` + 2 in the left, centre and right places.
  void place_from(int first, bool switch_on_all);
  /// Play starts the centre card, if it can.
  void follow_centre(int centred);
  void start_loading();
  void wait();
};

}  // namespace game
