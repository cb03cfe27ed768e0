/*
 * Shows one vehicle at a time and keeps the unlocks in preferences, one key per vehicle. The
 * unlock button runs adButton1, which checks the order, then probe, which waits for a page request
 * to answer before asking for the advert; a reward returns through giveReward to adbutton, where
 * the key is written. Since adbutton tests the order again itself, it decides on the vehicle shown
 * when the reward arrives, not on the one shown at the press.
 */
#include "game/menus/vehicle_selection.h"

#include <memory>
#include <optional>

#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/store/preferences.h"
#include "game/ads/advert_settings.h"
#include "game/ads/adverts.h"
#include "game/core/game_controller.h"

namespace game {
namespace {

/// The unlock key of each vehicle, in the order in which they unlock; the first needs none.
constexpr std::string_view keys[select::vehicles] = {"", select::CAR2_UNLOCKED, select::CAR3_UNLOCKED,
                                                     select::CAR4_UNLOCKED, select::CAR5_UNLOCKED};

// An empty key reads as 1, so the first vehicle passes each lock test without a stored value. The
// index must be within 0..4, as it is not checked here.
int key_value(int index) { return keys[index].empty() ? 1 : preferences().get_int(keys[index]); }

}  // namespace

bool select::is_unlocked(int index) { return index >= 0 && index < vehicles && key_value(index) == 1; }

// With vehicles 1 and 2 unlocked, 3 is next; 4 is refused because the loop meets 3 still locked.
// Index 0 is never next, as it needs no unlocking.
bool select::is_next_to_unlock(int index) {
  if (index < 1 || index >= vehicles || is_unlocked(index)) return false;
  for (int earlier = 1; earlier < index; ++earlier) {
    if (!is_unlocked(earlier)) return false;
  }
  return true;
}

void select::on_start() {
  audio_listener().pause = false;
  state().carsno = 0;
  adbutt->set_active(false);
  // ONCE marks that the keys have been set to 0. Without the mark, each visit would lock the
  // vehicles again.
  if (preferences().get_int(ONCE) == 0) {
    preferences().set_int(ONCE, 100);
    for (const std::string_view key : keys) {
      if (!key.empty()) preferences().set_int(key, 0);
    }
  }
  i = a = 0;
  for (int index = 0; index < vehicles; ++index) car[index]->set_active(index == 0);
  show(0);
}

void select::on_update() { host().request_landscape(); }

void select::next() {
  adimage->set_active(false);
  if (i == 0) ++a;
  if (i + 1 < vehicles) show(i + 1);
}

void select::back() {
  adimage->set_active(false);
  if (i > 0) show(i - 1);
  debug_log("value ======  {}", i);
  debug_log("value ======  {}", preferences().get_int(CAR2_UNLOCKED));
}

void select::backxxx() {
  if (a != 0) back();
}

void select::show(int index) {
  // The old display is hidden before the new one is shown, so show(0) from on_start, where both
  // are the same, ends with it visible.
  car[i]->set_active(false);
  i = index;
  car[i]->set_active(true);
  state().carsno = i;
  back1->set_active(i > 0);
  next1->set_active(i < vehicles - 1);
  set_overlay();
}

void select::set_overlay() {
  // A key other than 0 shows the vehicle open, though only 1 counts for the order of unlocking.
  const bool open = key_value(i) != 0;
  lock_main->set_active(!open);
  select1->set_active(open);
  adbutt->set_active(!open);
}

void select::adbutton() {
  adimage->set_active(false);
  if (is_unlocked(i)) return;
  if (!is_next_to_unlock(i)) {
    selecterroris->set_active(true);
    call_after(notice_seconds, &select::wait1);
    return;
  }
  preferences().set_int(keys[i], 1);
  set_overlay();
}

void select::adButton1() {
  // Out of turn, adbutton shows the refusal, or does nothing if the vehicle is already unlocked;
  // no advert is requested.
  if (!is_next_to_unlock(i)) return adbutton();
  start_routine(probe());
}

Routine select::probe() {
  // The routine and the callback share ownership of the answer, so the callback can still write to
  // it if the routine is gone. The empty optional means "no answer yet", which a plain bool could
  // not tell from a failed request.
  auto answer = std::make_shared<std::optional<bool>>();
  host().request_page(settings().probe_page, [answer](bool came) { *answer = came; });
  while (!answer->has_value()) co_await next_frame();
  if (**answer) {
    debug_log("done");
    adverts::show_rewarded([self = Ref<select>(*this)](bool rewarded) {
      if (rewarded && self) self->giveReward();
    });
    co_return;
  }
  debug_log("no connection");
  adimage->set_active(true);
  selecterroris->set_active(false);
  call_after(notice_seconds, &select::wait);
}

void select::giveReward() {
  adimage->set_active(false);
  adbutton();
  // adbutton may have refused, so the day is noted only if the vehicle is now unlocked.
  if (is_unlocked(i)) here();
}

void select::here() {
  preferences().set_int("Day", 1);
  preferences().set_int("DayBool", 1);
  adbutt->set_active(false);
}

void select::nextlevel() {
  // The flag is not cleared again in this class, so one press leads to one interstitial and one
  // load.
  if (btnpressis || key_value(i) == 0) return;
  btnpressis = true;
  state().carsno = i;
  state().vehicle_list = selection_vehicles;
  state().i_GameMode = free_drive_mode;
  adverts::show_interstitial();
  scenes().load(gameplay_scene);
}

void select::backlevel() { scenes().load(menu_scene); }

void select::wait() { adimage->set_active(false); }

void select::wait1() { selecterroris->set_active(false); }

}  // namespace game
