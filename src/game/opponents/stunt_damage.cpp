/*
 * Wears down the stunt vehicle's bar and turns an empty bar into a lost level. Collisions and
 * trigger volumes both take off quarters and then ask wreck() whether the bar is empty. Triggers
 * also raise `jump` and `fir`, which on_update acts on and clears. A wreck holds until patch_up()
 * lifts it.
 */
#include "game/opponents/stunt_damage.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

constexpr float slide_out_speed = 5, slide_out_delay = 0.1f, slide_back_speed = 2.5f, slides_back_after = 2;

// Level 0 stands for every other level, so it comes last.
const damager::Slides slides[] = {
    {6, {{{&damager::line1, -7.5f, -9.26f}, {&damager::line, -7.56f, -9.33f}}}, 2},
    {10, {{{&damager::line2, 4.5f, 2.03f}}}, 1},
    {0, {{{&damager::line, -7.56f, -9.33f}}}, 1},
};

}  // namespace

// The row for level 0 matches every level, so a row is always found and can be dereferenced: level
// 7 passes the rows for 6 and 10 and gets the last.
const damager::Slides& damager::slides_at(int level) {
  return *row_where(slides, [level](const Slides& row) { return row.level == level || row.level == 0; });
}

void damager::on_start() {
  fir = jump = false;
  barprogress = 1;
}

void damager::hit() {
  // A quarter is exact in binary, so four knocks bring 1 to exactly 0 and the test in wreck()
  // needs no tolerance.
  barprogress -= per_hit;
  bar->get<ClippedSprite>().clip_to_width(barprogress);
}

void damager::on_collision_enter(const Collision& collision) {
  const std::string_view tag = collision.other.tag();
  if (tag == "force" || tag == "Head") hit();
  if (tag == "down") {
    object().get<Rigidbody>().set_angular_velocity({2, 2, 0});
    hit();
  }
  wreck(wreck_by_knock);
}

void damager::on_trigger_enter(Collider& other) {
  Rigidbody& body = object().get<Rigidbody>();
  if (other.tag() == "jump") {
    debug_log("ok");
    jump = true;
    body.add_force(object().up() * launch);
    body.set_angular_velocity({5, 5, 5});
  }
  if (other.tag() == "up") {
    body.set_angular_velocity({1, 1, 1});
    hit();
  }
  // True only for the call that makes the wreck, so the rider is hidden and the fire lit once.
  if (wreck(wreck_in_volume)) {
    debug_log("ok");
    man->set_active(false);
    fir = true;
  }
}

bool damager::wreck(float seconds) {
  // The bar stays empty, and every later knock would lose the level again.
  if (barprogress > 0 || wrecked_) return false;
  wrecked_ = true;
  hidecontrols();
  state().gameover = true;
  state().timer += wreck_grace;
  // The flags are read when the delay is over, not at the wreck, so a win or a pause in between
  // drops the loss.
  call_after(seconds, [] {
    if (state().gamewin || state().pause || state().time) return;
    state().popcheck = 1;
    lose_level();
  });
  return true;
}

// Does nothing unless wrecked. `left` must be above 0, or the next contact wrecks the vehicle
// again; 0.5 allows two more knocks. The HUD and the controls that hidecontrols() put away are not
// brought back here.
void damager::patch_up(float left) {
  if (!wrecked_) return;
  wrecked_ = false;
  barprogress = left;
  bar->get<ClippedSprite>().clip_to_width(left);
  man->set_active(true);
  fire->set_active(false);
  bar1->set_active(true);
}

void damager::hidecontrols() {
  bar1->set_active(false);
  hud::show(false);
  level_controller().put_away(controls, SlotSet::range(0, control_slots - 1), {});
}

void damager::on_update() {
  if (fir) {
    fire->set_active(true);
    fir = false;
  }
  if (jump) {
    const Slides& row = slides_at(current_level());
    if (row.level == 10) debug_log("okkk");
    for (int n = 0; n < row.count; ++n)
      tween::move_to(*(this->*row.lines[n].line),
                     {.y = row.lines[n].out, .speed = slide_out_speed, .delay = slide_out_delay});
    // From its back height `line` rises 1.77 at speed 5, so even with its delay it arrives well
    // before it is called back.
    call_after(slides_back_after, &damager::wait1);
    jump = false;
  }
}

void damager::wait1() {
  const Slides& row = slides_at(current_level());
  for (int n = 0; n < row.count; ++n)
    tween::move_to(*(this->*row.lines[n].line), {.y = row.lines[n].back, .speed = slide_back_speed});
}

}  // namespace game
