#include "game/opponents/arena_spawner.h"

#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"

namespace game {

void addenemy::on_update() {
  if (current_level() > 0 && state().totalenemy < cars_in_play) {
    ++state().totalenemy;
    call_after(respawn_seconds, &addenemy::addobj);
  }
}

void addenemy::addobj() {
  no = chance().range(0, cars_in_play);
  // Template 0 always comes in at the first point; the others take turns at the rest, so that two cars made close
  // together do not land on each other.
  const int point = no == 0 || position.size() < 2 ? 0 : 1 + next_point_++ % (position.size() - 1);
  Object& at = *position[point];
  Object& car = scene().instantiate(projet.at(size_t(no)), at.position(), at.rotation());
  if (parent) car.set_parent(parent, Space::world);
  ObjectRef* made[] = {&pro, &pro1, &pro2, &pro3};
  *made[no] = car;
}

}  // namespace game
