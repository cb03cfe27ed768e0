/*
 * Wraps the Bullet world: adds and removes bodies with the right collision filters, places them,
 * wakes their neighbours and tests two loose shapes against each other. Stepping refreshes the
 * bounds of active bodies only, so a body moved from outside must go through place() for the
 * broadphase to find it.
 */
#include "engine/physics/simulation.h"

namespace engine::physics {
namespace {

btDefaultCollisionConstructionInfo small_pools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

struct AnyPenetration : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet also reports points where the shapes are merely close, with a positive distance. Any
    // one point at or below zero is enough.
    found |= point.getDistance() <= 0;
    return 0;
  }

  bool found = false;
};

}  // namespace

Simulation::Simulation() : configuration_(small_pools()) {
  world_.setForceUpdateAllAabbs(false);
  // A ball bounces on any ground.
  gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    // Bullet would multiply the two: a ball of 0.8 on ground of 0 would not bounce, while the
    // larger value gives 0.8.
    return std::max(a->getRestitution(), b->getRestitution());
  };
}

void Simulation::add(btRigidBody& body) {
  if (body.getInvMass() > 0) {
    world_.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  } else {
    // A body without inverse mass is paired only with those in the default group, so two such
    // bodies never collide with each other.
    world_.addRigidBody(&body, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
  }
}

void Simulation::remove(btRigidBody& body) {
  // Removing a constraint also takes it off the body's list, so the first entry is a new one each
  // time. Bodies list only constraints added with collisions between the pair turned off, as add()
  // does.
  while (body.getNumConstraintRefs() > 0) {
    btTypedConstraint* constraint = body.getConstraintRef(0);
    constraint->setEnabled(false);
    world_.removeConstraint(constraint);
  }
  world_.removeRigidBody(&body);
}

void Simulation::place(btRigidBody& body, const btTransform& pose) {
  body.setCenterOfMassTransform(pose);
  // A body outside the world has no broadphase entry to update.
  if (body.isInWorld()) world_.updateSingleAabb(&body);
}

void Simulation::wake_neighbours(const btRigidBody& body) {
  const btBroadphasePairArray& pairs = broadphase_.getOverlappingPairCache()->getOverlappingPairArray();
  const btBroadphaseProxy* own = body.getBroadphaseHandle();
  for (int i = 0; i < pairs.size(); ++i) {
    // The pairs come from overlapping bounds, so a body that is near without touching is woken
    // too.
    if (pairs[i].m_pProxy0 != own && pairs[i].m_pProxy1 != own) continue;
    const btBroadphaseProxy* other = pairs[i].m_pProxy0 == own ? pairs[i].m_pProxy1 : pairs[i].m_pProxy0;
    static_cast<btCollisionObject*>(other->m_clientObject)->activate();
  }
}

bool Simulation::intersect(const btCollisionShape& a, const btCollisionShape& b, const btTransform& b_in_a) {
  btCollisionObject first, second;
  first.setCollisionShape(const_cast<btCollisionShape*>(&a));
  second.setCollisionShape(const_cast<btCollisionShape*>(&b));
  second.setWorldTransform(b_in_a);
  AnyPenetration penetration;
  world_.contactPairTest(&first, &second, penetration);
  return penetration.found;
}

}  // namespace engine::physics
