#include "game/missions/screen_fade.h"

#include "engine/audio/audio_listener.h"
#include "engine/time/clock.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"

namespace game {

void FadingBehaviour::fade_unless_level_is_over() {
  level_controller().when_unpaused([self = Ref<FadingBehaviour>(*this)] {
    if (self && !state().gamewin && !state().gameover) self->fadeOut();
  });
}

Routine FadingBehaviour::fade() {
  const auto set_opacity = [this](float opacity) { fadeImg->get<Image>().color.a = opacity; };
  // Each step keeps to the fade's own schedule, so that steps shorter than a frame, or not a whole number of
  // frames, do not add up to a longer fade.
  double due = game_clock().now();
  const auto until_due = [&due](float seconds) { return wait_seconds(float((due += seconds) - game_clock().now())); };
  do {
    if (fade_.pauses_sound) audio_listener().pause = true;
    fadeImg->set_active(true);
    co_await until_due(fade_.out_interval);
    set_opacity(tranparancy += fade_.step);
  } while (tranparancy < 1);
  co_await until_due(fade_.hold);
  hand_over();

  do {
    co_await until_due(fade_.in_interval);
    set_opacity(tranparancy1 -= fade_.step);
  } while (tranparancy1 > 0);
  if (!std::exchange(state().FadeProcess, true)) {
    first_fade_ended();
    tranparancy = 0;
    tranparancy1 = 1;
  }
  fadeImg->set_active(false);
  if (fade_.pauses_sound && !state().pause) audio_listener().pause = false;
  fade_ended();
}

}  // namespace game
