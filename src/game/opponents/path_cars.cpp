#include "game/opponents/path_cars.h"

#include "controllers/paths/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "game/core/game_manager.h"

namespace game {

void carai::on_collision_enter(const Collision& hit) {
  Image& bar = fill->get<Image>();
  // The collider's own tag: the player's car carries "Player" on a part of itself.
  if (hit.collider.tag() == "Player" && object().tag() == "Enemy") bar.set_fill_amount(bar.fill_amount() - knock);
  if (bar.fill_amount() > 0 || ok) return;
  ok = true;
  health->set_active(false);
  fire->set_active(true);
  for (const ObjectRef& wheel : trye) tween::pause(*wheel);
  ++state().enemy;
  object().get<controllers::PathFollower>().pause(0);
  // Untagged, it is no longer an enemy: further knocks neither drain it nor count it again.
  object().set_tag("Untagged");
  object().destroy(removal_delay);
}

}  // namespace game
