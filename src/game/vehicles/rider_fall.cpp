/*
 * Applies the shared `falling` flag to the bike afresh on each update.
 */
#include "game/vehicles/rider_fall.h"

#include "game/core/game_manager.h"

namespace game {

void RiderFall::on_update() {
  if (state().falling) {
    bike_->throw_rider();
  } else {
    bike_->seat_rider();
  }
}

}  // namespace game
