#pragma once

#include "content/campaigns/stage.h"
#include "game/missions/bill_payment.h"
#include "game/missions/cash_machine.h"

namespace content {

/// The small sets far below the Harbour, where nothing else is, each seen through its own camera that fills the screen
/// while it is in use. Both begin switched off.
struct CashMachineSet {
  Object& root;   ///< The machine, its card, notes and receipt, and its camera.
  Object& panel;  ///< Its screen pages and keypad on the HUD.
  game::atmcard& machine;
};
CashMachineSet add_cash_machine_set(Stage& stage);

struct TillSet {
  Object& root;  ///< The counter, the bill, the notes in hand and the camera, and the bill's lines on the HUD.
  game::recipt& bill;
};
TillSet add_till_set(Stage& stage);

/// The depth of the sets' cameras, above every other.
inline constexpr int set_depth = cut_scene_depth + 1;

}  // namespace content
