/*
 * Checks a bill that is paid in steps by dragging notes onto it, and the handles that do the
 * dragging. The two meet in the shared flag checkcount: a note's drag clears it, and the bill then
 * takes one payment at the next trigger call. The tests call the trigger and pointer handlers
 * directly, so no physics contact or real touch is needed, and run a frame before reading the text
 * and pictures.
 */
#include "game/missions/bill_payment.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

class BillPayment : public EngineTest {
 protected:
  BillPayment() {
    Object& note = spawn("Note");
    note.set_tag("cashpay");
    note_collider = &note.add<BoxCollider>(Vec3{1});
  }

  void begin(int level) {
    // Clears what the last case left behind, such as gamewin and cashcount; the level has to be
    // set before the bill starts.
    state() = {};
    state().i_CurrentLevel = level;
    Object& till = spawn("Bill");
    // Kept inactive until its slots are filled, so the component does not start on empty
    // references.
    till.set_active(false);
    bill = &till.add<recipt>();
    for (int slot = 0; slot < recipt::picture_slots; ++slot) {
      bill->amountimg.put(slot, spawn("Picture"));
      bill->amountimg[slot]->set_active(false);
    }
    for (ObjectRef* each : {&bill->indicate, &bill->cashhand, &bill->part, &bill->timesound}) *each = spawn("Part");
    bill->part->add<ParticleSystem>();
    bill->part->add<AudioSource>(std::make_shared<Sound>());
    bill->cashamount = spawn("Amount").add<TextMesh>("", TextStyle{});
    till.set_active(true);
    run_frames(1);
  }
  /// A drag of a note that ends on the bill.
  void pay() {
    // Does to the flag what a note's drag does; without it a further contact pays nothing.
    state().checkcount = false;
    bill->on_trigger_enter(*note_collider);
  }
  int picture_shown() const {
    for (int slot = 0; slot < recipt::picture_slots; ++slot)
      if (bill->amountimg[slot]->active_self()) return slot;
    return -1;
  }

  recipt* bill = nullptr;
  Collider* note_collider = nullptr;
};

TEST_F(BillPayment, EachDragPaysOneStepOfTheLevelsBillAndTheLastWins) {
  struct Case {
    int level;
    std::vector<int> left;     ///< From the start, after each payment.
    std::vector<int> picture;  ///< Shown, likewise; -1 for none.
  };
  // The lists have one entry more than there are payments: level 6 starts at 150, pays 50, then
  // 100.
  const Case cases[] = {
      {1, {50, 0}, {0, -1}},
      {3, {200, 100, 0}, {1, 3, -1}},
      {6, {150, 100, 0}, {0, 1, -1}},
      {9, {300, 200, 100, 0}, {1, 3, 4, -1}},
      {11, {450, 400, 300, 200, 100, 0}, {0, 1, 3, 4, 5, -1}},
      {12, {500, 0}, {2, -1}},
      {20, {0}, {-1}},  // No bill outside the course's levels, and nothing pays.
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.level);
    begin(each.level);
    EXPECT_FALSE(bill->timesound->active_self());
    for (size_t step = 0; step < each.left.size(); ++step) {
      run_frames(1);
      EXPECT_EQ(bill->cashamount->text, "Pay Amount  $" + std::to_string(each.left[step]));
      EXPECT_EQ(picture_shown(), each.picture[step]);
      // The win comes with the last payment; step > 0 keeps level 20, which starts at 0, from
      // being expected as won.
      EXPECT_EQ(state().gamewin, step + 1 == each.left.size() && step > 0);
      EXPECT_EQ(bill->indicate->active_self(), step == 0);
      if (step + 1 < each.left.size()) pay();
    }
    // A list of one entry is the level without a bill: cashhand shows for it, and not after a bill
    // paid in full.
    EXPECT_EQ(bill->cashhand->active_self(), each.left.size() == 1);
  }
}

TEST_F(BillPayment, ANoteRestingOnTheBillOrASecondAtOnceDoesNotPayAgain) {
  begin(10);
  pay();
  bill->on_trigger_enter(*note_collider);  // Still the same drag.
  EXPECT_EQ(bill->amount_left(), 300);
  EXPECT_EQ(state().cashcount, 1);
  pay();
  EXPECT_EQ(bill->amount_left(), 200);
}

TEST_F(BillPayment, DraggedThingsFollowTheFingerWithinTheirRectangleOfThePlane) {
  Object& eye = spawn("Camera", {312, -100, -200});
  eye.add<Camera>().orthographic_size = 2;
  struct Case {
    bool card;
    Vec2 finger;
    Vec3 expected;
  };
  Object& note = spawn("Note", {312, -100, -191.4f});
  note.add<BoxCollider>(Vec3{0.5f});
  Object& card = spawn("Card", {312, -100, -191.4f});
  card.add<BoxCollider>(Vec3{0.5f});
  for (Object* each : {&note, &card}) {
    DragHandle& handle = each == &note ? static_cast<DragHandle&>(each->add<Drag1>()) : each->add<Drag>();
    handle.card = *each;
    handle.on_pointer_down({0, 0});
    handle.on_pointer_drag({1.25f, 0.5f});  // The plane is 10 units high and the view 4 m: 0.4 m a unit.
    // From the start, 1.25 * 0.4 = 0.5 m to the right and 0.5 * 0.4 = 0.2 m up.
    EXPECT_TRUE(is_near(each->position(), {312.5f, -99.8f, -191.4f}));
    // 40 units would be 16 m, far past the edges, so the position stops at the limits; note and
    // card differ in the right and bottom ones.
    handle.on_pointer_drag({40, 40});
    const float right = each == &note ? 314.94f : 316.1f;
    EXPECT_TRUE(is_near(each->position(), {right, -98, -191.4f}));
    handle.on_pointer_drag({-40, -40});
    const float bottom = each == &note ? -101.48f : -101.52f;
    EXPECT_TRUE(is_near(each->position(), {309.15f, bottom, -191.4f}));
  }
  state().checkcount = true;
  note.get<Drag1>().on_pointer_drag({0, 0});
  EXPECT_FALSE(state().checkcount) << "a note's drag lets the bill take the next payment";
  state().checkcount = true;
  // The card's handler leaves the flag alone, so moving a card does not let the bill take a
  // payment.
  card.get<Drag>().on_pointer_drag({0, 0});
  EXPECT_TRUE(state().checkcount);
}

}  // namespace
}  // namespace game
