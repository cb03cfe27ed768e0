/*
 * Counts down the timer in the shared GameManager record, displays it, and switches the alarm as
 * the time crosses 15 s. Pick-ups add seconds to that same field, so the two components never call
 * each other and a bonus takes effect at the next update. Expiry sets the end flags and leaves the
 * dialog to the level controller.
 */
#include "game/core/countdown.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "game/core/game_controller.h"
#include "game/core/level_steps.h"
#include "game/scenery/text_effects.h"

namespace game {
namespace {

constexpr float alarm_seconds = 15;
constexpr float bonuses[] = {10, 12, 15};

}  // namespace

std::string TimeHandler::clock_text(float seconds) {
  // Fractions are dropped and negatives become 0: 75.9 gives "01:15", -0.2 gives "00:00".
  const int whole = std::max(0, int(seconds));
  return formatted("{:02}:{:02}", whole / 60, whole % 60);
}

void TimeHandler::on_update() {
  GameManager& record = state();
  if (!countdown_runs() || record.b_IsGameOver) return;
  record.timer -= game_clock().delta();
  const float shown = std::max(record.timer, 0.f);
  const float minutes = std::floor(shown / 60), seconds = std::floor(std::fmod(shown, 60.f));
  const bool minutes_changed = std::exchange(record.f_Munites, minutes) != minutes;
  // The exchange stands first so that f_Seconds is stored even when the minutes alone changed.
  if (std::exchange(record.f_Seconds, seconds) != seconds || minutes_changed) timer->text = clock_text(shown);

  if (record.timer < 0) expire();
  if (record.timer >= alarm_seconds) {
    calm_down();
  } else if (!check) {
    // `check` keeps the pulse and the blink routine from being started again every frame.
    raise_alarm();
  }
}

void TimeHandler::expire() {
  timer->object().get<Blinktext>().set_enabled(false);
  state().b_IsGameOver = state().gameover = true;
  state().b_IsTimeEnable = false;
  // The flags above are set at once, but the dialog waits for Resume if the game is paused.
  level_controller().when_unpaused([] {
    state().time = true;
    level_controller().ShowTimeOver();
  });
}

void TimeHandler::calm_down() {
  state().blink = check = false;
  // The routine may be stopped in its red half and the pulse at any size, hence the resets of
  // scale and colour below.
  stop_routines();
  tween::pause(*time);
  time->set_local_scale(resting_scale);
  timer->object().get<AudioSource>().stop();
  timer->color = colors::white;
}

void TimeHandler::raise_alarm() {
  // Set before the routine starts, since its loop runs only while `blink` holds.
  state().blink = check = true;
  tween::resume(*time);
  tween::scale_to(*time, Tween{.ease = Ease::easeOutElastic, .loop = Loop::ping_pong}.to(Vec3{2.8f}));
  start_routine(blinkEffect());
}

Routine TimeHandler::blinkEffect() {
  while (state().blink) {
    timer->object().get<AudioSource>().play();
    timer->color = colors::red;
    co_await wait_seconds(2);
    timer->color = colors::white;
    co_await wait_seconds(2);
  }
}

void timerincrease::on_start() {
  a = chance().range(0, int(std::size(bonuses)));
  debug_log("{}", a);
}

float timerincrease::bonus_seconds() const { return bonuses[a]; }

void timerincrease::on_trigger_enter(Collider& other) {
  if (other.tag() != "timer1") return;
  debug_log("{}", other.name());
  sound->get<AudioSource>().play();
  const int slot = other.name() == "t1" ? 0 : other.name() == "t2" ? 1 : 2;
  other.object().set_active(false);
  state().timer += bonus_seconds();
  call_after(20, [this, slot] { timers[slot]->set_active(true); });
}

}  // namespace game
