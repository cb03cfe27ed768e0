#include "game/vehicles/digger_loads.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

/// The pile's height, in its model's thousandths, after each dump; level 1 ends at the third.
constexpr float pile_heights[] = {0, 0.001f, 0.0012f, 0.0013f, 0.0015f};
constexpr float short_level_pile = 0.0015f;

}  // namespace

void digobj::on_start() { state().dig = 0; }

int digobj::heap_number(const Collider& other) {
  if (other.tag() != "Dig") return 0;
  for (int heap = 1; heap <= heaps; ++heap) {
    if (other.name() == formatted("1{}complete", heap)) return heap;
  }
  return 0;
}

void digobj::on_trigger_stay(Collider& other) {
  GameManager& record = state();
  if (const int heap = heap_number(other); heap != 0 && record.down) {
    record.dig = heap;
    if (heap == 2) debug_log("oo1");
    if (!std::exchange(taking_, true)) call_after(settling_seconds, &digobj::wait);
    return;
  }
  if (other.tag() == "Enter" && record.up && record.dig >= 1 && record.dig <= heaps) {
    part->get<ParticleSystem>().play();
    record.up = false;
    call_after(settling_seconds, &digobj::wait1);
  }
}

void digobj::wait() {
  taking_ = false;
  const int load = state().dig;
  if (load < 1 || load > heaps) return;
  obje[soil]->set_active(true);
  obje[shown_with_load[load]]->set_active(true);
  if (load == 1) {
    obje[2]->set_active(true);
    // After the first dump its guide is gone for good (wait1), and a second first load shows none.
    if (stops[1]) stops[1]->set_active(true);
    stops[0]->set_active(false);
  } else {
    if (load == 2) debug_log("oo");
    stops[load]->set_active(false);
  }
}

void digobj::wait1() {
  const int load = state().dig;
  if (load < 1 || load > heaps) return;
  obje[soil]->set_active(false);
  part->get<ParticleSystem>().stop();
  if (load == 1) {
    obje[pile]->set_active(true);
    // The first guide is gone for good: a second first load shows no guide.
    if (stops[1]) stops[1]->destroy();
    stops[2]->set_active(true);
    return;
  }
  if (load == heaps || (load == 3 && current_level() == 1)) {
    state().gamewin = true;
    grow_pile(short_level_pile);
    state().timer += win_bonus;
    hide();
    call_after(win_delay, &digobj::win);
    return;
  }
  grow_pile(pile_heights[load - 1]);
  stops[load + 1]->set_active(true);
}

void digobj::grow_pile(float height) {
  tween::scale_to(*obje[pile], {.y = height, .time = 0.5f, .ease = Ease::easeOutElastic});
}

void digobj::hide() {
  controls.switch_off({0, 1});
  hud::show(false);
}

void digobj::win() { end_level(); }

}  // namespace game
