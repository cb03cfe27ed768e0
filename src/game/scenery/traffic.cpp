/*
 * Steers vehicles by pausing path followers, renewing navigation goals or launching tweens, all
 * from per-frame updates that pick up moving targets. The body swap runs on timers instead, each
 * call scheduling the next.
 */
#include "game/scenery/traffic.h"

#include "controllers/paths/navigation_agent.h"
#include "controllers/paths/path_follower.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace game {

using controllers::NavigationAgent;
using controllers::PathFollower;

void trafficdistance::on_update() {
  constexpr float waiting_distance = 5;
  zDist = glm::distance(player->position(), object().position());
  PathFollower& mover = object().get<PathFollower>();
  zDist < waiting_distance ? mover.pause() : mover.resume();
}

void followcar::on_update() { car->get<NavigationAgent>().set_destination(truck->position()); }

void finding::on_update() { object().get<NavigationAgent>().set_destination(target->position()); }

void RoadLoop::on_update() {
  const ObjectRef vehicle = find(run_.vehicle);
  // Asked for in every frame because the vehicle may appear late; repeating an identical tween
  // leaves the running one undisturbed.
  if (vehicle) tween::move_to(*vehicle, {.z = run_.to_z, .time = run_.seconds, .loop = Loop::loop});
}

// The second body appears at 20 seconds, the third at 50 and the first again at 80.
void carbody::on_start() { call_after(20, &carbody::wait); }

void carbody::swap_bodies(int shown, int next, void (carbody::*then)()) {
  cars[shown]->set_active(false);
  cars[next]->set_active(true);
  call_after(30, then);
}

}  // namespace game
