/*
 * Drives the showroom from one table, line_up, whose row number is the car number. Starting and
 * stepping both go through show, which swaps views and models, records the index and ends in
 * show_lock_state, where the buttons are derived from the stored key. Opening a car, by reward or
 * by coins, writes that key and calls show_lock_state again, so preferences hold the lock state
 * and no copy of it is kept here.
 */
#include "game/menus/showroom.h"

#include "engine/base/text.h"
#include "engine/scene/scene_loader.h"
#include "engine/store/preferences.h"
#include "engine/tween/tween.h"
#include "game/ads/adverts.h"
#include "game/core/game_controller.h"
#include "game/core/progress_store.h"
#include "game/menus/orbit_camera.h"

namespace game {
namespace {

using Opening = carunlocking::Opening;

// A row with camera 0 and pose -1 reuses view 0 wherever its last glide sent it. Stepping from car
// 5 (view 2) to car 6, for example, switches view 0 back on without moving it.
struct Car {
  std::string_view key;  ///< Empty for the car that needs none.
  int open_value;        ///< What the key holds once the car is open.
  Opening opening;
  int price;
  int camera;  ///< The view that shows it.
  int pose;    ///< Where view 0 glides to; -1 to keep it where it is.
};

// The first car's key starts at 1 and is raised to 2, the others go from 0 to 1.
constexpr Car line_up[carunlocking::cars] = {
    {"", 1, Opening::always, 0, 0, 0},
    {"carno", 2, Opening::reward, 0, 0, 1},
    {"carno1", 1, Opening::reward, 0, 0, 2},
    {"carno2", 1, Opening::reward, 0, 0, 3},
    {"carno3", 1, Opening::reward, 0, 1, -1},
    {"carno4", 1, Opening::reward, 0, 2, -1},
    {"carno5", 1, Opening::purchase, 5000, 0, -1},
    {"carno6", 1, Opening::purchase, 7000, 0, -1},
    {"carno7", 1, Opening::purchase, 10000, 3, -1},
};

constexpr float glide_seconds = 1;

}  // namespace

carunlocking::Opening carunlocking::opening_of(int car) { return line_up[car].opening; }

int carunlocking::price_of(int car) { return line_up[car].price; }

// The comparison is "at least", because the key of car 1 reads 1 while the car is still locked: 1
// >= 2 fails, and unlock writes 2. For the other keyed cars 0 is locked and 1 is open.
bool carunlocking::is_open(int car) {
  const Car& row = line_up[car];
  return row.key.empty() || preferences().get_int(row.key) >= row.open_value;
}

void carunlocking::on_start() {
  state().carsno = 0;
  // Only a 0 is raised, so a stored 2, the open state, survives later visits.
  if (preferences().get_int(line_up[1].key) == 0) preferences().set_int(line_up[1].key, 1);
  for (int car = 0; car < cars; ++car) Carno[car]->set_active(car == 0);
  for (int view = 0; view < cameras; ++view) cam[view]->set_active(view == 0);
  cam[0]->set_local_position(positons[0]);
  cam[0]->set_local_euler(rotations[0]);
  i = 0;
  show(0);
}

void carunlocking::on_update() { dollar->text = formatted("{}", coins::balance()); }

void carunlocking::next() {
  if (i + 1 < cars) show(i + 1);
}

void carunlocking::back() {
  if (i > 0) show(i - 1);
}

void carunlocking::show(int car) {
  // Both rows are taken before i changes, since `from` must describe the car that is leaving.
  const Car &from = line_up[i], &to = line_up[car];
  if (from.camera != to.camera) {
    cam[from.camera]->set_active(false);
    cam[to.camera]->set_active(true);
  }
  if (to.pose >= 0) {
    const Tween glide{.time = glide_seconds};
    tween::move_to(*cam[0], glide.to(positons[to.pose]));
    tween::rotate_to(*cam[0], glide.to(rotations[to.pose]));
  }
  // Hide first, then show: on_start calls show(0) with i already 0, and the reverse order would
  // leave that car hidden.
  Carno[i]->set_active(false);
  Carno[car]->set_active(true);
  i = car;
  state().carsno = car;
  bac->set_active(i > 0);
  nex->set_active(i < cars - 1);
  enough->set_active(false);
  show_lock_state();
}

void carunlocking::show_lock_state() {
  const bool open = is_open(i);
  const Opening opening = opening_of(i);
  sel->set_active(open);
  if (i < poses) connect->set_active(open);
  loc->set_active(!open);
  unloc->set_active(!open && opening == Opening::reward);
  pop1->set_active(!open && opening == Opening::reward);
  buy->set_active(!open && opening == Opening::purchase);
  pop2->set_active(!open && opening == Opening::purchase);
  if (opening == Opening::purchase) price->text = formatted("{}", price_of(i));
}

void carunlocking::unlock() {
  // Tested when the reward arrives, against the car shown at that moment, so a reward cannot open
  // a car that is sold for coins.
  if (is_open(i) || opening_of(i) != Opening::reward) return;
  preferences().set_int(line_up[i].key, line_up[i].open_value);
  show_lock_state();
}

void carunlocking::Lock() {
  if (is_open(i) || opening_of(i) != Opening::purchase) return;
  // The key is written only after spend has succeeded; a refusal leaves the car locked and shows
  // the notice for three seconds.
  if (!coins::spend(price_of(i))) {
    enough->set_active(true);
    call_after(notice_seconds, &carunlocking::notmoney);
    return;
  }
  preferences().set_int(line_up[i].key, line_up[i].open_value);
  show_lock_state();
}

void carunlocking::unlock1() { coins::earn(coin_reward); }

void carunlocking::selet() {
  if (!is_open(i)) return;
  state().carsno = i;
  // carsno alone does not identify a vehicle, because the vehicle selection counts its own list
  // from 0 too; vehicle_list tells the two apart.
  state().vehicle_list = showroom_cars;
  state().i_GameMode = free_drive_mode;
  scenes().load(gameplay_scene);
}

void carunlocking::mainsence() { scenes().load(menu_scene); }

void carunlocking::notmoney() { enough->set_active(false); }

void carunlocking::camtrue() { cam[0]->get<MoveCam>().set_enabled(true); }

void carunlocking::adforunlock() {
  // The answer comes through a callback, so it holds a Ref and tests it before use, in case the
  // showroom has gone by then.
  adverts::show_rewarded([showroom = Ref<carunlocking>(*this)](bool rewarded) {
    if (!showroom) return;
    rewarded ? showroom->unlock() : showroom->ads();
  });
}

void carunlocking::adfordollars() {
  adverts::show_rewarded([showroom = Ref<carunlocking>(*this)](bool rewarded) {
    if (!showroom) return;
    rewarded ? showroom->unlock1() : showroom->ads1();
  });
}

}  // namespace game
