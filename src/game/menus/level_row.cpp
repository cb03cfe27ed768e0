/*
 * Moves a window of three cards along the row and loads the level of the centre card or of a
 * pressed one. The arrows work out the new centre, hide the slots left of the window, place three
 * cards and call follow_centre, which sets what Play loads. Both ways of starting meet in
 * start_loading, and wait begins the load 0.1 s later.
 */
#include "game/menus/level_row.h"

#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

/// In the units of the cards' parent.
constexpr float place_x[] = {-550, 0, 550};
constexpr float place_y = -49.8f;
constexpr float fill_per_frame = 0.065f;
constexpr int last_centred = 10;

}  // namespace

void levelselection1::on_start() {
  isok = false;
  audio_listener().pause = false;
  const int current = state().i_CurrentLevel;
  // Current level 5 gives i 4, hides slots 0..3 and places 4, 5 and 6; level 11 opens with card 10
  // in the centre, and outside 2..11 the scene's own layout stays.
  if (current >= 2 && current <= last_centred + 1) {
    const int centred = std::min(current, last_centred);
    i = centred - 1;
    level = current;
    for (int slot = 0; slot <= centred - 2; ++slot) levels[slot]->set_active(false);
    place_from(centred - 1, false);
    back->set_active(true);
    // Counts as a forward placement, since back1 refuses to move while a is 0.
    ++a;
    if (centred == last_centred) next->set_active(false);
  }
  for (int n = 2; n <= LevelLaunch::last_locked_level; ++n) {
    if (launch.allows(n)) locked[n - 2]->set_active(false);
  }
  follow_centre(std::min(level, last_centred));
  debug_log("Level row opens on card {}", level);
}

void levelselection1::place_from(int first, bool switch_on_all) {
  for (int place = 0; place < 3; ++place) {
    Object& card = *levels[first + place];
    card.set_local_position({place_x[place], place_y, 0});
    if (switch_on_all || first + place > 2) card.set_active(true);
  }
}

void levelselection1::on_update() {
  host().request_landscape();
  if (!isok) return;
  Image& bar = filling->get<Image>();
  // The fill follows the frames and not the load: from 0 it reaches 1 on the 16th frame and is
  // held there.
  bar.set_fill_amount(bar.fill_amount() + fill_per_frame >= 1 ? 1 : bar.fill_amount() + fill_per_frame);
}

void levelselection1::follow_centre(int centred) {
  levelselect = centred;
  show_if(play1, launch.allows(levelselect));
}

void levelselection1::next1() {
  const int p = i;
  if (p < 0 || p > 13) return;
  i = p + 1;
  ++a;
  level = p + 2;
  if (p > 8) return;
  // With p 3, slots 0..3 go off and 4, 5 and 6 are placed, which puts slot 5, the new level, in
  // the centre.
  for (int slot = 0; slot <= p; ++slot) levels[slot]->set_active(false);
  place_from(p + 1, p >= 2);
  if (p == 0) back->set_active(true);
  if (p == 8) next->set_active(false);
  follow_centre(level);
}

void levelselection1::back1() {
  const int p = i;
  if (p >= 1 && p <= 9) {
    level = p;
    if (p == 1) back->set_active(false);
    if (p == 9) next->set_active(true);
  }
  if (a == 0) return;
  i = p - 1;
  if (p < 1 || p > 9) return;
  for (int slot = 0; slot <= p - 2; ++slot) levels[slot]->set_active(false);
  // The left card was hidden on the way forward, so it must be switched on again; with p 4, slots
  // 3, 4 and 5 are placed and 6 goes off.
  place_from(p - 1, true);
  levels[p + 2]->set_active(false);
  follow_centre(level);
}

void levelselection1::select(int pNum) {
  if (!launch.allows(pNum)) return;
  levelselect = pNum;
  next->set_local_scale(0);
  back->set_local_scale(0);
  bg->set_local_scale(0);
  start_loading();
}

void levelselection1::Play() {
  if (!launch.allows(levelselect)) return;
  play1->set_local_scale(0);
  next->set_local_scale(0);
  back->set_local_scale(0);
  bg->set_local_scale(0);
  start_loading();
}

void levelselection1::start_loading() {
  // A second press must not queue another wait.
  if (isok) return;
  loading->set_active(true);
  isok = true;
  call_after(0.1f, &levelselection1::wait);
}

void levelselection1::wait() {
  (void)launch.start(levelselect, true);
  debug_log("Loading level {}", levelselect);
}

void levelselection1::stop() {
  next->set_active(true);
  back->set_active(true);
}

void levelselection1::backlevl() { scenes().load(menu_scene); }

}  // namespace game
