/*
 * Runs every frame to pick the target of the live follow camera with the greatest depth and to
 * move the player's object onto it. Without such a camera, the last body stays.
 */
#include "game/core/player.h"

#include "controllers/bike/bike.h"
#include "controllers/boat/boat.h"
#include "controllers/camera/follow_camera.h"
#include "controllers/car/car.h"
#include "controllers/character/walker.h"
#include "engine/render/camera.h"

namespace game {

void Player::follow() {
  const ObjectRef before = body_;
  std::optional<int> greatest_depth;
  for (const controllers::FollowCamera* camera : controllers::FollowCamera::all()) {
    if (!camera->is_live() || !camera->target) continue;
    const int depth = camera->object().get<Camera>().depth;
    // An empty optional is less than any number, so the first camera is taken; at equal depth the
    // later one wins.
    if (greatest_depth > depth) continue;
    greatest_depth = depth;
    body_ = camera->target;
  }
  if (!body_) return;
  object().set_position(body_->position());
  object().set_rotation(body_->rotation());
  if (body_ == before) return;
  driving_ = !body_->try_get<controllers::Walker>();
  on_a_bike_ = body_->try_get<controllers::Bike>() != nullptr;
  in_a_car_ = !on_a_bike_ && body_->try_get<controllers::Car>() != nullptr;
  // An amphibious car is driven by its pedals, on land and afloat.
  at_the_helm_ = !in_a_car_ && !on_a_bike_ && body_->try_get<controllers::Boat>() != nullptr;
  // Raised last, so listeners already find the new body's kind and position.
  on_new_body.raise();
}

}  // namespace game
