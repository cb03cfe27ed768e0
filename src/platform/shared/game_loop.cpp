/*
 * Runs as many engine frames as the clock demands and then draws once, so three frames due give
 * three steps of game and sound but a single picture. Nothing runs in the background or without a
 * renderer. Both ways of stopping go through stand_still, which releases input, suspends sound and
 * restarts the pacer.
 */
#include "platform/shared/game_loop.h"

#include "content/odd_jobs.h"
#include "engine/ui/painter.h"
#include "platform/shared/status_line.h"

namespace platform {

GameLoop::GameLoop(uint64_t seed) : renderer_(Renderer::Settings{}), game_(content::launch_game(seed)) {}

bool GameLoop::advance(double now, const Screen& screen) {
  if (!is_running()) return false;
  input().set_screen(screen);
  const int frames = pacer_.frames_due(now);
  if (frames == 0) return false;

  const int loads = scenes().loads();
  for (int frame = 0; frame < frames; ++frame) {
    game_->run_frame();
    audio_.update();
    log_status_now_and_then();
  }
  // The time that a scene took to build is not time that the player has had.
  if (scenes().loads() != loads) pacer_.restart();
  renderer_->draw(paint_interface());
  return true;
}

void GameLoop::set_in_background(bool in_background) {
  // Acts only on the change into the background. The desktop loop calls this on every pass, and
  // without the test each pass would log another standstill.
  if (in_background && !in_background_) stand_still();
  in_background_ = in_background;
}

void GameLoop::lose_graphics() {
  // With no renderer is_running() is false, so advance does nothing until restore_graphics.
  renderer_.reset();
  stand_still();
}

void GameLoop::stand_still() {
  input().release_everything();
  audio_.suspend();
  pacer_.restart();
  log_standstill();
}

bool is_software_renderer(std::string_view name) {
  for (const std::string_view mark : {"llvmpipe", "softpipe", "SwiftShader", "Basic Render"}) {
    if (name.find(mark) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace platform
