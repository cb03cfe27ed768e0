#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class TextField;
}

namespace game {
using namespace engine;

/// On the menu: brings in the title and Play, leads on to the selection scene, and asks before quitting when the back
/// key is pressed. It finds "Title", "BtnPlay", "BtnRate", "Quitpanel" and "Experiment" by name.
class MainMenu final : public Behaviour {
 public:
  /// The world x step of the strip of buses "Experiment" from one bus to the next.
  static constexpr float strip_pitch = 14;
  static constexpr int strip_buses = 4;

  MainMenu();

  void on_start() override;
  void on_update() override;

  void PlayBtnUp();
  void RateBtnUp();
  void FunBtnUp();
  void car1() { choose_bus(1); }
  void car2() { choose_bus(2); }
  void car3() { choose_bus(3); }
  void car4() { choose_bus(4); }
  void rightArrow();
  void leftArrow();
  void backBUtton();
  void Exit();
  void quit_Yes();
  void quit_No();
  void tavrin();
  void wait();

  bool check = false;   ///< Play and Rate are accepted.
  bool check1 = false;  ///< The back key has opened the quit panel, until 0.5 s after it was closed.
  int truck_num = 1;    ///< The bus of the strip in view, 1..4.
  ObjectRef PrivacyBtn;

 private:
  void choose_bus(int number);
};

/// The first-run privacy notice, with a companion that takes touches while it shows.
class privacyPolicy final : public Behaviour {
 public:
  static constexpr std::string_view accepted_key = "PrivacyPolicy";

  void on_start() override;

  void OnPressPrivacy();
  void OpenUrl(std::string url);
  void Accept();

  ObjectRef Privacy, PrivacyCollider;

 private:
  void show(bool shown);
};

/// The player's name, which leads straight into free drive once it is given.
class textfield final : public Behaviour {
 public:
  static constexpr std::string_view name_key = "USER_NAME";

  void Play();
  void menu();
  void wait();

  Ref<TextField> name;
  ObjectRef okbutton;
  ObjectRef text1;  ///< The prompt, red for a while after an empty name.
};

}  // namespace game
