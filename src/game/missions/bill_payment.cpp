/*
 * Plays the paying of a bill by dragging cash onto a trigger. The level picks a Bill for the
 * opening amount and picture; each time the cash enters the trigger, level and cashcount pick a
 * Payment row, which swaps the picture and lowers the amount, or ends the level when nothing is
 * left. The trigger and DragHandle cooperate through checkcount in the shared game state: an
 * accepted entry sets it, and a drag on a handle with rearms_bill clears it for the next note.
 */
#include "game/missions/bill_payment.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

using Bill = recipt::Bill;
using Payment = recipt::Payment;

// Each row holds level, amount and picture. The picture must be the one hidden by the level's
// first payment, or it would stay on screen.
constexpr Bill bills[] = {{1, 50, 0},  {2, 100, 1}, {3, 200, 1}, {4, 250, 0},  {5, 50, 0},   {6, 150, 0},
                          {7, 200, 1}, {8, 250, 0}, {9, 300, 1}, {10, 350, 0}, {11, 450, 0}, {12, 500, 2}};

constexpr int any = -1, none = -1;
// Each row holds level, cashcount, picture hidden, picture shown and amount left. Level 4 starts
// at 250 with picture 0; count 0 swaps it for picture 1 and leaves 200, count 1 swaps that for 3
// and leaves 100, count 2 hides 3 and shows none, which wins. Within a level, a row must hide what
// the row before it showed.
constexpr Payment payments[] = {
    {1, any, 0, none, 0}, {5, any, 0, none, 0}, {2, any, 1, none, 0}, {12, any, 2, none, 0},  //
    {3, 0, 1, 3, 100},    {3, 1, 3, none, 0},   {7, 0, 1, 3, 100},    {7, 1, 3, none, 0},     //
    {4, 0, 0, 1, 200},    {4, 1, 1, 3, 100},    {4, 2, 3, none, 0},                           //
    {8, 0, 0, 1, 200},    {8, 1, 1, 3, 100},    {8, 2, 3, none, 0},                           //
    {6, 0, 0, 1, 100},    {6, 1, 1, none, 0},                                                 //
    {9, 0, 1, 3, 200},    {9, 1, 3, 4, 100},    {9, 2, 4, none, 0},                           //
    {10, 0, 0, 1, 300},   {10, 1, 1, 3, 200},   {10, 2, 3, 4, 100},   {10, 3, 4, none, 0},    //
    {11, 0, 0, 1, 400},   {11, 1, 1, 3, 300},   {11, 2, 3, 4, 200},   {11, 3, 4, 5, 100},     //
    {11, 4, 5, none, 0},
};

const Tween picture_pulse{.x = 0.55f, .y = 0.55f, .time = 1.5f, .loop = Loop::ping_pong};
constexpr float shrink_seconds = 1.5f, seconds_to_level_end = 1;

}  // namespace

const Bill* recipt::bill_for(int level) { return row_for_level(bills, level); }

const Payment* recipt::payment_for(int level, int cashcount) {
  // A row with `any` matches at whatever count, which suits the levels paid in one go.
  return row_where(payments, [=](const Payment& row) {
    return row.level == level && (row.cashcount == any || row.cashcount == cashcount);
  });
}

void recipt::on_start() {
  timesound->set_active(false);
  const Bill* bill = bill_for(current_level());
  if (!bill) return;
  totalamount = bill->amount;
  amountimg[bill->picture]->set_active(true);
  tween::scale_to(*amountimg[bill->picture], picture_pulse);
}

void recipt::on_update() { cashamount->text = amount_line + std::to_string(totalamount); }

void recipt::on_trigger_enter(Collider& other) {
  GameManager& record = state();
  // The collider can enter again during the same drag; checkcount makes that count as one payment.
  if (other.tag() != "cashpay" || record.checkcount) return;
  record.checkcount = true;
  const Payment* payment = payment_for(current_level(), record.cashcount);
  if (!payment) return;

  amountimg[payment->hidden]->set_active(false);
  part->get<ParticleSystem>().play();
  part->get<AudioSource>().play();
  if (payment->cashcount == any || payment->cashcount == 0) indicate->set_active(false);
  if (payment->shown != none) {
    amountimg[payment->shown]->set_active(true);
    totalamount = payment->left;
    // Moves on to the level's next row, so the next accepted entry finds the following step.
    ++record.cashcount;
    return;
  }
  cashhand->set_active(false);
  totalamount = 0;
  record.gamewin = true;
  // The delay lets the particles and sound play before wait switches their object off.
  call_after(seconds_to_level_end, &recipt::wait);
}

void recipt::wait() {
  part->set_active(false);
  end_level();
}

// Remembers where the object was gripped, so it does not jump to centre itself under the finger at
// the first drag.
void DragHandle::on_pointer_down(Vec2 position) { offset_ = object().position() - under_finger(position); }

void DragHandle::on_pointer_drag(Vec2 position) {
  if (settings_.rearms_bill) {
    debug_log("okk");
    state().checkcount = false;
  }
  tween::scale_to(*card, {.x = settings_.shrink, .y = settings_.shrink, .time = shrink_seconds});
  const Vec3 wanted = under_finger(position) + offset_;
  // Only the position is clamped, not the offset, so a finger that strays past a limit picks the
  // object up at the same grip on its return.
  object().set_position({std::clamp(wanted.x, settings_.min_x, settings_.max_x),
                         std::clamp(wanted.y, settings_.min_y, settings_.max_y), settings_.z});
}

// The till's camera looks straight along +z, so a point of the plane lies under the finger wherever the camera is.
Vec3 DragHandle::under_finger(Vec2 position) const {
  const Ray ray = Camera::topmost()->ray_through(position);
  // Steps along the ray to the plane z = settings_.z: from z = -10 to a plane at 0 with
  // direction.z 0.5, that is 10 / 0.5 = 20. A ray almost parallel to the plane would divide by
  // nearly zero, so it takes distance 0 instead.
  const float along = std::abs(ray.direction.z) > 1e-4f ? (settings_.z - ray.origin.z) / ray.direction.z : 0;
  return ray.at(along);
}

}  // namespace game
