/*
 * Lets the player pick a mode and an environment, switching between the panels held in mode, and
 * opens a level group or loads the bike scene. The functions modes and environmentselection record
 * and highlight a choice, which sele1 and sele2 then confirm. Choices live in the shared state, so
 * on_start can read them there and go straight to a later panel when its flags ask for it.
 */
#include "game/menus/mode_selection.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/store/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_mesh.h"
#include "game/core/game_controller.h"
#include "game/core/progress_store.h"

namespace game {
namespace {

constexpr const char* mode_cards[] = {"BikeMode", "CycleMode", "CarMode", "TukTukMode"};
constexpr const char* environment_cards[] = {"Environment1", "Environment2", "Environment3"};
constexpr std::string_view unused_mode_keys[] = {"mode1", "mode2", "mode3"};

/// The chosen card stands out a little; the others are at their own size.
void highlight_card(const char* name, float scale) {
  tween::scale_to(*find(name), {.x = scale, .y = scale, .time = 0});
}

}  // namespace

std::string_view modeselection::bought_key(int environment) {
  // The key's number is one below the environment's: 2 is stored under "environment1", 3 under
  // "environment2". Renaming the keys would lose purchases already stored.
  return environment == 2 ? "environment1" : "environment2";
}

bool modeselection::is_bought(int environment) {
  // Environment 1 is not looked up, so it counts as owned with nothing stored.
  return environment == 1 || preferences().get_int(bought_key(environment)) != 0;
}

void modeselection::on_start() {
  for (int key = 0; key < 3; ++key) {
    // A stored 1 opens the button and removes its lock; other values leave both as they are.
    if (preferences().get_int(unused_mode_keys[key]) != 1) continue;
    modelevel[key]->get<Button>().set_enabled(true);
    loc[key]->set_active(false);
  }
  if (state().backlevel) {
    // Cleared at once, so the next visit doesn't repeat the return to the mode list.
    state().backlevel = false;
    mode[level_holder]->set_active(false);
    mode[mode_list]->set_active(true);
  }
  if (state().nextlevel && state().mode == 1) {
    // After a race, the next circuit is chosen by its world.
    mode[mode_list]->set_active(false);
    mode[environment_panel]->set_active(true);
    // Undoes the 24 + environment of sele2: level 26 selects environment 2.
    environmentselection(state().i_CurrentLevel - 24);
  } else if (state().nextlevel) {
    mode[mode_list]->set_active(false);
    mode[level_holder]->set_active(true);
    if (state().carsno >= 0 && state().carsno <= 3) environmentlevels[state().carsno]->set_active(true);
  }
}

void modeselection::on_update() {
  coin->text = "$" + std::to_string(coins::balance());
  if (isok) filling->get<ClippedSprite>().clip_to_width(bar->done ? 1 : bar->progress);
}

void modeselection::highlight(std::initializer_list<const char*> cards, const char* chosen) {
  // With no chosen card, every listed one goes back to scale 1.
  if (chosen) highlight_card(chosen, 1.05f);
  for (const char* card : cards) {
    if (card != chosen) highlight_card(card, 1);
  }
}

void modeselection::modes(int choice) {
  if (choice < 1 || choice > 4) return;
  state().mode = choice;
  highlight({"BikeMode", "CycleMode", "CarMode", "TukTukMode"}, mode_cards[choice - 1]);
  msele->set_active(true);
}

void modeselection::sele1() {
  highlight({"BikeMode", "CycleMode", "CarMode", "TukTukMode"}, nullptr);
  const int chosen = state().mode;
  if (chosen < 1 || chosen > 4) return;
  if (!is_offered(chosen, state().environment)) {
    debug_log("Nothing to play yet for mode {} in environment {}", chosen, state().environment);
    return;
  }
  mode[mode_list]->set_active(false);
  mode[level_holder]->set_active(true);
  environmentlevels[chosen - 1]->set_active(true);
}

void modeselection::environmentselection(int choice) {
  // Choices outside 1..3 become 3, so a current level of 28 gives 4 and ends up as 3.
  const int environment = std::clamp(choice, 1, 3) == choice ? choice : 3;
  highlight({"Environment1", "Environment2", "Environment3"}, environment_cards[environment - 1]);
  if (is_bought(environment)) {
    state().environment = environment;
    unlock->set_active(false);
    show_confirm_for_environment();
  } else if (!is_for_sale(environment)) {
    unlock->set_active(false);
    msele1->set_active(false);
  } else {
    unlock->set_active(true);
    msele1->set_active(false);
    // Only the offer is remembered; the environment in the shared state stays the earlier one
    // until unloc succeeds.
    i = environment;
  }
}

void modeselection::show_confirm_for_environment() {
  msele1->set_active(is_offered(state().mode, state().environment));
}

void modeselection::unloc() {
  const bool may_buy = (i == 2 || i == 3) && !is_bought(i) && is_for_sale(i);
  // The order matters: spend runs only when may_buy holds, so a purchase ruled out beforehand
  // takes no coins. Both failures show the same notice for 1 s.
  if (!may_buy || !coins::spend(environment_prices[i - 1])) {
    notenough->set_active(true);
    call_after(1, &modeselection::wait);
    return;
  }
  preferences().set_int(bought_key(i), 1);
  unlock->set_active(false);
  // Environment 1 has no lock here, so 2 uses slot 0 and 3 uses slot 1.
  loc[i - 2]->set_active(false);
  notenough->set_active(false);
  state().environment = i;
  show_confirm_for_environment();
}

void modeselection::wait() { notenough->set_active(false); }

void modeselection::sele2() {
  highlight({"Environment3", "Environment2", "Environment1"}, nullptr);
  if (!is_offered(state().mode, state().environment)) return;
  // Modes other than 1 go on to their level group; mode 1 has one level per environment and loads
  // it at once.
  if (state().mode != 1) {
    mode[environment_panel]->set_active(false);
    mode[level_holder]->set_active(true);
    environmentlevels[state().mode - 1]->set_active(true);
    return;
  }
  const int environment = state().environment;
  if (environment < 1 || environment > 3) return;
  state().i_CurrentLevel = 24 + environment;
  state().i_GameMode = story_mode;
  NextSence();
}

void modeselection::NextSence() {
  mode[mode_list]->set_active(false);
  loadig->set_active(true);
  // Set before isok, because on_update reads bar once isok is true.
  bar = scenes().load_async(bike_scene);
  isok = true;
}

void modeselection::bacms() {
  mode[environment_panel]->set_active(false);
  mode[mode_list]->set_active(true);
}

void modeselection::baccars() { scenes().load(menu_scene); }

}  // namespace game
