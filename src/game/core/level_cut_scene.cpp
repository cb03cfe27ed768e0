/*
 * Plays a level's closing cut-scene: its own camera takes over from the main one, and
 * DialogTimer() waits four seconds before it switches the HUD camera on and shows level complete.
 */
#include "engine/animation/animation.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/game_controller.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

struct CutScene {
  int level;
  size_t camera;
  bool restarts_time;
};
// `camera` indexes go_LevelCamera and need not equal the level: level 7 plays through camera 2. A
// level without a row gets no cut-scene here.
constexpr CutScene cut_scenes[] = {{3, 3, true}, {4, 4, false}, {5, 5, false}, {6, 6, true}, {7, 2, true}};

/// A scene need not have every camera.
void switch_camera(ObjectRef camera, bool on) {
  if (camera) camera->set_active(on);
}

}  // namespace

void GameController::ShowAnimation() {
  const CutScene* cut_scene = row_for_level(cut_scenes);
  if (!cut_scene) return;
  if (cut_scene->restarts_time) game_clock().set_time_scale(1);
  switch_camera(state().go_LevelCamera[cut_scene->camera], true);
  switch_camera(state().go_MainCamera, false);
  find("Ice cream Cycle With Baby")->get<Animation>().play();
  start_routine(DialogTimer());
}

Routine GameController::DialogTimer() {
  co_await wait_seconds(4);
  game_clock().set_time_scale(1);
  switch_camera(state().go_HudCamera, true);
  ShowLevelCompleteDialog();
}

}  // namespace game
