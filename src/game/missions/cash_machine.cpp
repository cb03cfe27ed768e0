/*
 * Runs a cash withdrawal as a chain of key presses and timed moves. Three flags in the shared
 * state mark the progress and decide what a key does: atmcardenter, then pincodeaccept, then
 * amountcompare. Each move is a tween that names a message to send when it ends, and the message
 * runs the next method: tavrin1 once the card is in, then final, end, ending and free after an
 * amount is accepted. A cancel before that point, with the card in, leads to tavrin instead, which
 * waits for the card again.
 */
#include "game/missions/cash_machine.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "game/core/level_steps.h"
#include "game/scenery/text_effects.h"

namespace game {
namespace {

struct Amount {
  int level, amount;
};
constexpr Amount amounts[] = {{5, 100}, {6, 200}, {7, 250}, {8, 300}, {9, 350}, {10, 400}, {11, 500}, {12, 550}};

struct FastCash {
  int level, option;
  int hinted_amount;  ///< Shown after a wrong option.
};
// The right options, 2 and 3, give out slots 1 and 2 of `cash`, the same bundles that typed_notes
// gives for 100 and 500.
constexpr FastCash fast_cash_rows[] = {{5, 2, 100}, {11, 3, 500}};

struct Notes {
  int amount;
  SlotSet slots;
};
constexpr Notes typed_notes[] = {{100, {1}},    {200, {1}},    {300, {1}}, {400, {1}},
                                 {250, {0, 1}}, {350, {0, 1}}, {500, {2}}, {550, {0, 2}}};

// Every move of the machine is local and linear; the card takes 3 s in or out.
constexpr float card_seconds = 3, card_in_y = -0.05f, card_out_y = -1.475f;
constexpr float notes_out_y = -1.6f, receipt_out_y = -1.25f, slide_seconds = 2;
const Tween card_pulse{.x = 0.85f, .y = 0.85f, .time = 1.5f, .loop = Loop::ping_pong};
const Tween ok_pulse{.x = 1.1f, .y = 1.1f, .time = 0.5f, .loop = Loop::ping_pong};

const FastCash* fast_cash_at(int level) { return row_for_level(fast_cash_rows, level); }

std::string request_for(int amount) { return atmcard::amount_request + std::to_string(amount); }

}  // namespace

int atmcard::amount_for(int level) {
  const Amount* row = row_for_level(amounts, level);
  return row ? row->amount : 0;
}

// Fast cash goes by the option alone, so option 3 gives slot 2; a typed amount goes by its row, so
// 350 gives slots 0 and 1. Any other way, option or amount gives an empty set.
SlotSet atmcard::notes_for(int way, int option, int amount) {
  if (way == fast_cash) return option >= 1 && option <= cash_slots ? SlotSet{option - 1} : SlotSet{};
  if (way != typed_amount) return {};
  const Notes* row = row_where(typed_notes, [amount](const Notes& notes) { return notes.amount == amount; });
  return row ? row->slots : SlotSet{};
}

// The names given to on_complete in the tweens must match these, or the chain stops at that move.
atmcard::atmcard() {
  listen("tavrin1", &atmcard::tavrin1);
  listen("tavrin", &atmcard::tavrin);
  listen("tavrin2", &atmcard::tavrin2);
  listen("final", &atmcard::final);
  listen("end", &atmcard::end);
  listen("ending", &atmcard::ending);
  listen("free", &atmcard::free);
}

void atmcard::on_start() { tween::scale_to(*card, card_pulse); }

void atmcard::on_trigger_enter(Collider& other) {
  if (other.tag() != "atmcard") return;
  debug_log("log");
  card->set_active(false);
  // Moved while hidden, so that final or tavrin shows the card again at its resting place and not
  // at the slot.
  card->set_position(card_rest);
  card1->set_active(true);
  mask->set_active(true);
  text[card_hint]->set_active(false);
  tween::move_to(*card1, {.y = card_in_y, .time = card_seconds, .on_complete = {object(), "tavrin1"}});
}

void atmcard::tavrin1() {
  state().atmcardenter = true;
  text[card_prompt]->set_active(false);
  text[pin_screen]->set_active(true);
  text[card_blink]->get<BlinkEffect>().set_enabled(false);
}

// Only the number of PIN digits is kept, not the digits. A fifth press leaves the count at 4 and
// lights the fourth mark again. Once the PIN is accepted the same keys build the amount as text:
// keys 2, 10 and 10 give "200" with a count of 3.
void atmcard::pincode(int digit) {
  GameManager& record = state();
  if (record.atmcardenter && !record.pincodeaccept) {
    if (record.pincode < pin_digits) ++record.pincode;
    if (record.pincode == pin_digits) pulse_ok_key();
    if (digit == zero_key) debug_log("{}", digit);
    if (digit >= 1 && digit <= zero_key) stars[record.pincode - 1]->set_active(true);
  } else if (record.pincodeaccept && !record.amountcompare && record.amountcount < amount_digits) {
    ++record.amountcount;
    if (digit >= 1 && digit <= 9) enteredAmount += char('0' + digit);
    if (digit == zero_key) enteredAmount += '0';
    show_amount();
  }
}

void atmcard::pulse_ok_key() { tween::scale_to(*okbtn, ok_pulse); }

void atmcard::clear() {
  GameManager& record = state();
  if (record.atmcardenter && !record.pincodeaccept) {
    if (record.pincode < 1 || record.pincode > pin_digits) return;
    stars[record.pincode - 1]->set_active(false);
    --record.pincode;
  } else if (record.pincodeaccept) {
    if (record.amountcount < 1 || record.amountcount > amount_digits) return;
    // The marks share the keypad's last place: clearing a fourth amount digit also takes the fourth mark.
    if (record.amountcount == amount_digits) stars[pin_digits - 1]->set_active(false);
    // The count still includes the digit being cleared: "250" with a count of 3 is cut to 2
    // characters. Taking the smaller size keeps resize from padding a shorter text.
    enteredAmount.resize(std::min(enteredAmount.size(), size_t(record.amountcount - 1)));
    show_amount();
    --record.amountcount;
  }
}

void atmcard::ok() {
  GameManager& record = state();
  if (record.atmcardenter && !record.pincodeaccept) {
    debug_log("{}", record.pincode);
    if (record.pincode == pin_digits) {
      tween::scale_to(*okbtn, {.x = 1, .y = 1, .time = 0.5f});
      record.pincodeaccept = true;
      text[pin_screen]->set_active(false);
      text[account_screen]->set_active(true);
    } else if (record.pincode > 0) {
      // Too few digits clear the whole PIN and show the error for a second; with no digit entered
      // the key does nothing.
      record.pincode = 0;
      stars.switch_off(SlotSet::range(0, star_slots - 1));
      invalid->set_active(true);
      call_after(1, &atmcard::wait);
    }
  } else if (record.pincodeaccept && !record.amountcompare) {
    // The comparison is of text, so "0250" is refused where 250 is asked for.
    if (enteredAmount == std::to_string(rntex)) return accept_amount(amount_screen);
    invalid1->set_active(true);
    enteredAmount.clear();
    show_amount();
    record.amountcount = 0;
    call_after(1, &atmcard::wait1);
  }
}

void atmcard::current() {
  text[account_screen]->set_active(false);
  text[service_screen]->set_active(true);
}

// Levels without a fast-cash row stay on the service screen and show a notice for two seconds.
void atmcard::fastcash() {
  if (!fast_cash_at(current_level())) {
    usewith->set_active(true);
    call_after(2, &atmcard::useother);
    return;
  }
  cas = fast_cash;
  text[service_screen]->set_active(false);
  text[fast_cash_screen]->set_active(true);
}

void atmcard::cashwithdraw() {
  cas = typed_amount;
  debug_log("kk");
  // A level without an amount keeps the value that rntex already has.
  if (const int amount = amount_for(current_level())) rntex = amount;
  debug_log("{}", rntex);
  showtext->text = request_for(rntex);
  text[service_screen]->set_active(false);
  text[amount_screen]->set_active(true);
}

// An option outside 1 to 4 leaves the last choice in place. A wrong option keeps the screen open
// for another try, with the hinted amount shown.
void atmcard::fixamount(int option) {
  if (option >= 1 && option <= cash_slots) moneytag = option;
  const FastCash* row = fast_cash_at(current_level());
  if (row && moneytag == row->option) {
    if (current_level() == 5) {
      rntex = row->hinted_amount;
      amounttext1->text = request_for(rntex);
    }
    return accept_amount(fast_cash_screen);
  }
  if (row) {
    teximag->set_active(true);
    rntex = row->hinted_amount;
    amounttext1->text = request_for(rntex);
  }
  invalid2->set_active(true);
  call_after(2, &atmcard::notj);
}

// The flag is set before the card moves, which shuts out the amount keys, ok and cancle while the
// machine finishes. The walk resumes about 7.5 seconds later: 3 for the card to come out, 0.5 for
// it to settle, 2 for the notes and 2 for the receipt.
void atmcard::accept_amount(Screen from) {
  state().amountcompare = true;
  text[from]->set_active(false);
  text[done_screen]->set_active(true);
  eject_card("final");
}

// The message decides what follows the same move: "final" pays out, "tavrin" starts over.
void atmcard::eject_card(const char* then) {
  tween::move_to(*card1, {.y = card_out_y, .time = card_seconds, .on_complete = {object(), then}});
}

void atmcard::final() {
  card1->set_active(false);
  mask->set_active(false);
  card->set_active(true);
  tween::move_to(*card, {.y = 0, .time = 0.5f, .on_complete = {object(), "end"}});
}

void atmcard::end() {
  debug_log("{}", moneytag);
  cash.switch_on(notes_for(cas, moneytag, rntex));
  part->get<ParticleSystem>().play();
  part->get<AudioSource>().play();
  tween::move_to(*money, {.y = notes_out_y, .time = slide_seconds, .on_complete = {object(), "ending"}});
}

void atmcard::ending() {
  tween::move_to(*paper, {.y = receipt_out_y, .time = slide_seconds, .on_complete = {object(), "free"}});
}

void atmcard::free() {
  state().arrowcount = 1;
  // Together with the two switched off below, this covers all nine control slots.
  for (const int slot : {0, 8, 1, 2, 5, 6, 7}) controls[slot]->set_active(true);
  controls.switch_off({3, 4});
  state().b_IsTimeEnable = true;
}

// Nothing can be cancelled once an amount is accepted. Before tavrin1 has marked the card as in,
// only the outer card's scale changes, to 0.85 and then to 0.75 in tavrin2.
void atmcard::cancle() {
  if (state().amountcompare) return;
  if (state().atmcardenter) return eject_card("tavrin");
  tween::scale_to(*card, {.x = 0.85f, .y = 0.85f, .time = 1.5f, .on_complete = {object(), "tavrin2"}});
}

// Runs when the cancelled card is fully out. Clearing both flags makes the keypad ignore presses
// until a card has gone in again.
void atmcard::tavrin() {
  GameManager& record = state();
  record.atmcardenter = record.pincodeaccept = false;
  record.pincode = 0;
  stars.switch_off(SlotSet::range(0, star_slots - 1));
  card1->set_active(false);
  mask->set_active(false);
  card->set_active(true);
  text[card_prompt]->set_active(true);
  text.switch_off({pin_screen, account_screen, service_screen, fast_cash_screen, amount_screen});
  text[card_blink]->get<BlinkEffect>().set_enabled(true);
  text[card_hint]->set_active(true);
}

void atmcard::tavrin2() { tween::scale_to(*card, {.x = 0.75f, .y = 0.75f, .time = 0.5f}); }

}  // namespace game
