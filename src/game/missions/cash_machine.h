#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "engine/ui/text_mesh.h"

namespace game {
using namespace engine;

/// On the cash machine's card slot: takes the card, a PIN of any four digits, the account, and the level's amount
/// typed or as a fast-cash option; then gives back the card, the notes and the receipt, and the walk goes on. Cancel
/// hands the card back and starts again from the card.
class atmcard final : public Behaviour {
 public:
  static constexpr int text_slots = 9, star_slots = 4, cash_slots = 4, control_slots = 9;
  enum Screen {
    card_prompt,
    pin_screen,
    card_blink,  ///< Has a BlinkEffect while the card is awaited.
    card_hint,
    account_screen,
    service_screen,
    fast_cash_screen,
    amount_screen,
    done_screen,
  };
  enum Way { no_way = 0, fast_cash = 1, typed_amount = 2 };
  static constexpr int pin_digits = 4, amount_digits = 4, zero_key = 10;
  /// Where the card rests while it is out of the machine.
  static constexpr Vec3 card_rest{313.775f, -101.4f, -191.5f};
  static constexpr const char* amount_request = "Enter This Amount $";

  /// The amount that a level asks for; 0 where none.
  static int amount_for(int level);
  /// The `cash` slots that come out.
  static SlotSet notes_for(int way, int option, int amount);

  atmcard();

  void on_start() override;
  void on_trigger_enter(Collider& other) override;

  // The keys and the screens' buttons.
  void pincode(int digit);
  void clear();
  void ok();
  void cancle();
  void current();
  void fastcash();
  void cashwithdraw();
  void fixamount(int option);

  // Ends of the machine's moves.
  void tavrin1();
  void tavrin();
  void tavrin2();
  void final();
  void end();
  void ending();
  void free();

  ObjectRef card;   ///< Dragged into the slot with `Drag`.
  ObjectRef card1;  ///< The card inside the slot.
  ObjectRef mask;   ///< Covers the slot while the card is in.
  Slots text;       ///< By Screen.
  Slots stars;      ///< The PIN's marks.
  ObjectRef okbtn;
  ObjectRef invalid, invalid1, invalid2;  ///< Wrong PIN, wrong amount, wrong fast-cash option.
  ObjectRef usewith;                      ///< Fast cash is not offered here.
  ObjectRef teximag;                      ///< The amount hint after a wrong fast-cash option.
  Ref<TextMesh> showtext, amounttext, amounttext1;
  Slots cash;  ///< The note bundles.
  ObjectRef money, paper;
  ObjectRef part;    ///< A ParticleSystem and an AudioSource, for the notes.
  Slots controls;    ///< The walk's controls and the machine's panel.
  int rntex = 0;     ///< The amount asked for.
  int moneytag = 0;  ///< The fast-cash option chosen last, 1..4.
  int cas = no_way;

 private:
  void wait() { invalid->set_active(false); }
  void wait1() { invalid1->set_active(false); }
  void notj() { invalid2->set_active(false); }
  void useother() { usewith->set_active(false); }
  void pulse_ok_key();
  void show_amount() { amounttext->text = enteredAmount; }
  void accept_amount(Screen from);
  void eject_card(const char* then);

  std::string enteredAmount;
};

}  // namespace game
