/*
 * Holds two moving bodies together at a point for as long as both are in the simulation. The joint
 * registers its link with the physics world while it is live, and update() makes, keeps or drops
 * the Bullet constraint to suit the current state of the bodies.
 */
#include "engine/physics/joint.h"

#include "engine/physics/link.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"

namespace engine {

BallJoint::BallJoint() : link_(std::make_unique<physics::Link>(*this)) {}
// Defined where Link is a complete type, as deleting it requires.
BallJoint::~BallJoint() = default;

bool BallJoint::is_holding() const { return link_->is_holding(); }

void BallJoint::liveness_changed() {
  if (is_live()) {
    physics::World::current().add(*link_);
  } else {
    physics::World::current().remove(*link_);
  }
}

namespace physics {
namespace {

/// The motion of a live body that is in the simulation, or null.
btRigidBody* moving_body(const Object* object) {
  Rigidbody* body = object ? object->try_get<Rigidbody>() : nullptr;
  if (!body || !body->is_live() || !body->simulated().motion.isInWorld()) return nullptr;
  return &body->simulated().motion;
}

}  // namespace

void Link::update(Simulation& simulation) {
  // A body that left the simulation took the constraint out with it.
  if (constraint_ && !constraint_->isEnabled()) constraint_.reset();
  btRigidBody* own = moving_body(&owner.object());
  btRigidBody* other = moving_body(owner.connected.get());
  // The constraint refers to both bodies directly, so it goes when either is missing or another
  // one is connected.
  if (constraint_ && (!own || !other || &constraint_->getRigidBodyB() != other)) withdraw(simulation);
  if (constraint_ || !own || !other) return;

  // Bullet wants each anchor relative to its body's centre of mass. Both are fixed here, so an
  // anchor changed later counts only when a new constraint is made.
  const btVector3 at_own = own->getCenterOfMassTransform().invXform(to_bullet(owner.object().to_world(owner.anchor)));
  const btVector3 at_other =
      other->getCenterOfMassTransform().invXform(to_bullet(owner.connected->to_world(owner.connected_anchor)));
  constraint_ = std::make_unique<btPoint2PointConstraint>(*own, *other, at_own, at_other);
  simulation.add(*constraint_);
}

void Link::withdraw(Simulation& simulation) {
  // The simulation must let go of the constraint before it is destroyed.
  if (is_holding()) simulation.remove(*constraint_);
  constraint_.reset();
}

}  // namespace physics
}  // namespace engine
