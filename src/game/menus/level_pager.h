#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "game/menus/level_launch.h"

namespace game {

/// A level chooser that shows one card at a time and wraps from the last card to the first. Its back arrow on the
/// first card leaves for the menu.
class levelselection2 final : public Behaviour {
 public:
  void on_start() override;
  void on_update() override;

  void next1();
  void back1();
  /// `pNum` is the level of the pressed card.
  void select(int pNum);
  /// Starts the level of the card shown.
  void Play();
  void backlevl();
  void stop();
  void stop1() { next->set_active(true); }
  void stop2() { back->set_active(true); }
  void nextfalse() { enable_arrows(false); }
  void backfalse() { enable_arrows(false); }
  void nexttrue();
  void backtrue();

  Slots levels;          ///< Card n is slot n - 1, for n = 1..12; slot 12 follows the last card.
  ObjectRef next, back;  ///< With buttons.
  ObjectRef play1, loading, bg;
  ObjectRef filling;  ///< The loading bar, a clipped sprite.
  ObjectRef obj;      ///< Slides along with the loading bar.
  Slots Glow;         ///< Slot 0 lights up while level 2 is open.
  LevelLaunch launch;

  Vec3 posit{0};  ///< Where `obj` started, in the world.
  AsyncLoad bar;
  bool isok = false;    ///< The load is under way.
  int i = 1;            ///< The card shown, 1..11; 0 for card 12.
  int level = 1;        ///< The level of the card shown, which Play starts.
  int levelselect = 1;  ///< The last open level whose card was pressed.

 private:
  static constexpr float marker_travel = 6;  ///< World units, over the whole load.

  Object& card(int n) const { return *levels[n - 1]; }
  void turn_to(int from, int to);
  void press_feedback(bool forward);
  void enable_arrows(bool enabled);
  void wait();
};

}  // namespace game
