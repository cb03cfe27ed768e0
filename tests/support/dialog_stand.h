#pragma once

#include <initializer_list>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"

namespace game {
using namespace engine;

/// What the level controller needs to show its end dialogs, without a world: the pause button, the countdown's
/// display, the `dialogs` at a `height`, and "GamePlay" with spares in its slots. The controller is switched off, so
/// nothing of a real level start runs.
inline GameController& add_dialog_stand(std::initializer_list<const char*> dialogs = {"GameOverDialog"},
                                        float height = 20) {
  for (const char* name : {"PauseBtn", "TimerBg", "TimerText"}) {
    Object& widget = spawn(name);
    widget.add<Sprite>(Vec2{1}, Look{});
    if (std::string_view(name) == "PauseBtn") widget.add<Button>(Vec2{1});
  }
  for (const char* dialog : dialogs) spawn(dialog, {0, height, 0});
  auto& controller = spawn("GamePlay").add<GameController>();
  controller.set_enabled(false);
  controller.controls = Slots(GameController::Driving::slots, spawn("Control"));
  controller.controls1 = Slots(GameController::Extra::slots, spawn("Control"));
  controller.map = spawn("Map");
  return controller;
}

/// An empty scene and a fresh record at `level`, with the stand above in it.
inline GameController& start_bare_level(int level) {
  scene().unload();
  state() = GameManager{};
  state().i_CurrentLevel = level;
  return add_dialog_stand();
}

}  // namespace game
