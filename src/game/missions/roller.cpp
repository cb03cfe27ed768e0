#include "game/missions/roller.h"

#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {

void roller::on_collision_enter(const Collision& collision) {
  if (collision.other.tag() == "roller") take(collision.other);
}

void roller::on_trigger_enter(Collider& other) {
  if (other.object().tag() == "roller") take(other.object());
}

void roller::take(Object& rock) {
  // Removal waits for the end of the frame: a rock that touches twice before then counts once.
  if (!rock.active()) return;
  rock.set_active(false);
  rock.destroy();
  if (++i != rocks_to_win) return;
  controls.set_scale(scaled_controls, 0);
  controls.switch_off(switched_controls);
  map->set_active(false);
  hud::show(false);
  state().gamewin = true;
  state().timer += win_bonus;
  call_after(end_delay, &roller::wait);
}

void roller::wait() { end_level(); }

}  // namespace game
