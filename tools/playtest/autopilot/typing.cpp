#include "engine/scene/scene.h"
#include "game/missions/cash_machine.h"
#include "playtest/autopilot/autopilot.h"

namespace playtest {
namespace {

using game::atmcard;

/// Reads the cash machine's screen and taps what it asks for: any four digits for the PIN, the current account, a
/// withdrawal, and the amount that the screen asks for, digit by digit.
class Typing final : public Skill {
 public:
  bool act(Hands& hands) override {
    const ObjectRef slot = find("CardSlot");
    if (!slot || !showing_control("KeyOk")) return false;
    const atmcard& machine = slot->get<atmcard>();
    const auto shows = [&](int screen) { return machine.text[screen]->active(); };
    if (shows(atmcard::card_prompt)) return false;  // The card is to be dragged in.
    constexpr int frames_between_taps = 10;
    if (++frame_ % frames_between_taps != 0) return true;

    const char* key = nullptr;
    std::string digit_key;
    if (shows(atmcard::pin_screen)) {
      int marks = 0;
      for (const ObjectRef& star : machine.stars) marks += star->active();
      key = marks < atmcard::pin_digits ? "Key7" : "KeyOk";
    } else if (shows(atmcard::account_screen)) {
      key = "CurrentAccountBtn";
    } else if (shows(atmcard::service_screen)) {
      key = "WithdrawBtn";
    } else if (shows(atmcard::amount_screen)) {
      const std::string& request = machine.showtext->text;
      const std::string wanted = request.substr(request.find('$') + 1), typed = machine.amounttext->text;
      if (typed == wanted) {
        key = "KeyOk";
      } else if (wanted.starts_with(typed)) {
        digit_key = std::string("Key") + wanted[typed.size()];
        key = digit_key.c_str();
      } else {
        key = "KeyClear";
      }
    }
    if (key) hands.hold(showing_control(key));
    return true;
  }

 private:
  int frame_ = 0;
};

}  // namespace

std::unique_ptr<Skill> typing() { return std::make_unique<Typing>(); }

}  // namespace playtest
