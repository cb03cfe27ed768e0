/*
 * Counts a ring once, plays its sound and moves the shown arrow on by one slot.
 */
#include "game/missions/rings.h"

#include "engine/audio/audio_source.h"
#include "game/core/game_manager.h"

namespace game {

void rings_collect::on_trigger_enter(Collider&) {
  if (object().tag() != "point" || once) return;
  once = true;
  const int count = ++state().rings_collected;
  sound->get<AudioSource>().play();
  // Count 26 has no slot, so the last arrow, 25, stays on.
  if (count < 1 || count >= arrow_slots) return;
  arrows[count - 1]->set_active(false);
  arrows[count]->set_active(true);
}

}  // namespace game
