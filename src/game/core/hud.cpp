/*
 * Looks the widgets up by name on each call; hiding the pause button also disables its press,
 * while allow_pause() alone blocks the press and leaves the button in view.
 */
#include "game/core/hud.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

namespace game::hud {
using namespace engine;

void allow_pause(bool allowed) { find("PauseBtn")->get<Button>().set_enabled(allowed); }

void show_pause(bool shown) {
  find("PauseBtn")->get<Widget>().set_enabled(shown);
  allow_pause(shown);
}

void show_clock(bool shown) {
  for (const char* name : {"TimerBg", "TimerText"}) find(name)->get<Widget>().set_enabled(shown);
}

void show(bool shown) {
  show_pause(shown);
  show_clock(shown);
}

}  // namespace game::hud
