/*
 * Plays sessions at the cash machine by calling its button handlers directly: card, PIN, account,
 * service, then a typed amount, a fast-cash option or a cancel. A test calls begin(level) first,
 * which wipes the shared state() record and wires a new machine, and then lets simulated time pass
 * so that the timed sequences can end. Outcomes are read back from state(), from the texts and
 * from which objects are switched on.
 */
#include "game/missions/cash_machine.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/ui/sprite.h"
#include "game/core/game_manager.h"
#include "game/scenery/text_effects.h"
#include "support/engine_test.h"

namespace game {
namespace {

// The 0 key is passed by this constant, so the key lists say `zero` where the digit 0 is meant.
constexpr int zero = atmcard::zero_key;

class CashMachine : public EngineTest {
 protected:
  CashMachine() {
    Object& card = spawn("Card");
    card.set_tag("atmcard");
    card_collider = &card.add<BoxCollider>(Vec3{1});
  }

  /// A new machine, started at the level, on a fresh record.
  void begin(int level) {
    // The record is wiped and the level set before the machine gets its first frame, so it starts
    // with nothing left over from an earlier case of the same test.
    state() = {};
    state().i_CurrentLevel = level;
    atm = &spawn("Slot").add<atmcard>();
    const auto fill = [](Slots& slots, int count) {
      for (int slot = 0; slot < count; ++slot) slots.put(slot, spawn("Part"));
    };
    fill(atm->text, atmcard::text_slots);
    fill(atm->stars, atmcard::star_slots);
    fill(atm->cash, atmcard::cash_slots);
    fill(atm->controls, atmcard::control_slots);
    // Marks and notes start switched off, so that marks() and notes_out() see what the machine
    // itself switches on.
    for (Slots* hidden : {&atm->stars, &atm->cash}) hidden->switch_off(SlotSet::range(0, 3));
    Object& blinking = *atm->text[atmcard::card_blink];
    blinking.add<Sprite>(Vec2{1}, Look{});
    blinking.add<BlinkEffect>().mate = blinking;
    for (ObjectRef* each : {&atm->card, &atm->card1, &atm->mask, &atm->okbtn, &atm->invalid, &atm->invalid1,
                            &atm->invalid2, &atm->usewith, &atm->teximag, &atm->money, &atm->paper, &atm->part}) {
      *each = spawn("Part");
    }
    // A panel that was on from the start could not prove that the machine had shown it.
    for (ObjectRef panel : {atm->invalid, atm->invalid1, atm->invalid2, atm->usewith, atm->teximag})
      panel->set_active(false);
    atm->part->add<ParticleSystem>();
    atm->part->add<AudioSource>(std::make_shared<Sound>());
    atm->showtext = spawn("Request").add<TextMesh>("", TextStyle{});
    atm->amounttext = spawn("Typed").add<TextMesh>("", TextStyle{});
    atm->amounttext1 = spawn("Hint").add<TextMesh>("", TextStyle{});
    run_frames(1);
  }
  // Hands the card's collider straight to the trigger handler, without moving any object, then
  // waits 3.2 s, by which time the PIN screen is up.
  void insert_card() {
    atm->on_trigger_enter(*card_collider);
    run_seconds(3.2f);
  }
  // The same keys serve the PIN and the amount; a digit goes to the PIN until that is accepted.
  void type(std::initializer_list<int> keys) {
    for (const int key : keys) atm->pincode(key);
  }
  /// From the card to the service screen.
  void up_to_service() {
    insert_card();
    type({7, 7, 7, 7});
    // ok() takes the PIN and opens the account screen; current() then leaves that one for the
    // service screen, where cashwithdraw() and fastcash() begin.
    atm->ok();
    atm->current();
  }
  int marks() const {
    int shown = 0;
    for (const ObjectRef& star : atm->stars) shown += star->active_self();
    return shown;
  }
  bool shows(int screen) const { return atm->text[screen]->active_self(); }
  // The match is exact: a note too many fails as much as a missing one, and the empty set means
  // that no note is out.
  bool notes_out(SlotSet expected) const {
    for (int slot = 0; slot < atmcard::cash_slots; ++slot)
      if (atm->cash[slot]->active_self() != expected.contains(slot)) return false;
    return true;
  }

  atmcard* atm = nullptr;
  Collider* card_collider = nullptr;
};

TEST_F(CashMachine, AnyFourDigitsMakeAPinAndFewerAreRefusedWithAPanelForASecond) {
  begin(6);
  atm->pincode(1);
  EXPECT_EQ(state().pincode, 0) << "no digit counts before the card is in";
  insert_card();
  ASSERT_TRUE(state().atmcardenter && shows(atmcard::pin_screen));
  EXPECT_FALSE(atm->text[atmcard::card_blink]->get<BlinkEffect>().enabled());

  type({4, 2});
  atm->ok();
  EXPECT_EQ(state().pincode, 0);
  EXPECT_EQ(marks(), 0);
  EXPECT_TRUE(atm->invalid->active_self());
  run_seconds(1.1f);
  EXPECT_FALSE(atm->invalid->active_self());

  type({9, 9, 9, 9, 9});  // A fifth digit adds no mark.
  // `pincode` in the record counts the digits typed and does not hold them: five nines leave 4,
  // not 9999.
  EXPECT_EQ(state().pincode, 4);
  EXPECT_EQ(marks(), 4);
  atm->clear();
  EXPECT_EQ(marks(), 3);
  // The 0 key fills the place that clear() freed, bringing the count from 3 back to 4, which ok()
  // then accepts.
  atm->pincode(zero);
  atm->ok();
  EXPECT_TRUE(state().pincodeaccept && shows(atmcard::account_screen) && !shows(atmcard::pin_screen));
}

TEST_F(CashMachine, OnlyTheLevelsAmountAsTypedPaysOutAndAWrongOneStartsTheTypingAgain) {
  struct Case {
    int level;
    std::vector<int> keys;
    bool accepted;
    // Slots of `cash` that must be out after the payout.
    SlotSet notes;
  };
  const Case cases[] = {
      {9, {3, 5, zero}, true, {0, 1}}, {9, {zero, 3, 5, zero}, false, {}},  // A leading zero makes another amount.
      {9, {3, 6, zero}, false, {}},    {12, {5, 5, zero}, true, {0, 2}},   {6, {2, zero, zero}, true, {1}},
      {3, {zero}, true, {}},  // Outside the cash levels the machine asks for 0, and pays out nothing.
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.level);
    begin(each.level);
    up_to_service();
    atm->cashwithdraw();
    EXPECT_EQ(atm->showtext->text, "Enter This Amount $" + std::to_string(atmcard::amount_for(each.level)));
    // type() takes an initializer list, which a vector cannot be passed as, so the keys are
    // pressed one by one here.
    for (const int key : each.keys) atm->pincode(key);
    atm->ok();
    EXPECT_EQ(state().amountcompare, each.accepted);
    // A refusal starts no payout: the typed text and its count are emptied, and the panel goes
    // after a second.
    if (!each.accepted) {
      EXPECT_TRUE(atm->invalid1->active_self());
      EXPECT_EQ(atm->amounttext->text, "");
      EXPECT_EQ(state().amountcount, 0);
      run_seconds(1.1f);
      EXPECT_FALSE(atm->invalid1->active_self());
      continue;
    }
    EXPECT_TRUE(shows(atmcard::done_screen) && !shows(atmcard::amount_screen));
    run_seconds(3 + 0.5f + 2 + 2 + 0.3f);  // The card, the notes, the receipt.
    EXPECT_TRUE(notes_out(each.notes));
    EXPECT_EQ(state().arrowcount, 1);
    EXPECT_TRUE(state().b_IsTimeEnable);
    EXPECT_TRUE(atm->controls[7]->active_self() && !atm->controls[3]->active_self());
  }
}

TEST_F(CashMachine, AmountDigitsStopAtFourAndClearingTakesTheLastOne) {
  begin(10);
  up_to_service();
  atm->cashwithdraw();
  // The fifth digit is dropped, leaving 4001; clearing one digit makes that 400, the amount level
  // 10 accepts.
  type({4, zero, zero, 1, 2});
  EXPECT_EQ(atm->amounttext->text, "4001");
  atm->clear();  // The fourth amount digit shares its place with the fourth mark.
  EXPECT_EQ(atm->amounttext->text, "400");
  EXPECT_EQ(marks(), 3);
  atm->ok();
  EXPECT_TRUE(state().amountcompare);
}

TEST_F(CashMachine, FastCashTakesOnlyTheLevelsOptionAndHintsTheAmountOtherwise) {
  struct Case {
    int level, option;
    bool offered, accepted;
    // Level 5 shows its hint even after the right option, while level 11 shows one only after a
    // wrong option.
    const char* hint;
  };
  const Case cases[] = {
      {5, 2, true, true, "Enter This Amount $100"},
      {5, 4, true, false, "Enter This Amount $100"},
      {11, 3, true, true, ""},
      {11, 1, true, false, "Enter This Amount $500"},
      {7, 1, false, false, ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.level << " " << each.option);
    begin(each.level);
    up_to_service();
    atm->fastcash();
    // Where fast cash is not offered, the service screen stays and a panel shows for about two
    // seconds; the option and the hint of the row are not used.
    if (!each.offered) {
      EXPECT_TRUE(atm->usewith->active_self() && shows(atmcard::service_screen));
      run_seconds(2.1f);
      EXPECT_FALSE(atm->usewith->active_self());
      continue;
    }
    ASSERT_TRUE(shows(atmcard::fast_cash_screen));
    atm->fixamount(each.option);
    EXPECT_EQ(state().amountcompare, each.accepted);
    EXPECT_EQ(atm->amounttext1->text, each.hint);
    EXPECT_EQ(atm->invalid2->active_self(), !each.accepted);
    EXPECT_EQ(atm->teximag->active_self(), !each.accepted);
    if (each.accepted) {
      run_seconds(8);
      // Options count from 1 and note slots from 0: option 2 at level 5 puts out slot 1.
      EXPECT_TRUE(notes_out({each.option - 1}));
    }
  }
}

TEST_F(CashMachine, CancelHandsTheCardBackAndTheNextCardNeedsThePinAgain) {
  begin(8);
  atm->cancle();  // Before the card: it only shrinks.
  run_seconds(2.2f);
  EXPECT_NEAR(atm->card->local_scale().x, 0.75f, 1e-3f);
  EXPECT_FALSE(state().atmcardenter);

  up_to_service();
  atm->cashwithdraw();
  type({3, zero});
  // Cancelled with 30 typed: the machine goes back to its card prompt and forgets the PIN, but
  // keeps the typed amount.
  atm->cancle();
  run_seconds(3.2f);
  EXPECT_FALSE(state().atmcardenter || state().pincodeaccept);
  EXPECT_TRUE(shows(atmcard::card_prompt) && shows(atmcard::card_hint) && !shows(atmcard::amount_screen));
  EXPECT_TRUE(atm->card->active_self() && !atm->card1->active_self());
  EXPECT_TRUE(atm->text[atmcard::card_blink]->get<BlinkEffect>().enabled());
  EXPECT_EQ(marks(), 0);

  insert_card();
  atm->pincode(5);
  EXPECT_FALSE(state().pincodeaccept);
  EXPECT_EQ(marks(), 1) << "a digit goes to the new PIN, not to the amount";
  type({5, 5, 5});
  atm->ok();
  atm->current();
  atm->cashwithdraw();
  while (state().amountcount > 0) atm->clear();  // What was typed before the cancel is still there.
  // With the old 30 still in place these keys would give 3030, as typing stops at four digits, and
  // the 300 would be refused.
  type({3, zero, zero});
  atm->ok();
  EXPECT_TRUE(state().amountcompare);
  atm->cancle();
  run_seconds(3.2f);
  EXPECT_TRUE(state().atmcardenter) << "once the amount is taken there is no cancelling";
}

}  // namespace
}  // namespace game
