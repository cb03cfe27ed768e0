#include "game/scenery/weather.h"

#include "engine/base/random.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

constexpr float first_period_seconds = 100;
constexpr float period_seconds = 150;
constexpr int none_yet = -1;

/// Of the period that state().tim names.
int& last_weather() { return state().tim == 1 ? state().nightsky : state().daysky; }

/// Tries day and night by turns until one draws a weather that it did not have last time. Returns 1 for rain.
int draw_next_period() {
  for (;;) {
    const int period = chance().range(0, 2);
    if (period == state().tim) continue;
    state().tim = period;
    const int weather = chance().range(0, 2);
    if (weather != last_weather()) return weather;
  }
}

}  // namespace

void daynightrain::on_start() {
  state().tim = state().daysky = state().nightsky = none_yet;
  call_after(first_period_seconds, &daynightrain::wait);
}

void daynightrain::wait() {
  const int rains = draw_next_period();
  if (rains && !cam->active_self()) return;
  rain->set_active(rains);
  last_weather() = rains;
  constexpr SkySlot slots[2][2] = {{clear_day, rainy_day}, {clear_night, rainy_night}};
  first_live<Skybox>()->set_sky(skyboxes[slots[state().tim][rains]]);
  call_after(period_seconds, &daynightrain::wait);
}

}  // namespace game
