/*
 * Reads and changes a body's motion through the Bullet body inside physics::Body, and tells the
 * current World when the component goes live or changes kind. Linear impulses become velocity
 * changes here, while angular ones go through Bullet, which needs the body settled first.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/world.h"

namespace engine {
namespace {

using physics::from_bullet;
using physics::to_bullet;

/// Its motion, with mass and place up to date.
btRigidBody& settled(physics::Body& body) {
  physics::World::current().settle(body);
  return body.motion;
}

}  // namespace

Rigidbody::Rigidbody() : body_(std::make_unique<physics::Body>(*this)) {}
Rigidbody::~Rigidbody() = default;

bool Rigidbody::is_kinematic() const { return body_->kinematic; }

void Rigidbody::set_kinematic(bool kinematic) {
  // Setting the same kind again must not reach the World, since a switch stops the body.
  if (kinematic == body_->kinematic) return;
  body_->kinematic = kinematic;
  physics::World::current().kind_changed(*body_);
}

Vec3 Rigidbody::velocity() const { return from_bullet(body_->motion.getLinearVelocity()); }
Vec3 Rigidbody::angular_velocity() const { return from_bullet(body_->motion.getAngularVelocity()); }

Vec3 Rigidbody::velocity_at(Vec3 point) const {
  // Turning at 2 radians a second about y, a point 3 m along x from the centre of mass gains -6
  // m/s along z.
  return velocity() + glm::cross(angular_velocity(), point - object().to_world(centre_of_mass));
}

void Rigidbody::set_velocity(Vec3 velocity) {
  if (is_kinematic()) return;
  body_->motion.setLinearVelocity(to_bullet(velocity));
  // Bullet does not move a sleeping body, whatever its velocity.
  body_->motion.activate();
}

void Rigidbody::set_angular_velocity(Vec3 velocity) {
  if (is_kinematic()) return;
  body_->motion.setAngularVelocity(to_bullet(velocity));
  body_->motion.activate();
}

void Rigidbody::add_impulse(Vec3 impulse) { set_velocity(velocity() + impulse / mass); }

void Rigidbody::add_impulse_at(Vec3 impulse, Vec3 point) {
  add_impulse(impulse);
  add_angular_impulse(glm::cross(point - object().to_world(centre_of_mass), impulse));
}

void Rigidbody::add_angular_impulse(Vec3 impulse) {
  if (!body_->is_dynamic()) return;
  // The turn that an impulse gives depends on the inertia, and so on mass and rotation, which must
  // be current.
  btRigidBody& motion = settled(*body_);
  motion.applyTorqueImpulse(to_bullet(impulse));
  motion.activate();
}

void Rigidbody::liveness_changed() {
  if (is_live()) {
    physics::World::current().add(*body_);
  } else {
    physics::World::current().remove(*body_);
  }
}

}  // namespace engine
