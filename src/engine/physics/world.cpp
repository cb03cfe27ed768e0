/*
 * Mirrors the scene's colliders into the simulation and carries the simulated motion back. Added
 * colliders wait in a queue until a frame, a step, a raycast or `settle` needs them; each then
 * gets a proxy, which `assemble` fills and `dismantle` empties. Later changes are noticed by
 * comparing revisions in `read_scene`, which runs before the simulation and again after it,
 * because the bodies have then moved their objects. Solid colliders with no live body, or with a
 * kinematic one, stand in the simulation by themselves; the others are left to their body or to
 * the overlap search.
 */
#include "engine/physics/world.h"

#include "engine/physics/shape_queries.h"
#include "engine/time/clock.h"

namespace engine::physics {
namespace {

/// A collider that seems to move faster than this, in metres a second, has been put somewhere else.
constexpr float teleport_speed = 60;

// A body that is not live counts as none, so its colliders are treated like those that never had
// one.
Rigidbody* live_body_of(const Collider& collider) {
  Rigidbody* body = collider.body();
  return body && body->is_live() ? body : nullptr;
}

// Only place and turn go in here; the scale is already built into the shape.
btTransform pose_of(const Proxy& proxy) {
  return to_bullet(proxy.object.to_world(proxy.collider.centre), proxy.object.rotation());
}

// Call it after the pose is set, since the bounds are taken from that pose.
void measure(Proxy& proxy) {
  btVector3 min, max;
  proxy.shape->getAabb(proxy.pose(), min, max);
  proxy.bounds = {from_bullet(min), from_bullet(max)};
  proxy.changed = true;
}

/// Gives a stand-in the velocity that takes it to `pose` in a frame, so that it pushes and carries what it touches.
void drift_towards(Proxy& proxy, const btTransform& pose) {
  btVector3 linear{0, 0, 0}, angular{0, 0, 0};
  const float seconds = game_clock().delta();
  // At 0.02 seconds a frame the limit is 1.2 metres. A longer jump leaves both velocities at zero,
  // so that nothing is flung away. With a delta of 0 no distance is below the limit, which also
  // avoids dividing by zero.
  if (proxy.pose().getOrigin().distance(pose.getOrigin()) < teleport_speed * seconds) {
    btTransformUtil::calculateVelocity(proxy.pose(), pose, seconds, linear, angular);
  }
  proxy.stand_in.setLinearVelocity(linear);
  proxy.stand_in.setAngularVelocity(angular);
  proxy.stand_in.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  proxy.drifting = true;
  proxy.moved_in_frame = game_clock().frame();
}

void stop_drifting(Proxy& proxy) {
  proxy.stand_in.setLinearVelocity({0, 0, 0});
  proxy.stand_in.setAngularVelocity({0, 0, 0});
  proxy.drifting = false;
}

}  // namespace

void World::remove(Collider& collider) {
  // A collider still waiting in the queue has no proxy yet, so there is nothing else to undo.
  if (std::erase(arrivals_, &collider) > 0) return;
  const auto place =
      std::find_if(proxies_.rbegin(), proxies_.rend(), [&](auto& p) { return &p->collider == &collider; });
  // Everything that may point to the proxy must let go of it before the erase below destroys it.
  dismantle(**place);
  overlaps_.forget(**place);
  contacts_.forget(**place);
  proxies_.erase(place.base() - 1);
}

void World::add(Body& body) {
  // Inserting before the first body that lies within this one's object keeps ancestors ahead of
  // descendants, so `step` writes a parent's pose before its child's.
  const auto is_below = [&](const Body* other) { return other->owner.object().is_within(body.owner.object()); };
  bodies_.insert(std::find_if(bodies_.begin(), bodies_.end(), is_below), &body);
  // Colliders admitted earlier may belong to this body, so the next `admit_arrivals` compares them
  // all again.
  bodies_arrived_ = true;
}

void World::remove(Body& body) {
  std::erase(bodies_, &body);
  kind_changed(body);
}

void World::remove(Link& link) {
  link.withdraw(simulation_);
  std::erase(links_, &link);
}

void World::kind_changed(Body& body) {
  body.motion.setLinearVelocity({0, 0, 0});
  body.motion.setAngularVelocity({0, 0, 0});
  // The body leaves the simulation before its parts are rebuilt, as they decide by its new kind
  // whether they stand there themselves.
  body.withdraw(simulation_);
  reassemble_parts(body);
}

void World::settle(Body& body) {
  // Arrivals come first: they may become parts of this body and mark it stale.
  admit_arrivals();
  if (body.stale) body.rebuild(simulation_);
  body.read_object(simulation_);
}

void World::begin_frame() {
  read_scene();
  for (const auto& proxy : proxies_) {
    proxy->announced = true;
    // Something moved in an earlier frame but not in this one has come to rest. Without this it
    // would go on pushing what touches it.
    if (proxy->drifting && proxy->moved_in_frame != game_clock().frame()) stop_drifting(*proxy);
  }
}

void World::step(float seconds) {
  read_scene();
  bool any_dynamic = false;
  for (Body* body : bodies_) {
    if (!body->is_dynamic()) continue;
    settle(*body);
    body->prepare_step();
    any_dynamic = true;
  }
  // With no dynamic body there is nothing to simulate, but overlaps are still searched and
  // contacts reported below.
  if (any_dynamic) {
    for (Link* link : links_) link->update(simulation_);
    simulation_.step(seconds);
    contacts_.gather_collisions(simulation_);
    for (Body* body : bodies_) body->write_object();
    // The poses just written raise revisions; reading them now gives the overlap search bounds
    // that match.
    read_scene();
  }
  overlaps_.find(proxies_, simulation_, contacts_.touches());
  contacts_.report();
}

void World::raycast_each(std::span<const Ray> rays, float max_distance, const RayFilter& filter,
                         std::span<std::optional<RayHit>> hits) {
  // Only arrivals are taken in here, so a collider that has moved since the last `read_scene` is
  // still sorted out by its earlier bounds.
  admit_arrivals();
  if (rays.empty()) return;
  const auto swept = [&](const Ray& ray) {
    const Vec3 end = ray.at(max_distance);
    return Bounds{glm::min(ray.origin, end), glm::max(ray.origin, end)};
  };
  // One box around all the rays rules out most far colliders once, instead of once for each ray.
  // `hits` needs room for as many entries as `rays`.
  Bounds all = swept(rays.front());
  for (const Ray& ray : rays) {
    const Bounds bounds = swept(ray);
    all = {glm::min(all.min, bounds.min), glm::max(all.max, bounds.max)};
  }
  // In the order of their ids, so that of two hits at the same distance the same one is found every time.
  ray_candidates_.clear();
  for (const auto& proxy : proxies_) {
    if (!overlap(proxy->bounds, all) || !proxy->shape || (proxy->is_trigger && !filter.triggers)) continue;
    if (proxy->body && (!filter.bodies || proxy->body == filter.ignored_body)) continue;
    ray_candidates_.push_back(proxy.get());
  }
  for (size_t i = 0; i < rays.size(); ++i) {
    const Ray& ray = rays[i];
    const Bounds bounds = swept(ray);
    const Vec3 end = ray.at(max_distance);
    std::optional<RayHit>& nearest = hits[i];
    nearest.reset();
    for (const Proxy* proxy : ray_candidates_) {
      if (!overlap(proxy->bounds, bounds)) continue;
      const auto hit = cast_ray(*proxy->shape, proxy->pose(), to_bullet(ray.origin), to_bullet(end));
      if (!hit) continue;
      // The fraction runs along the whole segment: 0.25 of a 40 metre ray is a hit at 10 metres.
      const float distance = hit->fraction * max_distance;
      if (nearest && nearest->distance <= distance) continue;
      nearest = RayHit{&proxy->collider, ray.at(distance), from_bullet(hit->normal), distance};
    }
  }
}

void World::admit_arrivals() {
  if (std::exchange(bodies_arrived_, false)) {
    for (const auto& proxy : proxies_) {
      if (proxy->body == live_body_of(proxy->collider)) continue;
      dismantle(*proxy);
      assemble(*proxy);
    }
  }
  // Rising ids added at the end keep `proxies_` sorted by id.
  for (Collider* collider : arrivals_) assemble(*proxies_.emplace_back(std::make_unique<Proxy>(*collider, next_id_++)));
  arrivals_.clear();
}

void World::read_scene() {
  admit_arrivals();
  for (const auto& proxy : proxies_) {
    if (proxy->revision != proxy->object.revision()) read_collider(*proxy);
  }
}

void World::read_collider(Proxy& proxy) {
  proxy.revision = proxy.object.revision();
  // A new scale needs a new shape and a new body needs new ownership; anything else can only be a
  // move.
  if (proxy.scale != proxy.object.scale() || proxy.body != live_body_of(proxy.collider)) {
    dismantle(proxy);
    assemble(proxy);
  } else if (proxy.shape) {
    follow(proxy);
  }
}

void World::follow(Proxy& proxy) {
  const btTransform pose = pose_of(proxy);
  if (pose == proxy.pose()) return;
  if (!std::exchange(proxy.mobile, true)) Overlaps::reconsider(proxy);
  if (proxy.stand_in.isInWorld()) {
    drift_towards(proxy, pose);
    simulation_.place(proxy.stand_in, pose);
    simulation_.wake_neighbours(proxy.stand_in);
  } else {
    // Outside the simulation it is a trigger or a part of a dynamic body, and that body has to
    // read the part's new place.
    proxy.stand_in.setWorldTransform(pose);
    if (proxy.body) proxy.body->simulated().read_part(proxy);
  }
  measure(proxy);
}

void World::assemble(Proxy& proxy) {
  proxy.revision = proxy.object.revision();
  proxy.is_trigger = proxy.collider.is_trigger;
  // The shape outlives `dismantle`, so a change of body alone does not build it again.
  if (!proxy.shape || proxy.scale != proxy.object.scale()) {
    proxy.scale = proxy.object.scale();
    proxy.shape = shapes_.make(proxy.collider, proxy.scale);
  }
  proxy.body = live_body_of(proxy.collider);
  if (proxy.body) {
    proxy.mobile = true;
    proxy.body->simulated().parts.push_back(&proxy);
    // A trigger adds nothing solid, so it leaves a body that is already simulated as it is.
    if (!proxy.is_trigger || !proxy.body->simulated().motion.isInWorld()) proxy.body->simulated().stale = true;
  }
  Overlaps::reconsider(proxy);
  if (!proxy.shape) return overlaps_.forget(proxy);

  btRigidBody& stand_in = proxy.stand_in;
  stand_in.setUserPointer(&proxy);
  stand_in.setCollisionShape(proxy.shape.get());
  stand_in.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  stand_in.setWorldTransform(pose_of(proxy));
  stand_in.setFriction(proxy.collider.friction);
  stand_in.setRestitution(proxy.collider.bounciness);
  measure(proxy);
  if (!proxy.is_trigger && (!proxy.body || proxy.body->is_kinematic())) simulation_.add(stand_in);
}

void World::dismantle(Proxy& proxy) {
  if (proxy.stand_in.isInWorld()) {
    // Sleepers resting on it are woken while it is still there, or they would hang in the air.
    simulation_.wake_neighbours(proxy.stand_in);
    simulation_.remove(proxy.stand_in);
  }
  if (!proxy.body) return;
  // Clearing the pointer makes a second `dismantle` harmless to the body's list of parts.
  Body& body = std::exchange(proxy.body, nullptr)->simulated();
  std::erase(body.parts, &proxy);
  if (!proxy.is_trigger || body.parts.empty()) body.withdraw(simulation_);
}

void World::reassemble_parts(Body& body) {
  // The loop runs over a copy, because `dismantle` and `assemble` change `parts` as it goes.
  for (Proxy* part : std::vector(body.parts)) {
    dismantle(*part);
    assemble(*part);
  }
}

}  // namespace engine::physics
