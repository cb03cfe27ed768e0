/*
 * Drives the main menu, the privacy notice and the name prompt, three behaviours that share no
 * fields. The menu slides its objects in by tween and goes by two flags: check lets Play and Rate
 * act, and check1 keeps the back key from opening the quit panel again. Both are reset in wait,
 * 0.5 s after the start or a refused quit. The notice and the prompt keep their answers in the
 * preferences.
 */
#include "game/menus/main_menu.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/host.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/store/preferences.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_field.h"
#include "engine/ui/text_mesh.h"
#include "game/ads/advert_settings.h"
#include "game/ads/adverts.h"
#include "game/core/game_controller.h"

namespace game {

// The title's entrance tweens end by sending this message by name, which makes the title spin.
MainMenu::MainMenu() { listen("tavrin", &MainMenu::tavrin); }

void MainMenu::on_start() {
  game_clock().set_time_scale(1);
  check = check1 = false;
  truck_num = 1;
  state().current_Color = 1;
  audio_listener().pause = false;
  // The engine's logic already runs at a steady 30 frames a second, whatever the display does.
  state().firsttimead = true;
  tween::move_to(*find("Title"),
                 {.x = -8.18f, .time = 1, .ease = Ease::easeOutBounce, .on_complete = {object(), "tavrin"}});
  tween::move_to(*find("BtnPlay"), {.x = -2.75f, .time = 3, .ease = Ease::easeOutBack});
  call_after(0.5f, &MainMenu::wait);
}

void MainMenu::on_update() {
  host().request_landscape();
  // The key can read as held for many frames in a row; check1 lets only the first of them open the
  // panel.
  if (!input().key_held(key_back) || check1) return;
  check1 = true;
  PrivacyBtn->set_active(false);
  Exit();
}

void MainMenu::tavrin() { tween::rotate_to(*find("Title"), {.y = 1080, .time = 1.5f, .ease = Ease::easeOutBack}); }

void MainMenu::wait() {
  check = true;
  check1 = false;
}

void MainMenu::PlayBtnUp() {
  if (!check) return;
  tween::scale_to(*find("BtnPlay"), {.x = 1.15f, .y = 1.15f, .time = 0.25f, .ease = Ease::easeInOutQuad});
  scenes().load(selection_scene);
}

void MainMenu::RateBtnUp() {
  if (!check) return;
  tween::scale_to(*find("BtnRate"), {.x = 1.05f, .y = 1.05f, .time = 0, .ease = Ease::easeInCubic});
  adverts::rate_us();
}

void MainMenu::FunBtnUp() { open_link(settings().more_games_link()); }

void MainMenu::choose_bus(int number) {
  state().bus_Number = number;
  scenes().load(selection_scene);
}

void MainMenu::rightArrow() {
  // On the last bus the count goes to 5, is set back to 4 and the strip stays put.
  if (++truck_num > strip_buses) {
    truck_num = strip_buses;
    return;
  }
  Object& strip = *find("Experiment");
  // The target is relative to where the strip is now: from x 0 it goes to -14.
  tween::move_to(
      strip,
      {.x = strip.position().x - strip_pitch, .time = 0.2f, .ease = Ease::easeOutElastic, .space = Space::world});
}

void MainMenu::leftArrow() {
  if (--truck_num < 1) {
    truck_num = 1;
    return;
  }
  Object& strip = *find("Experiment");
  tween::move_to(
      strip,
      {.x = strip.position().x + strip_pitch, .time = 0.2f, .ease = Ease::easeOutElastic, .space = Space::world});
}

void MainMenu::backBUtton() {
  // The delays stagger the exit: Rate leaves after 0.25 s, Play after 0.5 s.
  tween::move_to(*find("BtnPlay"),
                 {.x = -10, .time = 0.5f, .delay = 0.5f, .ease = Ease::easeInOutCubic, .space = Space::world});
  tween::move_to(*find("BtnRate"),
                 {.x = -10, .time = 0.5f, .delay = 0.25f, .ease = Ease::easeInOutCubic, .space = Space::world});
}

void MainMenu::Exit() {
  // Play and Rate are shut off first, so neither acts while the question is open.
  check = false;
  Object& panel = *find("Quitpanel");
  panel.get<AudioSource>().play();
  tween::move_to(*find("Title"), {.x = -16, .time = 0.5f, .ease = Ease::easeOutBack});
  tween::move_to(*find("BtnPlay"), {.x = 8, .time = 2, .ease = Ease::easeInOutQuad});
  tween::move_to(panel, {.y = 0, .time = 3, .ease = Ease::easeOutBack});
}

void MainMenu::quit_Yes() { host().quit(); }

void MainMenu::quit_No() {
  tween::move_to(*find("Quitpanel"), {.y = 10, .time = 0.5f, .ease = Ease::easeInOutQuad});
  // Ends on the same message as the first entrance, so the title spins again.
  tween::move_to(*find("Title"),
                 {.x = -3.3f, .time = 1, .ease = Ease::easeOutBounce, .on_complete = {object(), "tavrin"}});
  tween::move_to(*find("BtnPlay"), {.x = -2.75f, .time = 3, .ease = Ease::easeOutBack});
  PrivacyBtn->set_active(true);
  call_after(0.5f, &MainMenu::wait);
}

void privacyPolicy::on_start() {
  const int answer = preferences().get_int(accepted_key);
  // A stored value other than 0 or 1 leaves both objects as the scene has them.
  if (answer == 0) show(true);
  if (answer == 1) show(false);
}

void privacyPolicy::show(bool shown) {
  Privacy->set_active(shown);
  PrivacyCollider->set_active(shown);
}

void privacyPolicy::OnPressPrivacy() { show(true); }

void privacyPolicy::OpenUrl(std::string url) {
  // Only the companion goes and the notice itself stays up, but following the link counts as
  // acceptance, so on_start hides both the next time.
  PrivacyCollider->set_active(false);
  open_link(url);
  preferences().set_int(accepted_key, 1);
}

void privacyPolicy::Accept() {
  preferences().set_int(accepted_key, 1);
  show(false);
}

void textfield::Play() {
  const std::string& given = name->text();
  // An empty name stores nothing and loads nothing; the prompt turns red until wait makes it black
  // 5 s later.
  if (given.empty()) {
    text1->get<TextMesh>().color = colors::red;
    call_after(5, &textfield::wait);
    return;
  }
  preferences().set_string(name_key, given);
  okbutton->set_active(false);
  state().playername = true;
  // The name is the player's ticket to drive about freely.
  state().i_GameMode = free_drive_mode;
  scenes().load(gameplay_scene);
}

void textfield::menu() { scenes().load(menu_scene); }

void textfield::wait() { text1->get<TextMesh>().color = colors::black; }

}  // namespace game
