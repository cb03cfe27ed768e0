#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/slots.h"

namespace engine {
class TextMesh;
}

namespace game {
using namespace engine;

/// The first screens of the selection scene: the mode list, the environment panel with its purchases, and the hand-over
/// to a level panel or to the bike races. Cards are found by name: "BikeMode", "CycleMode", "CarMode", "TukTukMode"
/// and "Environment1" to "Environment3".
class modeselection final : public Behaviour {
 public:
  /// Slots of `mode`.
  static constexpr int mode_list = 0, environment_panel = 1, level_holder = 2;
  static constexpr int environment_prices[] = {0, 1000, 3000};

  /// The key that is 1 once an environment, 2 or 3, has been bought.
  static std::string_view bought_key(int environment);
  static bool is_bought(int environment);

  void on_start() override;
  void on_update() override;

  void modes(int choice);
  void sele1();
  void environmentselection(int choice);
  void unloc();
  void wait();
  void sele2();
  void NextSence();
  void bacms();
  void baccars();

  Slots mode, loc, environmentlevels, modelevel;
  ObjectRef msele, msele1, unlock, notenough, loadig, filling;
  Ref<TextMesh> coin;
  AsyncLoad bar;
  bool isok = false;
  int i = 0;  ///< The environment whose purchase panel is open.

  /// Whether there is something to play for a mode in an environment. A choice that has nothing yet is refused.
  std::function<bool(int mode, int environment)> is_offered = [](int, int) { return true; };
  /// Whether an environment can be bought; one that does not exist yet cannot.
  std::function<bool(int environment)> is_for_sale = [](int) { return true; };

 private:
  void highlight(std::initializer_list<const char*> cards, const char* chosen);
  void show_confirm_for_environment();
};

}  // namespace game
