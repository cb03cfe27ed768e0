#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "game/menus/level_launch.h"

namespace game {

/// The level panel of the selection scene: a row of cards of which three are in view, the centre one enlarged.
/// The arrows slide the row by one card; a card press makes its level the one to play; Play loads it.
class levelselection final : public Behaviour {
 public:
  levelselection() { listen("tav", &levelselection::tav); }

  void on_start() override;
  void on_update() override;

  void next1();
  void back1();
  /// `pNum` is the level of the pressed card.
  void select(int pNum);
  void Play();
  void backlevl();
  /// The carousel move has ended.
  void tav() { enable_arrows(true); }
  void nextfalse() { enable_arrows(false); }
  void backfalse() { enable_arrows(false); }
  void stop();
  void stop1() { next->set_active(true); }
  void stop2() { back->set_active(true); }

  ObjectRef next, back;  ///< With buttons.
  ObjectRef play1;       ///< With a sprite and a button.
  /// Card n is slot n - 1: levels 1..10 in the row, 11 and 12 beyond its end, 13..16 a group of their own.
  Slots levels;
  Slots locked;             ///< The lock icons of cards 2..10, from slot 0.
  Slots leveimg;            ///< The highlight frames of cards 1..10.
  Slots environmentlevels;  ///< Hidden while loading.
  ObjectRef loading, bg;
  ObjectRef filling;  ///< The loading bar, a clipped sprite.
  LevelLaunch launch;

  AsyncLoad bar;
  bool isok = false;    ///< The load is under way.
  int i = 1;            ///< The card in the centre: 1..10; 11 and 0 past the end.
  int level = 1;        ///< 12 while the second card past the end is shown.
  int levelselect = 1;  ///< The level that Play starts.

 private:
  struct Slot {
    float x, seconds;
  };
  static constexpr Slot off_left{-16, 0.05f}, left{-1.65f, 0.1f}, centre{0.35f, 0.2f}, right{2.35f, 0.3f},
      off_right{6, 0.05f};

  Object& card(int n) const { return *levels[n - 1]; }
  void move(int n, Slot slot, bool last = false);
  void size(int n, bool centred);
  void enable_arrows(bool enabled);
  /// Makes `n` the level to play, shows its highlight and whether Play can start it.
  void choose(int n);
  void wait();
};

}  // namespace game
