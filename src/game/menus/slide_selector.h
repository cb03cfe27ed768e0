#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "game/menus/level_launch.h"

namespace game {

/// Levels 1..8 as the pages of a strip, "Item", that slides one page per press while the pages' sprites,
/// "animation1".."animation8", play. The play control starts the level of the page shown, if it is open.
class SelectionScene final : public Behaviour {
 public:
  static constexpr int pages = 8;
  static constexpr float page_width = 8;  ///< Page p rests when the strip is at x = -8 (p - 1).

  SelectionScene();

  void on_start() override;
  void on_update() override;

  void nextB();
  void backb();
  /// A forward slide has ended.
  void finals();
  /// A backward slide has ended.
  void final();
  void LoadNextlevel();
  void backlevel();
  void finalss();
  void finalsss();
  void arrowmethod() {}

  int pNum = 1;  ///< The page shown, which is its level.
  Slots locked;  ///< The lock icons of levels 2..8, from slot 0.
  ObjectRef loading, back, next, play, backlev;
  ObjectRef filling;  ///< The loading bar, a clipped sprite.
  LevelLaunch launch;

  bool check1 = false;  ///< A slide is under way, or the strip is at its end: forward slides are refused.
  bool check2 = false;  ///< A backward slide is under way.
  AsyncLoad bar;

 private:
  /// To the page `pNum`.
  void slide(const char* completion);
  void animate_pages(bool running, int from = 1);
  void show_controls();
};

}  // namespace game
