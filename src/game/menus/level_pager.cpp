/*
 * Pages through twelve level cards and loads the level of the one shown. The arrows go through
 * turn_to, which swaps two cards and keeps i, level and the Play button in step. Play hides the
 * controls, and wait starts the load 0.1 s later; from then on on_update draws the progress held
 * in bar.
 */
#include "game/menus/level_pager.h"

#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

constexpr int last_card = 12;

void flat_scale(Object& object, float scale, Ease ease = Ease::linear) {
  tween::scale_to(object, {.x = scale, .y = scale, .time = 0, .ease = ease});
}

}  // namespace

void levelselection2::on_start() {
  posit = obj->position();
  loading->set_active(false);
  isok = false;
  audio_listener().pause = false;
  if (launch.allows(2)) Glow[0]->set_active(true);
  show_if(play1, launch.allows(level));
}

void levelselection2::on_update() {
  host().request_landscape();
  if (!isok) return;
  ClippedSprite& strip = filling->get<ClippedSprite>();
  // A finished load fills the strip and leaves obj where the last progress put it.
  if (bar->done) {
    strip.clip_to_width(1);
    return;
  }
  strip.clip_to_width(bar->progress);
  // Measured from posit and not from the last frame, so the steps don't add up: at progress 0.5,
  // obj stands 3 units along x from its start.
  obj->set_position({posit.x + marker_travel * bar->progress, posit.y, posit.z});
}

void levelselection2::press_feedback(bool forward) {
  flat_scale(*next, forward ? 1.05f : 1);
  flat_scale(*back, forward ? 1 : 1.05f);
}

// Every card shows whether Play can start it, whichever way the player came.
void levelselection2::turn_to(int from, int to) {
  card(from).set_active(false);
  card(to).set_active(true);
  // Card 12 is kept as 0 in i but as 12 in level, so next1 and back1 test i for 0 while Play uses
  // level.
  i = to == last_card ? 0 : to;
  level = to;
  show_if(play1, launch.allows(level));
  debug_log("Level pager at card {}", level);
}

void levelselection2::next1() {
  press_feedback(true);
  const int p = i;
  if (p == 0) {
    turn_to(last_card, 1);
  } else if (p >= 1 && p <= last_card - 1) {
    turn_to(p, p + 1);
  }
}

void levelselection2::back1() {
  press_feedback(false);
  const int p = i;
  if (p == 0) {
    turn_to(last_card, last_card - 1);
  } else if (p == 1) {
    scenes().load(menu_scene);
  } else if (p >= 2 && p <= last_card - 1) {
    turn_to(p, p - 1);
  }
}

// Pressing the card that is shown chooses it; the card stays, so that Play starts what the player sees.
void levelselection2::select(int pNum) {
  // Only levelselect changes here; Play goes by level, so a press doesn't change what gets loaded.
  if (launch.allows(pNum)) levelselect = pNum;
  show_if(play1, launch.allows(level));
}

void levelselection2::Play() {
  if (!launch.allows(level)) return;
  flat_scale(*play1, 1.15f, Ease::easeInOutQuad);
  flat_scale(*next, 1, Ease::easeInOutQuad);
  flat_scale(*back, 1, Ease::easeInOutQuad);
  loading->set_active(true);
  play1->set_active(false);
  // With the arrows hidden, the player can't page on before wait reads level.
  next->set_active(false);
  back->set_active(false);
  call_after(0.1f, &levelselection2::wait);
}

void levelselection2::wait() {
  bar = launch.start(level, false);
  // Set after bar, because on_update reads bar as soon as isok is true.
  isok = true;
  debug_log("Loading level {}", level);
}

void levelselection2::backlevl() {
  tween::scale_to(*bg, {.x = 1.15f, .y = 1.15f, .time = 0.25f, .ease = Ease::easeInOutQuad});
  flat_scale(*play1, 1, Ease::easeInOutQuad);
  scenes().load(menu_scene);
}

void levelselection2::enable_arrows(bool enabled) {
  next->get<Button>().set_enabled(enabled);
  back->get<Button>().set_enabled(enabled);
}

void levelselection2::stop() {
  next->set_active(true);
  back->set_active(true);
}

void levelselection2::nexttrue() {
  enable_arrows(true);
  if (i == 3) next->set_active(false);
  if (i == 1) back->set_active(true);
}

void levelselection2::backtrue() {
  if (i == 2) next->set_active(true);
  if (i == 0) {
    back->set_active(false);
    bg->set_active(true);
  }
  enable_arrows(true);
}

}  // namespace game
