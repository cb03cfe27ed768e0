/*
 * Drives the level selection panel. Cards 1 to 10 form a row that next1() and back1() slide, cards
 * 11 and 12 replace each other in place, and select() also takes the bonus cards 13 to 16. Here
 * `i` is the card that the arrows step from, while levelselect, set by choose(), is the level that
 * Play() starts. Play() shows the loading panel, and a second later wait() starts the load that
 * on_update() then draws as a bar.
 */
#include "game/menus/level_carousel.h"

#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

constexpr int row_end = 10;
constexpr float centre_scale = 1.25f, chosen_bonus_scale = 1.05f;

/// An immediate size change on x and y, leaving z alone.
void flat_scale(Object& object, float scale, Ease ease = Ease::linear) {
  tween::scale_to(object, {.x = scale, .y = scale, .time = 0, .ease = ease});
}

}  // namespace

void levelselection::on_start() {
  game_clock().set_time_scale(1);
  loading->set_active(false);
  audio_listener().pause = false;
  // A card of a locked level, or past the campaign's end, keeps its lock and its dead button.
  for (int n = 2; n <= row_end; ++n) {
    if (!launch.allows(n)) continue;
    card(n).get<Button>().set_enabled(true);
    // Card 1 has no lock, so the lock of card 2 is at index 0.
    locked[n - 2]->set_active(false);
  }
  debug_log("Level panel opens at card 1; the current level is {}", state().i_CurrentLevel);
}

void levelselection::on_update() {
  host().request_landscape();
  // wait() sets `bar` before `isok`, so the bar is not read until loading has begun. A finished
  // load fills it whatever the progress says.
  if (isok) filling->get<ClippedSprite>().clip_to_width(bar->done ? 1 : bar->progress);
}

// One step moves up to four cards, but only the move marked `last` sends "tav", so the step
// reports once.
void levelselection::move(int n, Slot slot, bool last) {
  tween::move_to(card(n),
                 {.x = slot.x, .time = slot.seconds, .on_complete = last ? Message{object(), "tav"} : Message{}});
}

void levelselection::size(int n, bool centred) {
  tween::scale_to(card(n), Tween{.time = centred ? 0.2f : 0.1f}.to(Vec3{centred ? centre_scale : 1}));
}

void levelselection::enable_arrows(bool enabled) {
  next->get<Button>().set_enabled(enabled);
  back->get<Button>().set_enabled(enabled);
}

void levelselection::stop() {
  next->set_active(true);
  back->set_active(true);
}

void levelselection::choose(int n) {
  levelselect = n;
  // Only the card that Play starts stands out: a bonus route that is chosen takes the frame off the row.
  for (int frame = 0; frame < row_end; ++frame) leveimg[frame]->set_active(frame == n - 1);
  show_if(play1, launch.allows(n));
}

// From card 4, card 3 goes off to the left, 4 moves left, 5 takes the centre and grows to 1.25,
// and 6 comes in on the right. The arrows are disabled first, so that a second press cannot mix
// two steps.
void levelselection::next1() {
  const int p = i;
  if (p >= 1 && p <= row_end - 1) {
    enable_arrows(false);
    if (p > 1) move(p - 1, off_left);
    move(p, left);
    // From card 9 no further card comes in from the right, so the move to the centre has to report
    // instead.
    move(p + 1, centre, p == row_end - 1);
    if (p < row_end - 1) move(p + 2, right, true);
    size(p, false);
    size(p + 1, true);
    if (p == 1) back->set_active(true);
    if (p == row_end - 1) next->set_active(false);
    i = p + 1;
    if (p > 1) level = p + 1;
    choose(p + 1);
  } else if (p == row_end) {
    card(10).set_active(false);
    card(11).set_active(true);
    i = level = 11;
  } else if (p == 11) {
    card(11).set_active(false);
    card(12).set_active(true);
    // On card 12 `i` is 0, and `level` alone tells which card is up.
    i = 0;
    level = 12;
    if (!launch.allows(12)) play1->set_active(false);
  } else if (p == 0) {
    i = level = levelselect = 1;
  }
  debug_log("Level panel at card {}", i);
}

void levelselection::back1() {
  // This test must come before those on `i`, which is 0 on card 12 and would match no branch
  // below.
  if (level == 12) {
    card(12).set_active(false);
    card(11).set_active(true);
    i = level = 11;
    show_if(play1, launch.allows(11));
    return;
  }
  const int p = i;
  // The mirror of next1(): from card 4, card 5 goes off to the right, 2 returns to the left, 3
  // takes the centre and 4 moves right and reports. From card 2 there is no card 0 to bring in,
  // and the back arrow disappears.
  if (p >= 2 && p <= row_end) {
    enable_arrows(false);
    if (p < row_end) move(p + 1, off_right);
    if (p > 2) move(p - 2, left);
    move(p - 1, centre);
    move(p, right, true);
    size(p, false);
    size(p - 1, true);
    if (p == 2) back->set_active(false);
    if (p == row_end) next->set_active(true);
    i = p - 1;
    if (p > 2) level = p - 1;
    choose(p - 1);
  } else if (p == 11) {
    card(11).set_active(false);
    card(10).set_active(true);
    i = level = 10;
    show_if(play1, launch.allows(10));
  }
  debug_log("Level panel at card {}", i);
}

void levelselection::select(int pNum) {
  choose(pNum);
  constexpr int bonus_first = 13, bonus_last = 16;
  if (pNum < bonus_first || pNum > bonus_last) return;
  // Choosing 14 scales it to 1.05 and sets 13, 15 and 16 back to 1, so the previous choice needs
  // no record.
  for (int n = bonus_first; n <= bonus_last; ++n) flat_scale(card(n), n == pNum ? chosen_bonus_scale : 1);
}

void levelselection::Play() {
  if (!launch.allows(levelselect)) return;
  flat_scale(*play1, 1.1f, Ease::easeInOutQuad);
  flat_scale(*bg, 1, Ease::easeInOutQuad);
  state().i_CurrentLevel = levelselect;
  for (int panel = 0; panel < 3; ++panel) environmentlevels[panel]->set_active(false);
  next->set_active(false);
  back->set_active(false);
  loading->set_active(true);
  play1->get<Sprite>().set_enabled(false);
  // With the button dead, a second press cannot queue another load during the wait.
  play1->get<Button>().set_enabled(false);
  bg->set_active(false);
  call_after(1, &levelselection::wait);
}

void levelselection::wait() {
  bar = launch.start(levelselect, true);
  isok = true;
  debug_log("Loading level {}", levelselect);
}

void levelselection::backlevl() {
  state().nextlevel = false;
  state().backlevel = true;
  scenes().load(menu_scene);
}

}  // namespace game
