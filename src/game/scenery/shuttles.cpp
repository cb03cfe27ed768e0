/*
 * Moves scenery back and forth by chaining tweens: the completion event of each leg starts the
 * opposite one, so the motion continues once startMoving has run. Subclasses supply the stroke,
 * and can replace how a leg is carried out.
 */
#include "game/scenery/shuttles.h"

#include "game/core/game_manager.h"
#include "game/scenery/spinners.h"

namespace game {

Shuttle::Shuttle() {
  listen("startMoving", &Shuttle::startMoving);
  listen("moveDown", &Shuttle::moveDown);
}

void Shuttle::startMoving() {
  // Read anew for each leg, so a level change takes effect at the next one. Only this leg has the
  // delay, so the rest is at the bottom.
  const Stroke now = stroke();
  launch(now.top, {.speed = now.speed, .delay = now.rest, .on_complete = {object(), "moveDown"}});
}

void Shuttle::moveDown() {
  const Stroke now = stroke();
  launch(now.bottom, {.speed = now.speed, .on_complete = {object(), "startMoving"}});
}

void Shuttle::launch(float target, Tween leg) {
  leg.y = target;
  tween::move_to(object(), leg);
}

Shuttle::Stroke jack::stroke() const {
  return {.top = -0.5f, .bottom = current_level() == 3 ? -1.45f : -1.4f, .rest = 0.5f, .speed = 3};
}

Shuttle::Stroke jack1::stroke() const {
  switch (current_level()) {
    case 7:
      return {.top = 0.7f, .bottom = -0.2f, .rest = 0.2f, .speed = 3};
    case 6:
      return {.top = -0.2f, .bottom = -1.3f, .rest = 0.2f, .speed = 3};
    default:
      return {.top = -0.5f, .bottom = -1.25f, .rest = 0.3f, .speed = 3};
  }
}

void Swing::launch(float target, Tween leg) {
  // Here the stroke's ends are angles about X, not heights.
  leg.x = target;
  tween::rotate_to(object(), leg);
}

void looproat::on_start() { spin(object(), {.x = 1080, .speed = 30}); }

void FinishMove::slide(float x, void (FinishMove::*then)()) {
  constexpr float seconds = 2;
  tween::move_to(object(), {.x = x, .time = seconds});
  // The same duration as the tween, so the next step follows the slide's end.
  call_after(seconds, then);
}

}  // namespace game
